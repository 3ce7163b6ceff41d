#include "import/object_rows.h"

#include <string>

#include "platform/text/format.h"

namespace zemdesk::import {

std::string TargetColumn(TMapInfo& MI, std::string_view table, std::string_view name, std::string_view second) {
  if (second.empty()) return MI.FindColumn(table, name, false) > 0 ? std::string(name) : std::string();
  int32_t col = MI.FindColumn(table, name, false);
  if (col == 0) col = MI.FindColumn(table, second, false);
  if (col == 0) return {};
  return MI.ColumnInfo(std::string(table), text::Format("Col%d", {col}), 1).AsString;
}

void InsertObjectRows(TMapInfo& MI, std::string_view table, const TObjectRow& row, TStrList& ObjectVars) {
  if (ObjectVars.empty()) {
    if (!row.Names.empty()) MI.Insert(table, row.Names, row.Values);
    return;
  }
  TTextList names = row.Names;
  TTextList values = row.Values;
  names.emplace_back("Obj");
  values.emplace_back();
  for (const std::string& var : ObjectVars) {
    values.back() = var;
    MI.Insert(table, names, values);
    MI.UnDim(var);
  }
  ObjectVars.clear();
}

std::string ImportDocumentText(std::string_view number, std::string_view date) {
  const auto part = [&](size_t from, size_t count) {
    return from < date.size() ? std::string(date.substr(from, count)) : std::string();
  };
  return text::Format("%s от %s.%s.%s", {std::string(number), part(8, 2), part(5, 2), part(0, 4)});
}

}  // namespace zemdesk::import
