#include "loader/store_template.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/text/format.h"

namespace regfeed {

namespace text = zemdesk::text;

namespace {

const char* const kStoreName = "EGRN.fdb";
const char* const kTemplateName = "EGRN_Template.fdb";

}  // namespace

void PrepareStoreFile(const std::string& appPath, const std::string& dbPath, const std::string& dbName) {
  namespace stdfs = std::filesystem;
  std::error_code error;
  if (!stdfs::is_directory(dbPath, error)) {
    throw std::runtime_error(text::Format("Не найдена папка проекта \"%s\".", {dbPath}));
  }
  if (dbName == kStoreName) return;
  const std::string pattern = appPath + kTemplateName;
  if (!std::ifstream(pattern, std::ios::binary)) {
    throw std::runtime_error(text::Format("Не удалось прочитать шаблон базы сведений ЕГРН \"%s\": %s. Переустановите программу.",
                                          {pattern, std::string(std::strerror(errno))}));
  }
  if (!stdfs::copy_file(pattern, dbPath + kStoreName, stdfs::copy_options::overwrite_existing, error)) {
    throw std::runtime_error(text::Format(
        "В папке проекта \"%s\" не удалось начать новую базу сведений ЕГРН: %s. Проверьте право записи в эту папку.",
        {dbPath, error.message()}));
  }
}

}  // namespace regfeed
