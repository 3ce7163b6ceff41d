/*
 * Reads the version text of a database and compares two such texts. A failed reading is reported
 * and gives an empty text, which the comparison places below any other.
 */
#include "reference/db_version.h"

#include <memory>

#include "_common/export_guard.h"
#include "_common/log.h"
#include "_common/settings.h"
#include "platform/db/db.h"
#include "platform/text/unicode.h"

namespace zemdesk::reference {

std::string GetVer(const TUpdateSprContext& context, std::string_view folder, std::string_view fileName) {
  std::string version;
  try {
    const std::string connectionString = ConnectionString(folder, fileName);
    // The template may carry a password: the log gets the masked form.
    context.Log("ConnectionString - " + MaskConnectionSecrets(connectionString));
    // The query is the holder of its connection, and both end with this block.
    db::TQuery query(std::make_shared<db::TConnection>(connectionString));
    query.SetSQL("Select Max(Версия) From Параметры");
    context.Log("SQL.Text - " + text::Trim(query.SQL()));
    query.Open();
    // Max without grouping returns one row even for an empty table, so no check for the end is
    // needed.
    version = query.Field(0).AsString();
    context.Log("Result - " + version);
  } catch (...) {
    ReportError(context.owner, context.appPath, context.kind, "Ошибка", "GetVer", CurrentErrorText());
    // The text may already be set when a later step throws; clearing it keeps failure and "" the
    // same.
    version.clear();
  }
  return version;
}

// Equal versions are not newer.
bool IsNewerVersion(std::string_view release, std::string_view installed) { return release > installed; }

}  // namespace zemdesk::reference
