// A full disk as the engine meets it: its own code for a database or journal that could not grow,
// or an input/output error whose system reason is a full disk.
#pragma once

#include <exception>

namespace zemdesk::db {

// Whether a failure caught was for want of room: the engine's by its fault, any other as
// fs::FailedForRoom tells it.
bool FailedForRoom(const std::exception& failure);

}  // namespace zemdesk::db
