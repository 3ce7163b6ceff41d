#include "loader/store_template.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "loader/store_names.h"
#include "platform/fs/paths.h"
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
  if (dbName == kStoreName) {
    if (stdfs::exists(dbPath + kStoreName, error)) return;
    throw std::runtime_error(text::Format(
        "Не найдена база сведений ЕГРН \"%s\". Новую базу начинает загрузка через базу проекта (%s или %s).",
        {dbPath + kStoreName, "Проект.mdb", "Квадра.mdb"}));
  }
  const std::string pattern = appPath + kTemplateName;
  if (!std::ifstream(pattern, std::ios::binary)) {
    throw std::runtime_error(text::Format("Не удалось прочитать шаблон базы сведений ЕГРН \"%s\": %s. Переустановите программу.",
                                          {pattern, std::string(std::strerror(errno))}));
  }
  // The template reaches the store's name only whole: a start cut short leaves the earlier store
  // in place, and a program still reading that store keeps reading it.
  try {
    zemdesk::fs::ReplaceFile(dbPath + kStoreName, [&pattern](const std::string& part) {
      std::error_code copyError;
      if (!stdfs::copy_file(pattern, part, copyError)) throw std::system_error(copyError);
    });
  } catch (const std::system_error& e) {
    throw NoFreshStart(dbPath, e.code());
  }
}

}  // namespace regfeed
