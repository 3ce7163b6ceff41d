// The columns of the current row of a GIS table read in one call to the GIS, then taken by name:
// a reader of many columns per row pays one round trip instead of one per column.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "_common/gis/map_info.h"

namespace zemdesk {

class TGisRow {
 public:
  TGisRow(TMapInfo& MI, std::string_view table, std::vector<std::string> columns);

  // What Eval gives for "table.column"; a column that was not read is a fault of the caller.
  const TEvalResult& operator[](std::string_view column) const;
  const std::string& Text(std::string_view column) const { return (*this)[column].AsString; }
  double Number(std::string_view column) const { return static_cast<double>((*this)[column].AsFloat); }
  int32_t Integer(std::string_view column) const { return (*this)[column].AsInteger; }

 private:
  std::vector<std::string> columns_;
  std::vector<TEvalResult> values_;
};

}  // namespace zemdesk
