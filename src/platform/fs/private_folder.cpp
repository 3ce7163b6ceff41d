#include "platform/fs/private_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace zemdesk::fs {

namespace stdfs = std::filesystem;

TPrivateFolder::TPrivateFolder(std::string_view prefix) {
  std::string pattern = (stdfs::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) {
    throw std::runtime_error(std::string("Не удалось создать временную папку: ") + std::strerror(errno));
  }
  path_ = stdfs::absolute(pattern).string() + "/";
}

TPrivateFolder::~TPrivateFolder() {
  std::error_code ec;
  stdfs::remove_all(path_, ec);
}

}  // namespace zemdesk::fs
