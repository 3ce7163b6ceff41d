#include "reports/earlier_document.h"

#include <unistd.h>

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
  std::error_code ec;
  if (!std::filesystem::is_symlink(native, ec) && !std::filesystem::exists(native, ec)) return {};
  for (int number = 1;; ++number) {
    const std::string aside = EarlierName(native, number);
    // A hard link fails on a name that is taken, so no earlier document is renamed over.
    if (::link(native.c_str(), aside.c_str()) == 0) {
      if (::unlink(native.c_str()) == 0) return aside;
      const int error = errno;
      ::unlink(aside.c_str());
      RefuseRename(path, error);
    }
    if (errno != EEXIST) RefuseRename(path, errno);
  }
}

}  // namespace zemdesk::reports
