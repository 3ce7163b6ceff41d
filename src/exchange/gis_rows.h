// Values of the current row of a GIS query table, as the exchange writers read them.
#pragma once

#include <string>
#include <string_view>

#include "_common/gis/map_info.h"

namespace zemdesk::exchange {

inline std::string RowText(TMapInfo& MI, std::string_view table, std::string_view column) {
  return MI.Eval("%s.%s", {table, column}).AsString;
}

inline double RowNumber(TMapInfo& MI, std::string_view table, std::string_view column) {
  return static_cast<double>(MI.Eval("%s.%s", {table, column}).AsFloat);
}

// The elongation of the row's objects: their height K2 over their width K1; 0 without a width.
inline double RowElongation(TMapInfo& MI, std::string_view table) {
  const double k1 = RowNumber(MI, table, "K1");
  return k1 != 0 ? RowNumber(MI, table, "K2") / k1 : 0;
}

}  // namespace zemdesk::exchange
