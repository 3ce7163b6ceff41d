#include "loader/store_names.h"

#include <filesystem>
#include <stdexcept>

#include "platform/firebird/engine_guard.h"
#include "platform/text/format.h"

namespace regfeed {

namespace stdfs = std::filesystem;

bool IsProjectDatabase(const std::string& name) { return name == "Проект.mdb" || name == "Квадра.mdb"; }

std::string OtherThanFile(const std::string& path) {
  std::error_code error;
  switch (stdfs::symlink_status(path, error).type()) {
    case stdfs::file_type::regular:
    case stdfs::file_type::not_found:
    case stdfs::file_type::none:
      return {};
    case stdfs::file_type::directory: return "папка";
    case stdfs::file_type::symlink: return "символическая ссылка";
    case stdfs::file_type::fifo: return "именованный канал";
    default: return "особый файл";
  }
}

void RefuseOtherThanFile(const std::string& folder, const std::string& name) {
  const std::string kind = OtherThanFile(folder + name);
  if (kind.empty()) return;
  throw std::runtime_error(zemdesk::text::Format(
      "В папке проекта \"%s\" под именем \"%s\" лежит %s, а не файл базы сведений ЕГРН. Освободите это имя, затем "
      "повторите загрузку.",
      {folder, name, kind}));
}

void RefuseOpenStore(const std::string& store, const std::string& step) {
  const std::string holder = zemdesk::firebird::OpenedBy(store);
  if (holder.empty()) return;
  throw std::runtime_error(zemdesk::text::Format(
      "База сведений ЕГРН \"%s\" открыта %s, а %s: та программа осталась бы с файлом, которого больше нет в папке "
      "проекта, и все, что она в него пишет, пропало бы. Закройте базу в той программе, затем повторите загрузку.",
      {store, holder, step}));
}

}  // namespace regfeed
