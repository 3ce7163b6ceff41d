#include "platform/fs/private_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/fs/paths.h"

namespace zemdesk::fs {

namespace stdfs = std::filesystem;

namespace {

// The system's temporary folder as TMPDIR names it; "/tmp" when it names none that exists.
stdfs::path SystemTempFolder() {
  std::error_code ec;
  stdfs::path base = stdfs::temp_directory_path(ec);
  return ec ? stdfs::path("/tmp") : base;
}

// The folder's own name: with the closing "/" a link at the name would be followed.
std::string FolderName(const std::string& path) { return path.substr(0, path.find_last_not_of('/') + 1); }

// Whether a real folder (no link) of this user's stands at `path`; `st` tells its mode then.
bool OwnFolder(const std::string& path, struct stat& st) {
  return ::lstat(FolderName(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// Still the folder this process made: a real folder, its owner's alone.
bool StillOurs(const std::string& path) {
  struct stat st {};
  return OwnFolder(path, st) && (st.st_mode & 07777) == 0700;
}

// What stands at the name now may be another's (a link to a folder of the user's): only a folder
// of this user's is removed, never what a link leads to.
void RemoveOurs(const std::string& path) {
  struct stat st {};
  if (!OwnFolder(path, st)) return;
  std::error_code ec;
  stdfs::remove_all(FolderName(path), ec);
}

// The characters mkdtemp chooses from.
constexpr std::string_view kUnforeseen = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The process that made the private folder `name` of `prefix`, whose name is the prefix, the
// maker's number, "-" and the six characters mkdtemp chose, and nothing else; 0 for any other name.
pid_t MakerOf(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return 0;
  name.remove_prefix(prefix.size());
  const size_t dash = name.find('-');
  if (dash == 0 || dash > 9 || name.size() != dash + 7) return 0;
  const std::string number(name.substr(0, dash));
  if (number.find_first_not_of("0123456789") != std::string::npos) return 0;
  if (name.substr(dash + 1).find_first_not_of(kUnforeseen) != std::string_view::npos) return 0;
  return std::stoi(number);
}

// The file in a private folder whose lock the folder's maker holds for as long as it keeps the
// folder; the folder itself is not locked, since a table saved in it locks its folder. The maker
// writes its number into the file once it holds the lock: an empty one may be a new folder's whose
// maker has not taken the lock yet.
constexpr char kLockName[] = ".lock";

// Takes the lock of the private folder `path` just made: the descriptor that holds it, or -1 where
// the file system refuses locks (the folder is then never taken for a gone maker's).
int LockNewFolder(const std::string& path) {
  const int lock = ::open((path + kLockName).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lock < 0) return -1;
  // A sweep holds the lock of a new folder only while it finds the file empty.
  int taken = 0;
  while ((taken = ::flock(lock, LOCK_EX)) != 0 && errno == EINTR) {
  }
  const std::string maker = std::to_string(::getpid());
  if (taken != 0 || ::write(lock, maker.data(), maker.size()) != static_cast<ssize_t>(maker.size())) {
    ::close(lock);
    return -1;
  }
  return lock;
}

// Removes the folder `name` of a gone maker when it is a real folder of this user's closed to
// others (no link is followed) and its lock is free: a maker in another process number space,
// where its number names no process here, holds it; a folder without a lock its maker took stays.
// The lock is held while the folder is removed, and only while the name still leads to the folder
// locked (another sweep may have removed it meanwhile).
void RemoveIfLeft(const std::string& name) {
  const int folder = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return;
  struct stat st {};
  const bool ours = ::fstat(folder, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
  // A pipe at the lock's name is never waited on.
  const int lock = ours ? ::openat(folder, kLockName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
  ::close(folder);
  if (lock < 0) return;
  struct stat lockFile {}, named {};
  if (::flock(lock, LOCK_EX | LOCK_NB) == 0 && ::fstat(lock, &lockFile) == 0 && S_ISREG(lockFile.st_mode) &&
      lockFile.st_size > 0 && ::lstat(name.c_str(), &named) == 0 && named.st_dev == st.st_dev && named.st_ino == st.st_ino) {
    std::error_code ec;
    stdfs::remove_all(name, ec);
  }
  ::close(lock);
}

// The kinds of private folder the system's programs make. Each making sweeps them all: a killed
// export's office folder, with its copies of a document, goes with the next run of any export,
// not only with the next that converts a document.
constexpr std::string_view kKinds[] = {"zemdesk_",     "zemdesk_office_", "zemdesk_sign_", "zemdesk_zip_",
                                       "gis_table_",   "regfeed_",        "import"};

// The maker of the private folder `name` of `prefix` or of one of the system's kinds; 0 for any
// other name.
pid_t LeftMaker(std::string_view name, std::string_view prefix) {
  if (const pid_t maker = MakerOf(name, prefix)) return maker;
  for (const std::string_view kind : kKinds) {
    if (const pid_t maker = MakerOf(name, kind)) return maker;
  }
  return 0;
}

// Removes from `base` the private folders that their makers left: a process killed, or ended by a
// crash or a signal's default action, removes none of its own. Only the folder of a maker that is
// gone (a process of another user's counts as running) may go; whatever else stands under such a
// name stays, and what a link leads to. A sweep that fails stops nothing.
void SweepLeftFolders(const stdfs::path& base, std::string_view prefix) {
  std::error_code ec;
  for (stdfs::directory_iterator entry(base, ec), end; !ec && entry != end; entry.increment(ec)) {
    if (ProcessGone(LeftMaker(entry->path().filename().string(), prefix))) RemoveIfLeft(entry->path().string());
  }
}

}  // namespace

void RemoveOwnPrivateFolders() {
  std::error_code ec;
  std::vector<std::string> own;
  for (stdfs::directory_iterator entry(SystemTempFolder(), ec), end; !ec && entry != end; entry.increment(ec)) {
    if (LeftMaker(entry->path().filename().string(), "") == ::getpid()) own.push_back(entry->path().string());
  }
  for (const std::string& folder : own) RemoveOurs(folder);
}

namespace {

// A private folder just made, ending with "/", and the descriptor that holds its lock (-1 where
// the file system refuses locks).
struct TMadeFolder {
  std::string path;
  int lock = -1;
};

// mkdtemp makes the folder with mode 0700 under a name no one can foresee; the maker's number in
// it tells a later run whether the folder may still be in use.
TMadeFolder MakeFolder(const stdfs::path& base, std::string_view prefix) {
  SweepLeftFolders(base, prefix);
  std::string pattern = (base / (std::string(prefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) {
    // The user is told the folder to mend, as TMPDIR names it.
    throw std::runtime_error("Не удалось создать временную папку в \"" + base.string() + "\": " + std::strerror(errno) +
                             ". Укажите в TMPDIR папку, доступную для записи.");
  }
  const std::string path = stdfs::absolute(pattern).string() + "/";
  return {path, LockNewFolder(path)};
}

class TProcessFolders {
 public:
  ~TProcessFolders() {
    // A process forked from this one ends with a copy of this list: it removes only its own.
    for (const auto& [pid, folder] : made_) {
      if (pid == ::getpid()) RemoveOurs(folder.path);
    }
  }

  std::string Current() {
    const std::lock_guard<std::mutex> guard(lock_);
    const stdfs::path base = SystemTempFolder();
    if (base == base_ && pid_ == ::getpid() && StillOurs(path_)) return path_;
    // Every folder made keeps its lock to the end, when it is removed.
    const TMadeFolder made = MakeFolder(base, "zemdesk_");
    path_ = made.path;
    base_ = base;
    pid_ = ::getpid();
    made_.emplace_back(pid_, made);
    return path_;
  }

 private:
  std::mutex lock_;
  stdfs::path base_;
  std::string path_;
  pid_t pid_ = 0;
  std::vector<std::pair<pid_t, TMadeFolder>> made_;
};

}  // namespace

TPrivateFolder::TPrivateFolder(std::string_view prefix) : maker_(::getpid()) {
  const TMadeFolder made = MakeFolder(SystemTempFolder(), prefix);
  path_ = made.path;
  lock_ = made.lock;
}

TPrivateFolder::~TPrivateFolder() {
  // A process forked from the maker that ends its copy of the object leaves the folder to the
  // maker, which still works in it.
  if (::getpid() == maker_) RemoveOurs(path_);
  if (lock_ >= 0) ::close(lock_);
}

std::string ProcessTempFolder() {
  static TProcessFolders folders;
  return folders.Current();
}

std::string NewTempFile(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) {
    throw std::runtime_error("Недопустимое имя временного файла \"" + std::string(name) + "\".");
  }
  const std::string path = ProcessTempFolder() + std::string(name);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    throw std::runtime_error("Не удалось удалить временный файл " + path + ": " + std::strerror(errno));
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("Не удалось создать временный файл " + path + ": " + std::strerror(errno));
  ::close(fd);
  return path;
}

}  // namespace zemdesk::fs
