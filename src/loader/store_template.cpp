#include "loader/store_template.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "loader/store_names.h"
#include "platform/text/format.h"

namespace regfeed {

namespace text = zemdesk::text;
namespace stdfs = std::filesystem;

namespace {

const char* const kTemplateName = "EGRN_Template.fdb";

}  // namespace

std::runtime_error NoFreshStart(const std::string& dbPath, const std::error_code& error) {
  return std::runtime_error(text::Format(
      "В папке проекта \"%s\" не удалось начать новую базу сведений ЕГРН: %s. Проверьте право записи в эту папку.",
      {dbPath, error.message()}));
}

void PrepareStoreFile(const std::string& appPath, const std::string& dbPath, const std::string& dbName) {
  std::error_code error;
  if (!stdfs::is_directory(dbPath, error)) {
    throw std::runtime_error(text::Format("Не найдена папка проекта \"%s\".", {dbPath}));
  }
  RefuseOtherThanFile(dbPath, kStoreName);
  if (dbName == kStoreName) return;
  const std::string pattern = appPath + kTemplateName;
  if (!std::ifstream(pattern, std::ios::binary)) {
    throw std::runtime_error(text::Format("Не удалось прочитать шаблон базы сведений ЕГРН \"%s\": %s. Переустановите программу.",
                                          {pattern, std::string(std::strerror(errno))}));
  }
  if (!stdfs::copy_file(pattern, dbPath + kStoreName, stdfs::copy_options::overwrite_existing, error)) {
    throw NoFreshStart(dbPath, error);
  }
}

}  // namespace regfeed
