// Carrying an installed database over to the layout of a newer release copy: the installed file
// becomes a time-stamped backup, the release copy takes its place and is filled from the backup,
// and the backup ends packed into a zip archive beside the database.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/datetime.h"
#include "reference/update_spr_context.h"
#include "reference/migration_progress.h"

namespace zemdesk::reference {

// ".yymmdd_hhnnss" of the moment.
std::string BackupStamp(text::TDateTime moment);

// Packs the backup into backup + ".zip" (its one entry, under the file's own name, Deflate),
// checks the archive and only then deletes the backup. Throws, keeping the backup, when the
// archive cannot be written or does not read back whole.
void PackBackup(const std::string& backupPath);

// The migration of path_upd + db_upd to the layout of path_tmp + db_tmp.
void UpdateTables(const TUpdateSprContext& context, TMigrationProgress& progress, const std::string& pathUpd,
                  const std::string& dbUpd, const std::string& pathTmp, const std::string& dbTmp);

}  // namespace zemdesk::reference
