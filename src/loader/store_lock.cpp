#include "loader/store_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "loader/store_names.h"
#include "platform/text/format.h"

namespace regfeed {

namespace text = zemdesk::text;

namespace {

std::runtime_error LockError(const std::string& path, const std::string& reason) {
  return std::runtime_error(
      text::Format("Не удалось занять базу сведений ЕГРН для загрузки: файл \"%s\" %s.", {path, reason}));
}

// "- папка, а не файл", ...: the lock file's name holding no file.
std::string NotAFile(const std::string& path) {
  const std::string kind = OtherThanFile(path);
  return "- " + (kind.empty() ? std::string("особый файл") : kind) + ", а не файл";
}

// Why the lock file could not be opened, `error` being the open's errno.
std::string OpenFailure(const std::string& path, int error) {
  if (!OtherThanFile(path).empty()) return NotAFile(path);
  struct stat status {};
  if ((error == EACCES || error == EPERM) && ::lstat(path.c_str(), &status) != 0) {
    return "нельзя создать: в папку проекта нет права записи. Разрешите запись в нее всем, кто загружает в базу, затем "
           "повторите загрузку";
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

// The lock file opened for writing, made when there is none; -1 with errno when it cannot be.
int OpenLockFile(const std::string& path) {
  for (;;) {
    // Never followed nor waited on: a link, a folder or a pipe under the name is someone else's.
    const int file = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file >= 0 || errno != ENOENT) return file;
    const int made = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (made >= 0) {
      // Writable by every user of the folder, whatever this one's umask. A file system without
      // permissions (a FAT disk, a Windows share) refuses and gives every user the same.
      ::fchmod(made, 0666);
      return made;
    }
    // Made by another program meanwhile: opened as it is.
    if (errno != EEXIST) return -1;
  }
}

// Whether the lock is taken now; false while another holds it.
bool TryLock(int file, const std::string& path) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  while (::fcntl(file, F_OFD_SETLK, &lock) != 0) {
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EACCES) return false;
    throw LockError(path, std::string("не удалось запереть: ") + std::strerror(errno));
  }
  return true;
}

}  // namespace

TStoreLock::TStoreLock(const std::string& folder, const TStoreWait& wait) {
  const std::string path = folder + kStoreLockName;
  file_ = OpenLockFile(path);
  if (file_ < 0) {
    const int error = errno;
    // Nothing can be changed without the lock, and what would change says why it cannot.
    if (OtherThanFile(path).empty() && NothingCanChange(folder)) return;
    throw LockError(path, OpenFailure(path, error));
  }
  struct stat status {};
  if (::fstat(file_, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(file_);
    throw LockError(path, NotAFile(path));
  }
  try {
    zemdesk::fs::WaitForLock([this, &path] { return TryLock(file_, path); },
                             [&folder] {
                               return text::Format("В базу сведений ЕГРН папки \"%s\" сейчас загружает другая "
                                                   "программа: загрузка начнется, когда та закончит.",
                                                   {folder});
                             },
                             wait);
  } catch (...) {
    ::close(file_);
    throw;
  }
}

TStoreLock::~TStoreLock() {
  // Closing the file's last descriptor lets the lock go.
  if (file_ >= 0) ::close(file_);
}

}  // namespace regfeed
