#include "support/file_faults.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

// 0: no rename fails.
std::atomic<int> failingRename{0};
std::atomic<int> renamesAsked{0};
std::atomic<bool> noHardLinks{false};
std::atomic<bool> noRenameWithoutReplace{false};
std::atomic<bool> removalsFail{false};
std::atomic<bool> removalFailed{false};
std::mutex failingRemoveLock;

// Never destroyed: a file may still be removed while the program ends.
std::string& FailingRemoveName() {
  static auto* name = new std::string;
  return *name;
}

// Whether the removal of `path` fails now; errno is set when it does.
bool RemovalFails(const char* path) {
  if (!removalsFail.load()) return false;
  const std::lock_guard<std::mutex> lock(failingRemoveLock);
  const char* slash = std::strrchr(path, '/');
  if (FailingRemoveName() != (slash ? slash + 1 : path)) return false;
  removalFailed = true;
  errno = EIO;
  return true;
}
// 0: no step kills.
std::atomic<int> killingStep{0};
std::atomic<int> stepsTaken{0};
std::atomic<int> stepWait{0};

void CountStep() {
  if (const int wait = stepWait.load(); wait > 0) usleep(static_cast<useconds_t>(wait));
  const int nth = killingStep.load();
  if (nth > 0 && ++stepsTaken == nth) raise(SIGKILL);
}

// The name whose first making stops the process; empty: none.
std::mutex stopLock;
std::atomic<bool> stopAsked{false};

std::string& StopName() {
  static auto* name = new std::string;
  return *name;
}

void StopIfNamed(const char* to) {
  if (!stopAsked.load()) return;
  {
    const std::lock_guard<std::mutex> lock(stopLock);
    const char* slash = std::strrchr(to, '/');
    if (StopName() != (slash ? slash + 1 : to)) return;
    stopAsked = false;
  }
  raise(SIGSTOP);
}

template <typename TFunction>
TFunction Next(const char* name) {
  return reinterpret_cast<TFunction>(dlsym(RTLD_NEXT, name));
}

// 0: locks work; 1: a folder's are refused; 2: every file's.
std::atomic<int> refusedLocks{0};

// Whether a lock (not its release) of `fd` is refused now.
bool LockRefused(int fd) {
  const int refused = refusedLocks.load();
  if (refused == 0) return false;
  struct stat status {};
  return refused == 2 || (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode));
}

// 0: folders are listed as the file system keeps them; 1: by name; -1: by name, the last first.
std::atomic<int> listingOrder{0};

// The entries of a folder being listed in order, and the next one to give.
struct TListing {
  std::vector<dirent> entries;
  size_t next = 0;
};

std::mutex listingsLock;
// The folders listed in order that are still open: while there are none and no order is asked
// for, a listing takes no lock.
std::atomic<size_t> listingsOpen{0};

// Never destroyed: a folder may still be listed while the program ends.
std::map<DIR*, TListing>& Listings() {
  static auto* listings = new std::map<DIR*, TListing>;
  return *listings;
}

// Every entry left in `folder`, in the order asked for.
TListing ReadInOrder(DIR* folder, dirent* (*read)(DIR*), int order) {
  TListing listing;
  for (const dirent* e; (e = read(folder)) != nullptr;) {
    // Field by field: the system's entry may be shorter than the structure.
    dirent copy{};
    copy.d_ino = e->d_ino;
    copy.d_off = e->d_off;
    copy.d_reclen = e->d_reclen;
    copy.d_type = e->d_type;
    std::memcpy(copy.d_name, e->d_name, strnlen(e->d_name, sizeof copy.d_name - 1));
    listing.entries.push_back(copy);
  }
  std::sort(listing.entries.begin(), listing.entries.end(), [order](const dirent& a, const dirent& b) {
    const int c = std::strcmp(a.d_name, b.d_name);
    return order > 0 ? c < 0 : c > 0;
  });
  return listing;
}

// The file name whose opens are watched, and what each open of it calls first.
struct TWatchedName {
  std::string name;
  std::function<int()> onOpen;
};
std::mutex watchLock;
std::atomic<bool> opensWatched{false};

// Never destroyed: a file may still be opened while the program ends.
TWatchedName& Watched() {
  static auto* watched = new TWatchedName;
  return *watched;
}

// The error an open of `path` fails with; 0: it goes on.
int WatchedOpen(const char* path) {
  std::function<int()> onOpen;
  {
    const std::lock_guard<std::mutex> lock(watchLock);
    const char* slash = std::strrchr(path, '/');
    if (Watched().name == (slash ? slash + 1 : path)) onOpen = Watched().onOpen;
  }
  return onOpen ? onOpen() : 0;
}

// The folder whose files' writes stop, the bytes they may still take, and whether the process is
// killed at the stop rather than the write failing.
struct TWriteLimit {
  std::string folder;
  std::string prefix;
  size_t room = 0;
  bool killed = false;
  bool failed = false;
  zdtest::TNoRoom how = zdtest::TNoRoom::NoSpace;
};
std::mutex writeLimitLock;
std::atomic<bool> writesLimited{false};

// Never destroyed: a file may still be written while the program ends.
TWriteLimit& WriteLimit() {
  static auto* limit = new TWriteLimit;
  return *limit;
}

// Where a write into `fd` starts: `at` when it names an offset (kNoOffset: the descriptor's
// position, kAllNew: a stream's, whose bytes are all taken as new).
constexpr off_t kNoOffset = -1;
constexpr off_t kAllNew = -2;

// How many of `wanted` bytes may go into the file open as `fd` at `at`: -1 with errno set when
// none may; `watched` when the file is in the folder whose writes stop. As on a real disk, only the
// bytes that grow the file take room: those written over its bytes (a store's page) always go in.
struct TAllowed {
  ssize_t bytes;
  bool watched;
  size_t over;  // of them, the bytes written over the file's own
};
// `copy`: the call is a copy in the kernel (sendfile), not a write of the program's bytes.
TAllowed BytesAllowed(int fd, size_t wanted, off_t at, bool copy = false) {
  const TAllowed all{static_cast<ssize_t>(wanted), false, 0};
  char target[4096];
  const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
  if (length <= 0) return all;
  target[length] = '\0';
  struct stat status {};
  if (at == kNoOffset) at = ::lseek(fd, 0, SEEK_CUR);
  const size_t over = at >= 0 && ::fstat(fd, &status) == 0 && status.st_size > at
                          ? std::min(wanted, static_cast<size_t>(status.st_size - at))
                          : 0;
  const std::lock_guard<std::mutex> lock(writeLimitLock);
  TWriteLimit& limit = WriteLimit();
  const std::filesystem::path file(target);
  if (wanted == 0 || file.parent_path() != limit.folder || !file.filename().string().starts_with(limit.prefix)) return all;
  if (over == 0 && limit.room == 0) {
    limit.failed = true;
    const bool short_ = limit.how == zdtest::TNoRoom::ShortWrite || (copy && limit.how == zdtest::TNoRoom::ShortCopy);
    if (short_) return {0, true, 0};
    errno = limit.how == zdtest::TNoRoom::Quota ? EDQUOT : ENOSPC;
    return {-1, true, 0};
  }
  return {static_cast<ssize_t>(over + std::min(wanted - over, limit.room)), true, over};
}

// Counts the `written` bytes of the `wanted` that went in, `over` of them over the file's own; a
// write cut short at the limit kills the process when asked to, its bytes up to the limit written.
void CountWritten(ssize_t written, size_t wanted, size_t over) {
  if (written <= 0 || static_cast<size_t>(written) <= over) return;
  const std::lock_guard<std::mutex> lock(writeLimitLock);
  TWriteLimit& limit = WriteLimit();
  limit.room -= std::min(limit.room, static_cast<size_t>(written) - over);
  if (limit.room == 0 && static_cast<size_t>(written) < wanted) {
    limit.failed = true;
    if (limit.killed) raise(SIGKILL);
  }
}

// `write(bytes)` writes up to `bytes` of the `count` asked for into the file open as `fd`, at `at`.
template <typename TWrite>
ssize_t LimitedWrite(int fd, size_t count, off_t at, TWrite write, bool copy = false) {
  const TAllowed allowed = BytesAllowed(fd, count, at, copy);
  if (allowed.bytes < 0) return -1;
  const ssize_t written = write(static_cast<size_t>(allowed.bytes));
  if (allowed.watched) CountWritten(written, count, allowed.over);
  return written;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) ssize_t write(int fd, const void* bytes, size_t count) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (!writesLimited.load()) return next(fd, bytes, count);
  return LimitedWrite(fd, count, kNoOffset, [&](size_t allowed) { return next(fd, bytes, allowed); });
}

extern "C" __attribute__((visibility("default"))) ssize_t sendfile(int to, int from, off_t* offset, size_t count) {
  static const auto next = Next<ssize_t (*)(int, int, off_t*, size_t)>("sendfile");
  if (!writesLimited.load()) return next(to, from, offset, count);
  return LimitedWrite(
      to, count, kNoOffset, [&](size_t allowed) { return allowed == 0 ? 0 : next(to, from, offset, allowed); }, true);
}

// The standard library's streams write their buffer and the bytes given in one call.
extern "C" __attribute__((visibility("default"))) ssize_t writev(int fd, const iovec* parts, int count) {
  static const auto next = Next<ssize_t (*)(int, const iovec*, int)>("writev");
  if (!writesLimited.load()) return next(fd, parts, count);
  size_t wanted = 0;
  for (int i = 0; i < count; ++i) wanted += parts[i].iov_len;
  return LimitedWrite(fd, wanted, kNoOffset, [&](size_t allowed) {
    // The parts cut at the bytes allowed.
    std::vector<iovec> cut;
    for (int i = 0; i < count && allowed > 0; ++i) {
      cut.push_back({parts[i].iov_base, std::min(parts[i].iov_len, allowed)});
      allowed -= cut.back().iov_len;
    }
    return next(fd, cut.data(), static_cast<int>(cut.size()));
  });
}

// The store engine writes its pages at their offsets.
extern "C" __attribute__((visibility("default"))) ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  if (!writesLimited.load()) return next(fd, bytes, count, offset);
  return LimitedWrite(fd, count, offset, [&](size_t allowed) { return next(fd, bytes, allowed, offset); });
}

extern "C" __attribute__((visibility("default"), alias("pwrite"))) ssize_t pwrite64(int fd, const void* bytes, size_t count,
                                                                                     off_t offset);

// The store engine grows its file ahead of the pages it writes there: on a disk without room for
// all of it, nothing is allocated.
extern "C" __attribute__((visibility("default"))) int fallocate(int fd, int mode, off_t offset, off_t length) {
  static const auto next = Next<int (*)(int, int, off_t, off_t)>("fallocate");
  if (!writesLimited.load() || length <= 0) return next(fd, mode, offset, length);
  const TAllowed allowed = BytesAllowed(fd, static_cast<size_t>(length), offset);
  if (allowed.bytes < 0) return -1;
  if (allowed.watched && static_cast<size_t>(allowed.bytes) < static_cast<size_t>(length)) {
    const std::lock_guard<std::mutex> lock(writeLimitLock);
    WriteLimit().failed = true;
    errno = WriteLimit().how == zdtest::TNoRoom::Quota ? EDQUOT : ENOSPC;
    return -1;
  }
  const int done = next(fd, mode, offset, length);
  if (done == 0 && allowed.watched) CountWritten(length, static_cast<size_t>(length), allowed.over);
  return done;
}

extern "C" __attribute__((visibility("default"), alias("fallocate"))) int fallocate64(int fd, int mode, off_t offset,
                                                                                      off_t length);

// The C library's streams write through its own calls, not the program's `write`: GDAL writes a
// table's files through them.
extern "C" __attribute__((visibility("default"))) size_t fwrite(const void* items, size_t size, size_t count, FILE* stream) {
  static const auto next = Next<size_t (*)(const void*, size_t, size_t, FILE*)>("fwrite");
  if (!writesLimited.load() || size == 0) return next(items, size, count, stream);
  const ssize_t written = LimitedWrite(fileno(stream), size * count, kAllNew, [&](size_t allowed) {
    return static_cast<ssize_t>(next(items, 1, allowed, stream));
  });
  if (written < 0) return 0;
  if (static_cast<size_t>(written) < size * count) {
    const std::lock_guard<std::mutex> lock(writeLimitLock);
    const zdtest::TNoRoom how = WriteLimit().how;
    if (how != zdtest::TNoRoom::ShortWrite) errno = how == zdtest::TNoRoom::Quota ? EDQUOT : ENOSPC;
  }
  return static_cast<size_t>(written) / size;
}

extern "C" __attribute__((visibility("default"))) int open(const char* path, int flags, ...) {
  static const auto next = Next<int (*)(const char*, int, ...)>("open");
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  if (opensWatched.load()) {
    if (const int error = WatchedOpen(path); error != 0) {
      errno = error;
      return -1;
    }
  }
  return next(path, flags, mode);
}

// Visible, and exported by the program's link, so that the shared libraries' calls find them first.
extern "C" __attribute__((visibility("default"))) int rename(const char* from, const char* to) {
  static const auto next = Next<int (*)(const char*, const char*)>("rename");
  StopIfNamed(to);
  CountStep();
  const int nth = failingRename.load();
  if (nth > 0 && ++renamesAsked == nth) {
    errno = EIO;
    return -1;
  }
  return next(from, to);
}

extern "C" __attribute__((visibility("default"))) int renameat2(int fromFolder, const char* from, int toFolder,
                                                                const char* to, unsigned int flags) {
  static const auto next = Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
  StopIfNamed(to);
  CountStep();
  if (noRenameWithoutReplace && (flags & RENAME_NOREPLACE) != 0) {
    errno = EINVAL;
    return -1;
  }
  const int nth = failingRename.load();
  if (nth > 0 && ++renamesAsked == nth) {
    errno = EIO;
    return -1;
  }
  return next(fromFolder, from, toFolder, to, flags);
}

extern "C" __attribute__((visibility("default"))) int unlink(const char* path) {
  static const auto next = Next<int (*)(const char*)>("unlink");
  CountStep();
  if (RemovalFails(path)) return -1;
  return next(path);
}

extern "C" __attribute__((visibility("default"))) int remove(const char* path) {
  static const auto next = Next<int (*)(const char*)>("remove");
  CountStep();
  if (RemovalFails(path)) return -1;
  return next(path);
}

extern "C" __attribute__((visibility("default"))) int link(const char* from, const char* to) {
  static const auto next = Next<int (*)(const char*, const char*)>("link");
  StopIfNamed(to);
  CountStep();
  if (noHardLinks) {
    errno = EPERM;
    return -1;
  }
  return next(from, to);
}

extern "C" __attribute__((visibility("default"))) int linkat(int fromFolder, const char* from, int toFolder, const char* to,
                                                             int flags) {
  static const auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
  StopIfNamed(to);
  CountStep();
  if (noHardLinks) {
    errno = EPERM;
    return -1;
  }
  // A file made nameless and linked under its name is made there by the link.
  if (opensWatched.load()) {
    if (const int error = WatchedOpen(to); error != 0) {
      errno = error;
      return -1;
    }
  }
  return next(fromFolder, from, toFolder, to, flags);
}

extern "C" __attribute__((visibility("default"))) int flock(int fd, int operation) {
  static const auto next = Next<int (*)(int, int)>("flock");
  if ((operation & LOCK_UN) == 0 && LockRefused(fd)) {
    errno = ENOLCK;
    return -1;
  }
  return next(fd, operation);
}

// The argument of every command is read as a pointer, as the C library's own fcntl reads it.
extern "C" __attribute__((visibility("default"))) int fcntl(int fd, int command, ...) {
  static const auto next = Next<int (*)(int, int, ...)>("fcntl");
  va_list arguments;
  va_start(arguments, command);
  void* argument = va_arg(arguments, void*);
  va_end(arguments);
  const bool locking = command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK || command == F_OFD_SETLKW;
  if (locking && static_cast<const struct flock*>(argument)->l_type != F_UNLCK && LockRefused(fd)) {
    errno = ENOLCK;
    return -1;
  }
  return next(fd, command, argument);
}

// The large-file name some headers give fcntl, for the same function of the C library.
extern "C" __attribute__((visibility("default"), alias("fcntl"))) int fcntl64(int fd, int command, ...);

extern "C" __attribute__((visibility("default"))) dirent* readdir(DIR* folder) {
  static const auto next = Next<dirent* (*)(DIR*)>("readdir");
  if (listingOrder.load() == 0 && listingsOpen.load() == 0) return next(folder);
  const std::lock_guard<std::mutex> lock(listingsLock);
  auto it = Listings().find(folder);
  if (it == Listings().end()) {
    const int order = listingOrder.load();
    if (order == 0) return next(folder);
    it = Listings().emplace(folder, ReadInOrder(folder, next, order)).first;
    listingsOpen = Listings().size();
  }
  TListing& listing = it->second;
  return listing.next < listing.entries.size() ? &listing.entries[listing.next++] : nullptr;
}

extern "C" __attribute__((visibility("default"))) int closedir(DIR* folder) {
  static const auto next = Next<int (*)(DIR*)>("closedir");
  if (listingsOpen.load() != 0) {
    const std::lock_guard<std::mutex> lock(listingsLock);
    Listings().erase(folder);
    listingsOpen = Listings().size();
  }
  return next(folder);
}

namespace zdtest {

TFailingRename::TFailingRename(int nth) : nth_(nth) {
  renamesAsked = 0;
  failingRename = nth;
}

TFailingRename::~TFailingRename() { failingRename = 0; }

int TFailingRename::Renames() const { return renamesAsked.load(); }

TFailingRemove::TFailingRemove(std::string name) {
  const std::lock_guard<std::mutex> lock(failingRemoveLock);
  FailingRemoveName() = std::move(name);
  removalFailed = false;
  removalsFail = true;
}

TFailingRemove::~TFailingRemove() { removalsFail = false; }

bool TFailingRemove::Failed() const { return removalFailed.load(); }

TNoRenameWithoutReplace::TNoRenameWithoutReplace() { noRenameWithoutReplace = true; }

TNoRenameWithoutReplace::~TNoRenameWithoutReplace() { noRenameWithoutReplace = false; }

TNoHardLinks::TNoHardLinks() { noHardLinks = true; }

TNoHardLinks::~TNoHardLinks() { noHardLinks = false; }

TRefusedLocks::TRefusedLocks(bool foldersOnly) { refusedLocks = foldersOnly ? 1 : 2; }

TRefusedLocks::~TRefusedLocks() { refusedLocks = 0; }

TListingOrder::TListingOrder(bool reversed) { listingOrder = reversed ? -1 : 1; }

TListingOrder::~TListingOrder() { listingOrder = 0; }

void KillAtFileStep(int nth) {
  stepsTaken = 0;
  killingStep = nth;
}

void SlowFileSteps(int microseconds) { stepWait = microseconds; }

void StopAtFileStepTo(const std::string& name) {
  const std::lock_guard<std::mutex> lock(stopLock);
  StopName() = name;
  stopAsked = true;
}

TOpenWatch::TOpenWatch(std::string name, std::function<int()> onOpen) {
  const std::lock_guard<std::mutex> lock(watchLock);
  Watched() = {std::move(name), std::move(onOpen)};
  opensWatched = true;
}

TFailingWrite::TFailingWrite(const std::string& folder, size_t bytes, bool killed, const std::string& prefix) {
  const std::lock_guard<std::mutex> lock(writeLimitLock);
  // As the system names an open file: every link and "." resolved, no closing "/".
  WriteLimit() = {std::filesystem::canonical(folder).string(), prefix, bytes, killed, false};
  writesLimited = true;
}

TFailingWrite::TFailingWrite(const std::string& folder, size_t bytes, TNoRoom how, const std::string& prefix)
    : TFailingWrite(folder, bytes, false, prefix) {
  const std::lock_guard<std::mutex> lock(writeLimitLock);
  WriteLimit().how = how;
}

TFailingWrite::~TFailingWrite() { writesLimited = false; }

bool TFailingWrite::Failed() const {
  const std::lock_guard<std::mutex> lock(writeLimitLock);
  return WriteLimit().failed;
}

TOpenWatch::~TOpenWatch() {
  const std::lock_guard<std::mutex> lock(watchLock);
  opensWatched = false;
  Watched() = {};
}

}  // namespace zdtest
