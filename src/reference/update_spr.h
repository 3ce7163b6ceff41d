// The database update that the GIS scripts start when a release copy of a database is at hand:
// compares the versions and migrates the installed database when the release is newer.
#pragma once

#include <string>

#include "reference/update_spr_context.h"
#include "reference/migration_progress.h"

namespace zemdesk::reference {

struct TUpdateFiles {
  std::string pathUpd;  // folder of the installed database, ending with a backslash
  std::string dbUpd;
  std::string pathTmp;  // folder of the release copy
  std::string dbTmp;
};

// Throws what the migration could not handle; the export reports it.
void UpdateSpr(const TUpdateSprContext& context, const TUpdateFiles& files, TMigrationProgress& progress);

}  // namespace zemdesk::reference
