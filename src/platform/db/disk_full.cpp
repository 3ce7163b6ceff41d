/*
 * Sorts a caught exception by its dynamic type, so an engine error never reaches the file system's
 * own test.
 */
#include "platform/db/disk_full.h"

#include "platform/db/connection.h"
#include "platform/db/engine_fault.h"
#include "platform/fs/full_disk.h"

namespace zemdesk::db {

bool FailedForRoom(const std::exception& failure) {
  if (const auto* engine = dynamic_cast<const TDbError*>(&failure)) return engine->Fault() == TDbFault::NoRoom;
  return fs::FailedForRoom(failure);
}

}  // namespace zemdesk::db
