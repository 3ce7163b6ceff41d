/*
 * Turns an address version into the switches that say which address parts are offered, by testing
 * the version's number against lists and ranges.
 */
#include "parcels/location_parts.h"

#include <initializer_list>

namespace zemdesk {
namespace {

bool In(int v, std::initializer_list<int> versions) {
  for (int x : versions) {
    if (x == v) return true;
  }
  return false;
}

}  // namespace

TLocationParts LocationParts(TAddressVersion version) {
  // The lists and ranges below hold the enum's numeric values, so renumbering TAddressVersion
  // changes the parts offered without a compile error.
  const int v = static_cast<int>(version);
  TLocationParts parts{};
  parts.addrOrLocation = In(v, {1, 2, 4, 5, 8, 9, 10, 11, 13, 14, 16, 17, 18});
  parts.rf = v >= 7 && v <= 18;
  parts.urbanAndVillage = version != TAddressVersion::avDeclaration;
  parts.planningElement = v >= 7 && v <= 12;
  parts.streetAndBelow = version != TAddressVersion::avAddressInp03;
  parts.note = In(v, {1, 2, 6, 8, 9, 10, 11, 13, 14, 16, 17, 18});
  parts.document = In(v, {2, 5, 9, 14, 17});
  parts.lastDate = In(v, {8, 9, 11, 13, 14, 16, 17, 18});
  return parts;
}

}  // namespace zemdesk
