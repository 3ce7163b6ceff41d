/*
 * Gives the stand-alone exports their common start and the path, database and name helpers they
 * share. Constructing TDocumentExport converts the program folder to UTF-8, takes the owner
 * window, builds the GIS wrapper and sets up the connection provider. ShortName relies on
 * NameInitial, which yields an empty string for a blank part.
 */
#include "reports/document_export.h"

#include <stdexcept>

#include "_common/files.h"
#include "_common/gis/map_info.h"
#include "_common/progress.h"
#include "_common/settings.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/application.h"
#include "reports/report.h"

namespace zemdesk::reports {

TExportScope::TExportScope(uintptr_t owner) {
  ui::SetOwnerWindow(owner);
  ui::EnsureApplication();
}

TExportScope::~TExportScope() { ui::ActivateOwner(); }

// Members initialise in declaration order: `appPath` must precede `mi`, which takes it.
// Destruction runs backwards, so `mi` is gone before `scope` activates the owner window.
TDocumentExport::TDocumentExport(ZdGisAutomation* automation, uintptr_t owner, const char* folder)
    : appPath(text::FromAnsiArg(folder)), scope(owner), mi(automation, appPath) {
  GetConProvider(appPath, 1);
}

std::string ColumnText(TMapInfo& MI, std::string_view table, std::string_view column) {
  return MI.Eval("%s.%s", {table, column}).AsString;
}

std::string ProjectFile(std::string_view projectFolder, std::string_view fileName) {
  std::string path(projectFolder);
  // An empty folder gets no slash, so the result stays a bare file name instead of pointing at the
  // root.
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  return path + std::string(fileName);
}

std::shared_ptr<db::TConnection> OpenDatabase(std::string_view folder, std::string_view fileName) {
  std::string withDelimiter(folder);
  if (withDelimiter.empty() || (withDelimiter.back() != '\\' && withDelimiter.back() != '/')) withDelimiter += '\\';
  return std::make_shared<db::TConnection>(ConnectionString(withDelimiter, fileName));
}

std::string NameInitial(std::string_view part) {
  // Decoded first because a Cyrillic letter takes two bytes in UTF-8, and cutting by bytes would
  // split it.
  const std::u32string letters = text::DecodeUtf8(text::Trim(part));
  if (letters.empty()) return {};
  return text::EncodeUtf8(letters.substr(0, 1)) + ".";
}

std::string ShortName(std::string_view surname, std::string_view name, std::string_view patronymic,
                      std::string_view between) {
  std::string result = text::Trim(surname);
  const std::string first = NameInitial(name);
  const std::string second = NameInitial(patronymic);
  std::string initials = first;
  if (!first.empty() && !second.empty()) initials += between;
  initials += second;
  if (!initials.empty()) result += " " + initials;
  return result;
}

}  // namespace zemdesk::reports
