#include "loader/store_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "loader/full_disk.h"
#include "loader/store_names.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"

namespace regfeed {

namespace text = zemdesk::text;

namespace {

std::runtime_error LockError(const std::string& path, const std::string& reason) {
  return std::runtime_error(
      text::Format("Не удалось занять базу сведений ЕГРН для загрузки: файл \"%s\" %s.", {path, reason}));
}

// Whether `file` may serve as the lock file: a plain file of one name. A file of several names (a
// hard link made by a careless `ln`, a backup or a dedup tool) may be the store itself or another
// file of the project, whose own locks (the engine's guard, the queue marks) a lock of its whole
// would take.
bool IsLockFile(int file) {
  struct stat status {};
  return ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

bool SeveralNames(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink > 1;
}

// "- еще одно имя ...": the lock file's name given to a file of several names.
std::string AnotherName(const std::string& folder, const std::string& path) {
  struct stat named {}, store {};
  const std::string storePath = folder + kStoreName;
  const bool isStore = ::stat(path.c_str(), &named) == 0 && ::stat(storePath.c_str(), &store) == 0 &&
                       named.st_dev == store.st_dev && named.st_ino == store.st_ino;
  const std::string what = isStore ? text::Format("самой базы сведений ЕГРН \"%s\"", {storePath})
                                   : std::string("файла, у которого есть и другие имена");
  return text::Format("- еще одно имя (жесткая ссылка) %s, а не файл блокировки. Удалите имя \"%s\" (файл останется "
                      "под другими своими именами), затем повторите загрузку",
                      {what, std::string(kStoreLockName)});
}

// "- папка, а не файл", ...: the lock file's name holding no lock file.
std::string NotAFile(const std::string& folder, const std::string& path) {
  const std::string kind = OtherThanFile(path);
  if (kind.empty() && SeveralNames(path)) return AnotherName(folder, path);
  return "- " + (kind.empty() ? std::string("особый файл") : kind) + ", а не файл";
}

// Why the lock file could not be opened, `error` being the open's errno.
std::string OpenFailure(const std::string& folder, const std::string& path, int error) {
  if (!OtherThanFile(path).empty() || SeveralNames(path)) return NotAFile(folder, path);
  struct stat status {};
  if ((error == EACCES || error == EPERM) && ::lstat(path.c_str(), &status) != 0) {
    return "нельзя создать: в папку проекта нет права записи. Разрешите запись в нее всем, кто загружает в базу, затем "
           "повторите загрузку";
  }
  if ((error == EACCES || error == EPERM) && status.st_uid == ::geteuid()) {
    return "нельзя открыть для записи: в этом файле снято право записи. Разрешите запись в этот файл всем, кто "
           "загружает в базу, затем повторите загрузку";
  }
  if (error == EACCES || error == EPERM) {
    return "нельзя открыть для записи: его создал другой пользователь, не разрешив запись остальным. Разрешите запись в "
           "этот файл всем, кто загружает в базу, затем повторите загрузку";
  }
  return std::string("не открыт: ") + std::strerror(error);
}

bool Writable(const std::string& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

// Whether this program can change nothing of the store of `folder`: the folder is missing, or
// neither it nor the store may be written (a read-only share, another user's project).
bool NothingCanChange(const std::string& folder) { return !Writable(folder) && !Writable(folder + kStoreName); }

// Whether `folder` holds no store, neither in its place nor set aside by an upload cut short.
bool NoStore(const std::string& folder) {
  struct stat status {};
  return ::lstat((folder + kStoreName).c_str(), &status) != 0 &&
         ::lstat((folder + kPreviousStoreName).c_str(), &status) != 0;
}

// Writable by every user of the folder, whatever this one's umask: a lock file this program owns
// (one it made, or one `touch`, a restore or a sync tool made under its name) is made so, lest
// another user's holder be unable to take it back. Only a lock file's shape is: a plain empty file
// of one name. A file of several names under the lock's name (a hard link of the user's private
// file, of the project database) or one with bytes is someone's own file, left exactly as it is
// before it is refused. Another user's file is left as it is too. A file system without
// permissions (a FAT disk, a Windows share) refuses and gives every user the same.
void MakeEveryones(int file) {
  struct stat status {};
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink > 1 || status.st_size != 0 ||
      status.st_uid != ::geteuid()) {
    return;
  }
  if ((status.st_mode & 07777) != 0666) ::fchmod(file, 0666);
}

// A new lock file under `path`, every user's from the moment it bears the name: another user's
// holder that opened it while it still had this user's umask mode could not write it and would
// take itself for a holder that lost its lock. Made nameless and linked once its mode is set, where
// the file system allows; else made in place and its mode set at once. -1 with errno (EEXIST:
// another program made it meanwhile).
int MakeLockFile(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int nameless = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
  if (nameless >= 0) {
    MakeEveryones(nameless);
    const std::string self = "/proc/self/fd/" + std::to_string(nameless);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return nameless;
    const int error = errno;
    ::close(nameless);
    errno = error;
    // A name taken is told as it is; a file system without links, or a machine without /proc, has
    // the file made in place.
    if (error == EEXIST) return -1;
  }
  const int fresh = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fresh >= 0) MakeEveryones(fresh);
  return fresh;
}

// The lock file opened for writing, made when there is none (`made` says so); -1 with errno when
// it cannot be.
int OpenLockFile(const std::string& path, bool& made) {
  made = false;
  for (;;) {
    // Never followed nor waited on: a link, a folder or a pipe under the name is someone else's.
    const int file = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file >= 0) {
      MakeEveryones(file);
      return file;
    }
    if (errno != ENOENT) return -1;
    const int fresh = MakeLockFile(path);
    if (fresh >= 0) {
      made = true;
      return fresh;
    }
    // Made by another program meanwhile: opened as it is.
    if (errno != EEXIST) return -1;
  }
}

// The bytes of the lock file: the first is held by a holder and by a taker that settles; the
// second is claimed by a holder whose own file was removed or replaced under the name.
constexpr off_t kHoldByte = 0, kClaimByte = 1;
// A length of 0: from the start to whatever end, the whole file.
constexpr off_t kOneByte = 1, kWholeFile = 0;

struct flock Range(short type, off_t start, off_t length) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = start;
  range.l_len = length;
  return range;
}

// 0 when the lock of the range of `file` is taken now; EAGAIN while another holds a part of it;
// else why it cannot be.
int Lock(int file, off_t start, off_t length) {
  struct flock range = Range(F_WRLCK, start, length);
  while (::fcntl(file, F_OFD_SETLK, &range) != 0) {
    if (errno == EINTR) continue;
    return errno == EACCES ? EAGAIN : errno;
  }
  return 0;
}

void Unlock(int file) {
  struct flock range = Range(F_UNLCK, 0, kWholeFile);
  ::fcntl(file, F_OFD_SETLK, &range);
}

// Whether a holder of another file claims the file's second byte.
bool Claimed(int file) {
  struct flock range = Range(F_WRLCK, kClaimByte, kOneByte);
  return ::fcntl(file, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

// Why the lock could not be taken, `error` being the lock's errno.
std::string LockFailure(const std::string& folder, int error) {
  if (error != ENOLCK) return std::string("не удалось запереть: ") + std::strerror(error);
  return text::Format("не удалось запереть: файловая система папки \"%s\" не поддерживает блокировки, и две загрузки "
                      "могли бы пойти в базу одновременно. Перенесите проект на диск, который их поддерживает, затем "
                      "повторите загрузку",
                      {folder});
}

// How many of a holder's looks a taker settles for when it is told no other way.
constexpr int kSettleLooks = 10;

// Why a holder lost its lock: the file now under the name is one it may not write, or another
// holder settled in it while this one could not look.
const char* const kUnwritableReplacement =
    "заменен файлом, в который этой программе нельзя писать, и вернуть блокировку не удалось";
const char* const kTakenMeanwhile =
    "заменен или удален, пока эта загрузка не могла проверить блокировку (программа была приостановлена), и его уже "
    "заняла другая загрузка";

}  // namespace

TStoreLock::TStoreLock(const std::string& folder, const TStoreWait& wait)
    : folder_(folder),
      path_(folder + kStoreLockName),
      look_(wait.look),
      settle_(wait.settle),
      leaveNothing_(wait.leaveNothing) {
  if (!Open()) return;
  try {
    zemdesk::fs::WaitForLock([this] { return TakeNamed(); },
                             [&folder] {
                               return text::Format("В базу сведений ЕГРН папки \"%s\" сейчас загружает другая "
                                                   "программа: загрузка начнется, когда та закончит.",
                                                   {folder});
                             },
                             wait);
  } catch (...) {
    if (file_ >= 0) ::close(file_);
    throw;
  }
  if (file_ >= 0) keeper_ = std::thread([this] { KeepNamed(); });
}

TStoreLock::~TStoreLock() {
  if (keeper_.joinable()) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    stop_.notify_all();
    keeper_.join();
  }
  if (file_ >= 0 && leaveNothing_ && made_ && NoStore(folder_) && zemdesk::fs::NameLeadsTo(path_, file_)) {
    ::unlink(path_.c_str());
  }
  // Closing the file's last descriptor lets the lock go.
  if (file_ >= 0) ::close(file_);
  if (claim_ >= 0) ::close(claim_);
}

bool TStoreLock::Open() {
  file_ = OpenLockFile(path_, made_);
  if (file_ < 0) {
    const int error = errno;
    // Nothing can be changed without the lock, and what would change says why it cannot.
    if (OtherThanFile(path_).empty() && NothingCanChange(folder_)) return false;
    // A disk without room for the lock file's entry is told as full, naming that file: the store
    // itself is not yet touched.
    if (zemdesk::fs::IsDiskFull(std::error_code(error, std::generic_category()))) {
      throw TFullDisk(folder_, text::Format("не удалось создать файл блокировки \"%s\"", {path_}),
                      "База сведений ЕГРН не изменена.");
    }
    throw LockError(path_, OpenFailure(folder_, path_, error));
  }
  if (!IsLockFile(file_)) {
    ::close(file_);
    file_ = -1;
    throw LockError(path_, NotAFile(folder_, path_));
  }
  return true;
}

bool TStoreLock::TakeNamed() {
  for (;;) {
    // The holder that claimed the file takes it at its next look.
    if (Claimed(file_)) return false;
    const int error = Lock(file_, kHoldByte, kOneByte);
    if (error == EAGAIN) return false;
    if (error != 0) {
      if (!NothingCanChange(folder_)) throw LockError(path_, LockFailure(folder_, error));
      ::close(file_);
      file_ = -1;
      return true;
    }
    if (zemdesk::fs::NameLeadsTo(path_, file_)) {
      // A holder whose own file is gone from the name may not have looked yet since.
      if (settle_) {
        settle_();
      } else {
        std::this_thread::sleep_for(look_ * kSettleLooks);
      }
      // The whole file: a claim made while this taker settled keeps it out.
      if (Lock(file_, kHoldByte, kWholeFile) != 0) {
        Unlock(file_);
        return false;
      }
      if (zemdesk::fs::NameLeadsTo(path_, file_)) return true;
    }
    // Removed or replaced while this taker waited: a later holder locks the file under the name.
    ::close(file_);
    if (!Open()) return true;
  }
}

void TStoreLock::KeepNamed() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_.wait_for(lock, look_, [this] { return stopping_; })) {
    if (!lost_ && !zemdesk::fs::NameLeadsTo(path_, file_)) TakeBack();
  }
}

void TStoreLock::CheckHeld() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!lost_ && file_ >= 0 && !zemdesk::fs::NameLeadsTo(path_, file_)) TakeBack();
  if (!lost_) return;
  throw TStoreLockLost(text::Format("Загрузка в базу сведений ЕГРН папки \"%s\" остановлена: файл блокировки \"%s\" %s. "
                                    "Больше эта загрузка ничего не записывает: файлы, которые она добавляла и "
                                    "загружала, загрузите снова (то, что она успела записать, приведет в порядок "
                                    "следующая загрузка).",
                                    {folder_, path_, lostReason_}));
}

void TStoreLock::NoteLost(const std::string& reason) {
  lostReason_ = reason;
  lost_ = true;
}

void TStoreLock::TakeBack() {
  if (claim_ < 0 || !zemdesk::fs::NameLeadsTo(path_, claim_)) {
    if (claim_ >= 0) ::close(claim_);
    // The file under the name now, made again when it is gone.
    claim_ = OpenLockFile(path_, claimMade_);
    // Another user's file this one may not write: whoever may write it takes it, unseen by this
    // holder, which can never take it back. A file of several names is no lock file, whoever may
    // write it: a taker is refused it by name.
    if (claim_ < 0 && (errno == EACCES || errno == EPERM) && !SeveralNames(path_)) {
      return NoteLost(kUnwritableReplacement);
    }
    // What is no lock file is never locked: a taker is refused it by name, and this holder keeps its
    // own file's lock meanwhile.
    if (claim_ >= 0 && !IsLockFile(claim_)) {
      ::close(claim_);
      claim_ = -1;
    }
    if (claim_ < 0) return;
  }
  if (Lock(claim_, kHoldByte, kWholeFile) == 0) {
    ::close(file_);
    file_ = std::exchange(claim_, -1);
    made_ = claimMade_;
    return;
  }
  // A taker that got in before this look lets it go once it has settled. One that has settled
  // already (this holder was kept from looking for longer than a taker settles: stopped by its
  // user) holds the whole file, the claim's byte among it: it goes on as the holder.
  if (Lock(claim_, kClaimByte, kOneByte) != 0) NoteLost(kTakenMeanwhile);
}

}  // namespace regfeed
