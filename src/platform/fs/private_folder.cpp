#include "platform/fs/private_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zemdesk::fs {

namespace stdfs = std::filesystem;

namespace {

// mkdtemp makes the folder with mode 0700 under a name no one can foresee.
std::string MakeFolder(const stdfs::path& base, std::string_view prefix) {
  std::string pattern = (base / (std::string(prefix) + "XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) {
    // The user is told the folder to mend, as TMPDIR names it.
    throw std::runtime_error("Не удалось создать временную папку в \"" + base.string() + "\": " + std::strerror(errno) +
                             ". Укажите в TMPDIR папку, доступную для записи.");
  }
  return stdfs::absolute(pattern).string() + "/";
}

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

class TProcessFolders {
 public:
  ~TProcessFolders() {
    // A process forked from this one ends with a copy of this list: it removes only its own.
    for (const auto& [pid, folder] : made_) {
      if (pid == ::getpid()) RemoveOurs(folder);
    }
  }

  std::string Current() {
    const std::lock_guard<std::mutex> guard(lock_);
    const stdfs::path base = SystemTempFolder();
    if (base == base_ && pid_ == ::getpid() && StillOurs(path_)) return path_;
    path_ = MakeFolder(base, "zemdesk_");
    base_ = base;
    pid_ = ::getpid();
    made_.emplace_back(pid_, path_);
    return path_;
  }

 private:
  std::mutex lock_;
  stdfs::path base_;
  std::string path_;
  pid_t pid_ = 0;
  std::vector<std::pair<pid_t, std::string>> made_;
};

}  // namespace

TPrivateFolder::TPrivateFolder(std::string_view prefix) : path_(MakeFolder(SystemTempFolder(), prefix)) {}

TPrivateFolder::~TPrivateFolder() { RemoveOurs(path_); }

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
