/*
 * Compares the version of an installed database with that of a release copy and migrates the
 * installed one when the release is newer. The exported function converts the ANSI arguments,
 * builds the context and progress window, and reports whatever the inner function throws.
 */
#include "reference/update_spr.h"

#include "_common/export_guard.h"
#include "_common/files.h"
#include "_common/log.h"
#include "_common/settings.h"
#include "platform/text/codepage.h"
#include "reference/db_migration.h"
#include "reference/db_version.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reference {

void UpdateSpr(const TUpdateSprContext& context, const TUpdateFiles& files, TMigrationProgress& progress) {
  context.Log("Start UpdateSpr");
  context.Log("TempPath - " + context.tempPath);
  context.Log("path_upd - " + files.pathUpd);
  context.Log("db_upd - " + files.dbUpd);
  context.Log("path_tmp - " + files.pathTmp);
  context.Log("db_tmp - " + files.dbTmp);
  GetConProvider(context.appPath, context.kind);
  const std::string installed = GetVer(context, files.pathUpd, files.dbUpd);
  context.Log("verOld - " + installed);
  const std::string release = GetVer(context, files.pathTmp, files.dbTmp);
  context.Log("verCur - " + release);
  // The order of arguments matters: release first, installed second. Swapped, an older copy would
  // start the migration.
  if (IsNewerVersion(release, installed)) {
    context.Log(" UpdateTables");
    UpdateTables(context, progress, files.pathUpd, files.dbUpd, files.pathTmp, files.dbTmp);
    // Reached only when UpdateTables returns; an exception skips this line and the closing one, so
    // a log without "End UpdateSpr." shows an aborted run.
    context.Log("Обновление справочника c " + installed + " до " + release);
  }
  context.Log("End UpdateSpr.");
}

}  // namespace zemdesk::reference

ZD_EXPORT void UpdateSpr(uintptr_t owner, int32_t kind, const char* appPath, const char* pathUpd, const char* dbUpd,
                         const char* pathTmp, const char* dbTmp) {
  using zemdesk::text::FromAnsiArg;
  zemdesk::GuardExport([&] {
    // Built outside the try block because the handler needs appPath for its report.
    const zemdesk::reference::TUpdateSprContext context{owner, kind, FromAnsiArg(appPath), zemdesk::GetTempDir()};
    try {
      const auto progress = zemdesk::reference::NewWindowProgress();
      zemdesk::reference::UpdateSpr(
          context, {FromAnsiArg(pathUpd), FromAnsiArg(dbUpd), FromAnsiArg(pathTmp), FromAnsiArg(dbTmp)}, *progress);
    } catch (...) {
      zemdesk::ReportError(owner, context.appPath, kind, "Ошибка", "UpdateSpr", zemdesk::CurrentErrorText());
    }
  });
}
