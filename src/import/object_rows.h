// Rows the register layer writers add to GIS tables: column names as the target
// table knows them, MapBasic values, and one inserted row per GIS object made
// from a spatial element.
#pragma once

#include <string>
#include <string_view>

#include "_common/gis/map_info.h"
#include "import/geometry_import.h"

namespace zemdesk::import {

// One row under construction: names and MapBasic literals of equal length.
struct TObjectRow {
  TTextList Names;
  TTextList Values;
  void Add(std::string_view name, std::string_view value) {
    Names.emplace_back(name);
    Values.emplace_back(value);
  }
};

// The column of the table to write for `name`, else for `second`: a single name
// comes back as written, a name found through the second spelling as the table
// spells it; empty when the table has neither.
std::string TargetColumn(TMapInfo& MI, std::string_view table, std::string_view name, std::string_view second = {});

// Inserts the row once per variable of ObjectVars, each as the row's object,
// releasing the variables and emptying the list; without variables one row
// without object (none at all for a row without columns).
void InsertObjectRows(TMapInfo& MI, std::string_view table, const TObjectRow& row, TStrList& ObjectVars);

// The source document of imported rows: "<number> от dd.mm.yyyy" from the
// header's number and its date written yyyy-mm-dd.
std::string ImportDocumentText(std::string_view number, std::string_view date);

}  // namespace zemdesk::import
