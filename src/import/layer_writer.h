// What the register layer writers share: the object tree they walk, the window state they report
// to, the row they build by column names of whatever table the user picked, and the inserter that
// gives every GIS object of a spatial element its own row.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/project_lookups.h"
#include "import/geometry_import.h"
#include "platform/xml/xml_document.h"

namespace zemdesk::import {

// One node of the import window's object tree: its caption as shown, the DOM element it stands
// for (unassigned for a node without one), whether it is selected, its absolute index in the tree
// and its children in tree order.
struct TObjectNode {
  std::string Caption;
  xml::TXmlNode Element;
  bool Selected = false;
  int AbsoluteIndex = 0;
  std::vector<TObjectNode> Children;
};

// What the writers read from the import window: the GIS, the open file's code, the reference
// books, the scratch folder, the quarter root's caption, the header labels and the window's
// progress (status line, progress position; it also lets window messages run). Progress may be
// empty.
struct TImportContext {
  TMapInfo& MI;
  int DocumentCode = -1;
  TDbConnection conSpr;
  std::string TempDir;
  std::string QuarterCaption;
  std::string HeaderNumber, HeaderDate;
  std::function<void(const std::string& status, int position)> Progress;
};

// One row under construction for one target table: columns are looked up by name without regard
// to case and left out when the table lacks them.
class TLayerRow {
 public:
  TLayerRow(TMapInfo& MI, std::string table) : MI(MI), table(std::move(table)) {}

  // The column under the name as written here, when the table has it.
  bool Has(std::string_view name);
  bool Add(std::string_view name, std::string value);
  // The first of two names the table has, under the table's own spelling; false when neither.
  bool Add(std::string_view name, std::string_view second, std::string value);
  void Clear();

  const std::string& Table() const { return table; }
  TTextList names, values;

 private:
  TMapInfo& MI;
  std::string table;
};

// The row once with its attributes alone when ObjectVars is empty, else once per variable with
// the variable as its "Obj"; the variables are released and ObjectVars emptied.
void InsertObjectRows(TMapInfo& MI, std::string_view table, TTextList names, TTextList values, TStrList& ObjectVars);

// The text of the first node the path finds from the element; empty when none.
std::string NodeText(const xml::TXmlNode& from, std::string_view path);
// The first node of the path, unassigned when none or when from is unassigned.
xml::TXmlNode FirstNode(const xml::TXmlNode& from, std::string_view path);

// The first count characters of a UTF-8 text.
std::string FirstChars(const std::string& text, size_t count);

// Characters 9-10, 6-7 and 1-4 of a year-month-day text joined by points.
std::string DayMonthYear(const std::string& date);

// Shows a writer's error over the import window.
void ShowWriterError(const std::string& message);

}  // namespace zemdesk::import
