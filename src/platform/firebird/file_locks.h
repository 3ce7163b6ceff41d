// The locks this machine lists on a file (/proc/locks). A lock probe names only the first lock in
// its way: a lock over the whole file hides every byte lock beneath it, so the guard and the queue
// marks look them up here.
#pragma once

#include <sys/types.h>

#include <optional>

namespace zemdesk::firebird {

// The first byte of a byte-range lock (fcntl, of any process or descriptor) on the open file `file`
// that begins inside [start, start + length), a length of 0 reaching to whatever end; nullopt when
// none is listed there. A lock that begins before the range (one over the whole file) is not one.
std::optional<off_t> ListedLockIn(int file, off_t start, off_t length);

// The process of this machine whose whole-file lock (flock) holds the open file `file`; 0 when none
// is listed.
long FlockHolder(int file);

}  // namespace zemdesk::firebird
