#include "loader/store_template.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/text/format.h"

namespace regfeed {

namespace text = zemdesk::text;

namespace {

const char* const kStoreName = "EGRN.fdb";
const char* const kTemplateName = "EGRN_Template.fdb";
const char* const kPreviousName = "EGRN.fdb.прежняя";

namespace stdfs = std::filesystem;

std::runtime_error NoFreshStart(const std::string& dbPath, const std::error_code& error) {
  return std::runtime_error(text::Format(
      "В папке проекта \"%s\" не удалось начать новую базу сведений ЕГРН: %s. Проверьте право записи в эту папку.",
      {dbPath, error.message()}));
}

// Moves the store of the folder aside when there is one; the path it went to, or empty.
std::string KeepPreviousStore(const std::string& dbPath) {
  const std::string previous = dbPath + kPreviousName;
  std::error_code error;
  if (stdfs::symlink_status(previous, error).type() != stdfs::file_type::not_found) {
    throw std::runtime_error(text::Format(
        "В папке проекта \"%s\" лежит \"%s\" - прежняя база сведений ЕГРН, оставленная прерванной загрузкой. "
        "Верните ее на место под именем \"%s\" или удалите, затем повторите загрузку.",
        {dbPath, kPreviousName, kStoreName}));
  }
  if (stdfs::symlink_status(dbPath + kStoreName, error).type() == stdfs::file_type::not_found) return {};
  stdfs::rename(dbPath + kStoreName, previous, error);
  if (error) throw NoFreshStart(dbPath, error);
  return previous;
}

}  // namespace

std::string PrepareStoreFile(const std::string& appPath, const std::string& dbPath, const std::string& dbName,
                             bool keepPrevious) {
  std::error_code error;
  if (!stdfs::is_directory(dbPath, error)) {
    throw std::runtime_error(text::Format("Не найдена папка проекта \"%s\".", {dbPath}));
  }
  if (dbName == kStoreName) return {};
  const std::string pattern = appPath + kTemplateName;
  if (!std::ifstream(pattern, std::ios::binary)) {
    throw std::runtime_error(text::Format("Не удалось прочитать шаблон базы сведений ЕГРН \"%s\": %s. Переустановите программу.",
                                          {pattern, std::string(std::strerror(errno))}));
  }
  const std::string previous = keepPrevious ? KeepPreviousStore(dbPath) : std::string();
  if (!stdfs::copy_file(pattern, dbPath + kStoreName, stdfs::copy_options::overwrite_existing, error)) {
    if (!previous.empty()) {
      std::error_code ignored;
      stdfs::rename(previous, dbPath + kStoreName, ignored);
    }
    throw NoFreshStart(dbPath, error);
  }
  return previous;
}

}  // namespace regfeed
