// What the exports of the stand-alone documents (protocol, catalogues, coordinate list) share:
// they show no form of their own, find the project by the GIS table "Участки" and open the
// databases themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "_common/gis/map_info.h"
#include "_common/table_folder.h"

namespace zemdesk::db {
class TConnection;
}

namespace zemdesk::reports {

class TReport;

// For the length of an export: the owner window owns the library's windows, and it is active
// again when the export ends, however it ends.
class TExportScope {
 public:
  explicit TExportScope(uintptr_t owner);
  ~TExportScope();
  TExportScope(const TExportScope&) = delete;
  TExportScope& operator=(const TExportScope&) = delete;
};

// The file `fileName` of the project folder, joined with "/" as every path the user is told.
std::string ProjectFile(std::string_view projectFolder, std::string_view fileName);

// The export's common start: the owner window owns the library's windows (and is active again
// at the end), the program folder comes in as ANSI text, the GIS wrapper is made over the
// automation object and the connection template is fixed for program kind 1.
struct TDocumentExport {
  TDocumentExport(ZdGisAutomation* automation, uintptr_t owner, const char* folder);
  std::string appPath;
  TExportScope scope;
  TMapInfo mi;
};

// A column of the query table's current row as text.
std::string ColumnText(TMapInfo& MI, std::string_view table, std::string_view column);

// The project's folder, as every export finds it.
using zemdesk::ProjectFolder;
using zemdesk::TableFolder;

// A connection to the database file of the folder through the connection template.
std::shared_ptr<db::TConnection> OpenDatabase(std::string_view folder, std::string_view fileName);

// The first letter of a name part (trimmed) and a full stop; empty for an empty part.
std::string NameInitial(std::string_view part);

// The surname, then the initials of the first name and the patronymic, each with a full stop
// and written only when that name part is not empty; `between` stands between two initials
// ("Образцов П.С." without it, "Образцов П. С." with a blank). Every short name of a person that a
// document prints is made here.
std::string ShortName(std::string_view surname, std::string_view name, std::string_view patronymic,
                      std::string_view between = "");

}  // namespace zemdesk::reports
