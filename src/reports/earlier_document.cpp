#include "reports/earlier_document.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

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

}  // namespace

std::string SetEarlierDocumentAside(std::string_view path) {
  const std::filesystem::path native(fs::NativePath(path));
  struct stat standing {};
  if (::lstat(native.c_str(), &standing) != 0) return {};
  // A folder is no document: it stays where the user put it.
  if (S_ISDIR(standing.st_mode)) RefuseRename(path, EISDIR);
  for (int number = 1;; ++number) {
    const std::string aside = EarlierName(native, number);
    // A rename that never replaces needs no right over the file itself, so a colleague's document
    // in a shared folder is set aside as well as the user's own.
    try {
      if (fs::RenameToFree(native.string(), aside)) return aside;
    } catch (const std::system_error& e) {
      RefuseRename(path, e.code().value());
    }
  }
}

}  // namespace zemdesk::reports
