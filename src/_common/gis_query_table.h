// Scoped GIS resources of the routines that read the map: a temporary query table that is
// dropped without saving however the routine ends, and a declared object variable that is
// released again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "_common/gis/map_info.h"

namespace zemdesk {

// Query texts over any table. Arguments: table, [row number,] result table.
// Every row.
inline constexpr std::string_view kAllRows = "Select * From %s Into %s NoSelect";
// Every row, in the order of the first column.
inline constexpr std::string_view kRowsByFirstColumn = "Select * From %s Order By Col1 Into %s NoSelect";
// The row of one row number.
inline constexpr std::string_view kRowByNumber = "Select * From %s Where RowID = %d Into %s NoSelect";
// The rows after a row number, made the selection (what an import added). Arguments: table, row number.
inline constexpr std::string_view kSelectRowsAfter = "Select * From %s Where RowID > %d";
// Every row of a table deleted. Argument: table.
inline constexpr std::string_view kDeleteRows = "Delete From %s";

class TQueryTable {
 public:
  TQueryTable(TMapInfo& MI, std::string_view name) : MI_(MI), name_(name) {}
  ~TQueryTable() { MI_.CloseTable(name_, ctRollback); }
  TQueryTable(const TQueryTable&) = delete;
  TQueryTable& operator=(const TQueryTable&) = delete;
  const std::string& Name() const { return name_; }
  int32_t RowCount() const { return MI_.TableInfo(name_, 8).AsInteger; }

 private:
  TMapInfo& MI_;
  std::string name_;
};

class TObjectVariable {
 public:
  explicit TObjectVariable(TMapInfo& MI) : MI_(MI), name_(MI.Dim("Object")) {}
  ~TObjectVariable() { MI_.UnDim(name_); }
  TObjectVariable(const TObjectVariable&) = delete;
  TObjectVariable& operator=(const TObjectVariable&) = delete;
  const std::string& Name() const { return name_; }

 private:
  TMapInfo& MI_;
  std::string name_;
};

}  // namespace zemdesk
