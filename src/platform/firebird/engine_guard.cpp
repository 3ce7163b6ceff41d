#include "platform/firebird/engine_guard.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "platform/firebird/file_locks.h"
#include "platform/firebird/firebird.h"

namespace zemdesk::firebird {

namespace {

// Each engine read-locks one byte of the file, far beyond any database's end and beyond the
// bytes other programs mark there: the byte's place names its lock table (a block of 2^32 bytes)
// and its process within it.
constexpr off_t kFirstTable = off_t{1} << 60;
constexpr int kProcessBits = 32;
constexpr std::uint64_t kTableKeys = std::uint64_t{1} << 24;

// The lock table this process's engine keeps: its lock folder on this machine.
off_t OwnTable() {
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  std::string identity = host;
  const char* folder = std::getenv("FIREBIRD_LOCK");
  struct stat info {};
  if (folder && ::stat(folder, &info) == 0) {
    identity += ":" + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
  } else {
    identity += std::string(":") + (folder ? folder : "");
  }
  // FNV-1a: the same on every machine and in every program.
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : identity) hash = (hash ^ c) * 1099511628211ull;
  return kFirstTable + static_cast<off_t>((hash % kTableKeys) << kProcessBits);
}

int SetLock(int file, short type, off_t start, off_t length) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = start;
  range.l_len = length;
  return ::fcntl(file, F_OFD_SETLK, &range);
}

// The byte of a lock another holder has in the range, if any; a length of 0 reaches to whatever end.
std::optional<off_t> LockedIn(int file, off_t start, off_t length) {
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = start;
  range.l_len = length;
  if (::fcntl(file, F_OFD_GETLK, &range) != 0 || range.l_type == F_UNLCK) return std::nullopt;
  // A lock from before the range reaches into it from the file's start (the engine's own file lock,
  // as a network file system keeps it, or another program's): it is no guard byte, but it hides
  // those beneath it from the probe.
  if (range.l_start < start) return ListedLockIn(file, start, length);
  return range.l_start;
}

// The byte of an engine of another lock table that has the file open, if any: one of the tables
// before this one's block or after it.
std::optional<off_t> OtherTable(int file, off_t table) {
  if (table > kFirstTable) {
    if (const std::optional<off_t> before = LockedIn(file, kFirstTable, table - kFirstTable)) return before;
  }
  return LockedIn(file, table + (off_t{1} << kProcessBits), 0);
}

// The program of process `pid` as this machine knows it: "программой \"regfeed\" (процесс 12,
// пользователь ivan)".
std::string ProgramOf(long pid) {
  const std::string proc = "/proc/" + std::to_string(pid) + "/";
  std::string name;
  std::getline(std::ifstream(proc + "comm"), name);
  if (name.empty()) {
    // A process this user may not look at (another user's, where the system hides them) still
    // answers a signal's probe: it runs here.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) {
      return "программой процесса " + std::to_string(pid) + " этого компьютера (ее название этому пользователю не видно)";
    }
    return "программой другого компьютера (там это процесс " + std::to_string(pid) + ")";
  }
  std::ifstream status(proc + "status");
  std::string user;
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Uid:", 0) != 0) continue;
    std::istringstream ids(line.substr(4));
    uid_t uid = 0;
    ids >> uid;
    const passwd* entry = ::getpwuid(uid);
    user = entry ? entry->pw_name : std::to_string(uid);
  }
  return "программой \"" + name + "\" (процесс " + std::to_string(pid) + ", пользователь " + user + ")";
}

// The program of the engine whose guard byte is `byte`.
std::string Holder(off_t byte) {
  return ProgramOf(static_cast<long>((byte - kFirstTable) & ((off_t{1} << kProcessBits) - 1)));
}

// Tries a guard meets another engine's before it is refused: two engines of two tables that come
// at once each see the other's byte, let theirs go and try again a little apart.
constexpr int kTries = 8;

}  // namespace

TEngineGuard::TEngineGuard(const std::string& path) {
  file_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file_ < 0) return;
  const off_t table = OwnTable();
  const off_t own = table + ::getpid();
  std::minstd_rand jitter(static_cast<unsigned>(::getpid()));
  for (int tried = 1;; ++tried) {
    if (SetLock(file_, F_RDLCK, own, 1) != 0) {
      const int error = errno;
      ::close(file_);
      file_ = -1;
      // A file system without locks leaves the engine's own attach to say what it finds; a lock
      // over the guard's byte is another program's hold of the whole file.
      if (error != EAGAIN && error != EACCES) return;
      throw TFbError("База данных \"" + path +
                     "\" заперта целиком другой программой: открыть ее, не рискуя испортить, нельзя. Дождитесь, пока "
                     "та программа закроет базу, затем повторите.");
    }
    const std::optional<off_t> other = OtherTable(file_, table);
    if (!other) return;
    SetLock(file_, F_UNLCK, own, 1);
    if (tried == kTries) {
      ::close(file_);
      file_ = -1;
      throw TFbError("База данных \"" + path + "\" открыта " + Holder(*other) +
                     ", которая ведет блокировки базы отдельно от этой (другой пользователь, другая временная папка или "
                     "другой компьютер): если бы обе писали в нее сразу, база была бы испорчена. Дождитесь, пока та "
                     "программа закроет базу, затем повторите.");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10 + jitter() % 40));
  }
}

std::string OpenedBy(const std::string& path) {
  // Never waited on nor followed: a pipe or a link under the name is no database of its own.
  const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (file < 0) return {};
  struct stat info {};
  if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(file);
    return {};
  }
  std::string holder;
  // An engine that keeps the file to itself takes no guard byte, only its file lock; the engine
  // that asks may hold a guard byte of its own meanwhile.
  if (::flock(file, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    const long pid = FlockHolder(file);
    holder = pid > 0 ? ProgramOf(pid) : "другой программой";
  } else if (const std::optional<off_t> byte = LockedIn(file, kFirstTable, 0)) {
    holder = Holder(*byte);
  }
  // Closing the only descriptor lets the look's own file lock go.
  ::close(file);
  return holder;
}

TEngineGuard::~TEngineGuard() {
  // Closing the only descriptor of the file lets the guard go.
  if (file_ >= 0) ::close(file_);
}

}  // namespace zemdesk::firebird
