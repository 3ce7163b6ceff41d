// A full disk as the engine meets it: its own code for a database or journal that could not grow,
// or an input/output error whose system reason is a full disk.
#pragma once

#include <exception>

namespace zemdesk::db {

class TConnection;

// Whether the last failure of the engine on `con` was for want of room on the disk. Asked where
// the failure is caught, before anything else runs on the connection.
bool FailedForRoom(const TConnection& con);
// Whether a failure caught was for want of room: the engine's by its fault, any other as
// fs::FailedForRoom tells it.
bool FailedForRoom(const std::exception& failure);

}  // namespace zemdesk::db
