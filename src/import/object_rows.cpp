/*
 * Gives imported rows the column names a target table knows and the text naming their source
 * document, and hands a row's paired name and value lists to the inserting overload.
 */
#include "import/object_rows.h"

#include "import/layer_writer.h"

#include <string>

#include "platform/text/format.h"

namespace zemdesk::import {

std::string TargetColumn(TMapInfo& MI, std::string_view table, std::string_view name, std::string_view second) {
  if (second.empty()) return MI.FindColumn(table, name, false) > 0 ? std::string(name) : std::string();
  int32_t col = MI.FindColumn(table, name, false);
  if (col == 0) col = MI.FindColumn(table, second, false);
  if (col == 0) return {};
  // Given two spellings, even a match on the first returns the table's own: column 3 is looked up
  // as Col3.
  return MI.ColumnInfo(std::string(table), text::Format("Col%d", {col}), 1).AsString;
}

void InsertObjectRows(TMapInfo& MI, std::string_view table, const TObjectRow& row, TStrList& ObjectVars) {
  InsertObjectRows(MI, table, row.Names, row.Values, ObjectVars);
}

std::string ImportDocumentText(std::string_view number, std::string_view date) {
  return text::Format("%s от %s", {std::string(number), DayMonthYear(std::string(date))});
}

}  // namespace zemdesk::import
