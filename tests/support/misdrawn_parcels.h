// The sample's parcel ЗУ2 (two contours) drawn in each way that every document of parcels and
// every export that writes them refuses before it draws or writes anything: the gisdesk "--do"
// options that bring the fault about in the layer "Участки" (saved), and the words that tell it.
#pragma once

#include <string>
#include <vector>

namespace zdtest {

struct TMisdrawnParcel {
  const char* name;
  std::string statements;
  std::string told;
};

std::vector<TMisdrawnParcel> MisdrawnParcels();

}  // namespace zdtest
