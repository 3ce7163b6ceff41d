#include "_common/table_folder.h"

#include <stdexcept>

#include "_common/gis/map_info.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zemdesk {
namespace {

// GIS table names are matched in any letter case.
bool TableIsOpen(TMapInfo& MI, std::string_view table) {
  const int32_t count = MI.NumTables();
  for (int32_t i = 1; i <= count; ++i) {
    if (text::SameText(MI.TableInfo(i, 1).AsString, table)) return true;
  }
  return false;
}

}  // namespace

std::string TableFolder(TMapInfo& MI, std::string_view table) {
  // The GIS names the file in its own form, with either separator.
  const std::string file = TableIsOpen(MI, table) ? MI.TableInfo(table, 19).AsString : std::string();
  const size_t slash = file.find_last_of("\\/");
  if (slash == std::string::npos) {
    throw std::runtime_error(text::Format("Не найдена папка таблицы \"%s\".", {table}));
  }
  return file.substr(0, slash);
}

std::string ProjectFolder(TMapInfo& MI) { return TableFolder(MI, "Участки"); }

}  // namespace zemdesk
