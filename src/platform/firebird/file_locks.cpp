#include "platform/firebird/file_locks.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace zemdesk::firebird {

namespace {

// One line of /proc/locks: "1: POSIX  ADVISORY  READ 1234 08:01:5678 100 100" (an end "EOF").
struct TListedLock {
  std::string kind;
  long pid = 0;
  off_t start = 0;
};

// Calls `seen` with each lock listed on the file `file` until it answers true; true when it did.
bool FindListedLock(int file, const std::function<bool(const TListedLock&)>& seen) {
  struct stat info {};
  if (::fstat(file, &info) != 0) return false;
  char device[64];
  std::snprintf(device, sizeof device, "%02x:%02x:%llu", major(info.st_dev), minor(info.st_dev),
                static_cast<unsigned long long>(info.st_ino));
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, advisory, type, pid, where, start;
    fields >> number >> kind;
    // A waiter is listed after its lock with "->": it holds nothing yet.
    if (kind == "->") continue;
    fields >> advisory >> type >> pid >> where >> start;
    if (where != device) continue;
    TListedLock lock{kind, std::atol(pid.c_str()), static_cast<off_t>(std::atoll(start.c_str()))};
    if (seen(lock)) return true;
  }
  return false;
}

}  // namespace

std::optional<off_t> ListedLockIn(int file, off_t start, off_t length) {
  std::optional<off_t> found;
  FindListedLock(file, [&](const TListedLock& lock) {
    if (lock.kind == "FLOCK" || lock.start < start || (length != 0 && lock.start >= start + length)) return false;
    found = lock.start;
    return true;
  });
  return found;
}

long FlockHolder(int file) {
  long holder = 0;
  FindListedLock(file, [&](const TListedLock& lock) {
    if (lock.kind != "FLOCK") return false;
    holder = lock.pid;
    return true;
  });
  return holder;
}

}  // namespace zemdesk::firebird
