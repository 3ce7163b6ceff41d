#include "reports/earlier_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/fs/paths.h"
#include "platform/text/format.h"

namespace zemdesk::reports {

namespace {

std::string EarlierName(const std::filesystem::path& path, int number) {
  const std::string mark = number == 1 ? " (прежний)" : text::Format(" (прежний %d)", {number});
  return (path.parent_path() / (path.stem().string() + mark + path.extension().string())).string();
}

[[noreturn]] void RefuseRename(std::string_view path, int error) {
  throw std::runtime_error(text::Format("Файл \"%s\" не переименован: %s", {std::string(path), std::strerror(error)}));
}

// Renames `from` to `to` unless something stands at `to`: 0 when renamed, EEXIST when the name is
// taken, or the system's error.
int RenameToFreeName(const char* from, const char* to) {
  // The system's own rename that never replaces: it needs no right over the file itself, so a
  // colleague's document in a shared folder is set aside as well as the user's own.
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
  // A file system without it: a hard link fails on a taken name as well.
  if (::link(from, to) == 0) {
    if (::unlink(from) == 0) return 0;
    const int error = errno;
    ::unlink(to);
    return error;
  }
  if (errno == EEXIST) return EEXIST;
  // Neither (no hard links there, or another user's file the system will not link): the name is
  // looked at just before the rename. Only a program that makes that very name in between could
  // lose its file, and the names set aside are made by no one else.
  struct stat taken {};
  if (::lstat(to, &taken) == 0) return EEXIST;
  return std::rename(from, to) == 0 ? 0 : errno;
}

}  // namespace

std::string SetEarlierDocumentAside(std::string_view path) {
  const std::filesystem::path native(fs::NativePath(path));
  struct stat standing {};
  if (::lstat(native.c_str(), &standing) != 0) return {};
  // A folder is no document: it stays where the user put it.
  if (S_ISDIR(standing.st_mode)) RefuseRename(path, EISDIR);
  for (int number = 1;; ++number) {
    const std::string aside = EarlierName(native, number);
    const int error = RenameToFreeName(native.c_str(), aside.c_str());
    if (error == 0) return aside;
    if (error != EEXIST) RefuseRename(path, error);
  }
}

}  // namespace zemdesk::reports
