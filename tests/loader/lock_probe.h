// The store's lock file as another program sees it: locked by a holder, or taken for its own.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace regfeed_test {

// Another program's hold of the file at `path` (made when `make`), as it takes the store's lock:
// the lock of its own open file. -1 when the file is locked already, or missing.
inline int LockAsAnotherProgram(const std::string& path, bool make) {
  const int file = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (make ? O_CREAT : 0), 0666);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  if (file >= 0 && ::fcntl(file, F_OFD_SETLK, &lock) == 0) return file;
  if (file >= 0) ::close(file);
  return -1;
}

// Whether a file stands at `path` and someone holds its lock. Only asked: a probe that took the
// lock for a moment would look to a holder claiming the file back as another holder settled in it.
inline bool IsLocked(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (file < 0) return false;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  const bool locked = ::fcntl(file, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
  ::close(file);
  return locked;
}

// Whether a holder whose own lock file left the name claims the file at `path` (its second byte).
inline bool IsClaimed(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  struct flock claim {};
  claim.l_type = F_WRLCK;
  claim.l_start = 1;
  claim.l_len = 1;
  const bool claimed = file >= 0 && ::fcntl(file, F_OFD_GETLK, &claim) == 0 && claim.l_type != F_UNLCK;
  if (file >= 0) ::close(file);
  return claimed;
}

}  // namespace regfeed_test
