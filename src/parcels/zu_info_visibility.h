// Which tabs and panels of the parcel information window an object shows, by its type and status
// codes as "Участки" holds them.
#pragma once

#include <string>

namespace zemdesk::parcels {

struct TZUInfoVisibility {
  bool tabInfo = false;        // "Информация об участке"
  bool tabFormation = false;   // "Сведения об образовании"
  bool tabPrev = false;        // "Номера, из которых образован ЗУ"
  bool tabOwners = false;      // "Список правообладателей"
  bool tabAccess = false;      // "Объекты доступа"
  bool tabRealty = false;      // "Номера объектов недвижимости"
  bool panelEZ = false;        // single land use number and kind of parcel
  bool panelParcel = false;    // actual quarter, size limits, other information
  bool areaGKN = false;        // area by the register
  bool panelZone = false;      // territorial zone
  bool panelEncumbrance = false;
  bool panelFormula = true;    // accuracy formula
  bool operator==(const TZUInfoVisibility&) const = default;
};

// The whole-parcel types: a parcel, a single-use land and their adjacent and specified kinds.
bool IsWholeParcelType(const std::string& type);

TZUInfoVisibility ZUInfoVisibility(const std::string& type, const std::string& status, bool isGKN);

}  // namespace zemdesk::parcels
