#include "loader/store_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "platform/text/format.h"

namespace regfeed {

namespace text = zemdesk::text;

namespace {

const char* const kLockName = "EGRN.fdb.lock";

std::runtime_error LockError(const std::string& path, const std::string& reason) {
  return std::runtime_error(
      text::Format("Не удалось занять базу сведений ЕГРН для загрузки: файл \"%s\" %s.", {path, reason}));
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
  const std::string path = folder + kLockName;
  // Never followed nor waited on: a link, a folder or a pipe under the name is someone else's.
  file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (file_ < 0) {
    // A missing folder, or one this program may not write, gets no lock: the step that would
    // change it says why it cannot.
    if (errno == ENOENT || errno == EACCES || errno == EROFS || errno == EPERM) return;
    throw LockError(path, errno == ELOOP ? std::string("- ссылка, а не файл") : std::string("не открыт: ") + std::strerror(errno));
  }
  struct stat status {};
  if (::fstat(file_, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(file_);
    throw LockError(path, "- не обычный файл");
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    bool told = false;
    while (!TryLock(file_, path)) {
      if (!told && std::chrono::steady_clock::now() - start >= wait.tellAfter) {
        told = true;
        if (wait.tell) {
          wait.tell(text::Format("В базу сведений ЕГРН папки \"%s\" сейчас загружает другая программа: загрузка "
                                 "начнется, когда та закончит.",
                                 {folder}));
        }
      }
      if (wait.pause) {
        wait.pause();
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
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
