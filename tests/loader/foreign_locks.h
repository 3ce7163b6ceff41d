// Locks another program may hold on a store file: whole-file locks, byte ranges, flock()s.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

namespace regfeed_test {

struct TForeignLock {
  const char* name;
  short type;
  off_t start, length;  // a length of 0 reaches to whatever end
  int flockKind;        // a whole-file flock() of this kind in place of a range
};

// The lock taken on a file of its own at `path`: the file, to be closed to let it go; -1 when the
// lock could not be taken.
inline int HoldForeignLock(const std::string& path, const TForeignLock& lock) {
  const int held = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (held < 0) return -1;
  struct flock range {};
  range.l_type = lock.type;
  range.l_whence = SEEK_SET;
  range.l_start = lock.start;
  range.l_len = lock.length;
  const bool taken = lock.flockKind != 0 ? ::flock(held, lock.flockKind) == 0 : ::fcntl(held, F_OFD_SETLK, &range) == 0;
  if (taken) return held;
  ::close(held);
  return -1;
}

}  // namespace regfeed_test
