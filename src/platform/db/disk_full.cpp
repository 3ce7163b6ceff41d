#include "platform/db/disk_full.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/db/connection.h"
#include "platform/fs/paths.h"

namespace zemdesk::db {

bool FailedForRoom(const TConnection& con) {
  if (!con.Handle()) return false;
  const int code = sqlite3_extended_errcode(con.Handle()) & 0xff;
  const std::error_code system(sqlite3_system_errno(con.Handle()), std::generic_category());
  return code == SQLITE_FULL || (code == SQLITE_IOERR && fs::IsDiskFull(system));
}

}  // namespace zemdesk::db
