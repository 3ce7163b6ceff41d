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

}  // namespace zemdesk::exchange
