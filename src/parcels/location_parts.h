// Which parts of an address the address editor offers for each address version: the register's
// exchange schemas describe addresses differently, and the caller knows which one it enters.
#pragma once

#include "parcels/location.h"

namespace zemdesk {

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
