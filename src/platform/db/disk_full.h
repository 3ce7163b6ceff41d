// A full disk as the engine meets it: its own code for a database or journal that could not grow,
// or an input/output error whose system reason is a full disk.
#pragma once

namespace zemdesk::db {

class TConnection;

// Whether the last failure of the engine on `con` was for want of room on the disk. Asked where
// the failure is caught, before anything else runs on the connection.
bool FailedForRoom(const TConnection& con);

}  // namespace zemdesk::db
