#include "parcels/zu_info_visibility.h"

namespace zemdesk::parcels {

bool IsWholeParcelType(const std::string& type) {
  for (const char* t : {"ЗУ", "ЕЗ", "ЗУС", "ЕЗС", "ЗУСП", "ЕЗСП"}) {
    if (type == t) return true;
  }
  return false;
}

TZUInfoVisibility ZUInfoVisibility(const std::string& type, const std::string& status, bool isGKN) {
  const bool whole = IsWholeParcelType(type);
  TZUInfoVisibility v;
  v.tabInfo = type != "ЗУС";
  v.tabFormation = type == "ЗУ" && (status == "образ" || status == "измен");
  v.tabPrev = v.tabFormation;
  v.tabOwners = whole;
  v.tabAccess = whole || status == "измен";
  v.tabRealty = whole && !isGKN;
  v.panelEZ = type == "ЕЗ" || type == "ЕЗС" || type == "ЕЗСП";
  v.panelParcel = whole;
  v.areaGKN = whole && (status == "уточн" || status == "учтен" || status == "удал");
  v.panelZone = whole && v.tabFormation;
  v.panelEncumbrance = !whole && type != "УП";
  v.panelFormula = true;
  return v;
}

}  // namespace zemdesk::parcels
