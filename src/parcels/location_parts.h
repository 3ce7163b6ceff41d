// Which parts of an address the address editor offers for each address version: the register's
// exchange schemas describe addresses differently, and the caller knows which one it enters.
#pragma once

#include <string_view>

#include "parcels/location.h"

namespace zemdesk {

// The address editor's caption: the register files' refusals name an address field by it.
inline constexpr std::string_view kLocationWindowCaption = "Адрес или местоположение";

struct TLocationParts {
  bool addrOrLocation;   // "Вид адреса"
  bool rf;               // "РФ"
  bool urbanAndVillage;  // "Городской район" and "Сельсовет"
  bool planningElement;  // "Элемент планир. стр."
  bool streetAndBelow;   // street, address element, premises and room, the other-description pages
  bool note;             // page "Неформализованное описание местоположения"
  bool document;         // page "Документ"
  bool lastDate;         // "Дата обновления"
};

TLocationParts LocationParts(TAddressVersion version);

}  // namespace zemdesk
