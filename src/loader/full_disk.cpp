#include "loader/full_disk.h"

#include <cerrno>
#include <cstring>

#include "platform/text/format.h"

namespace regfeed {

bool TellsFullDisk(const std::string& failure) {
  // Every layer quotes the system's own reason; the embedded database says it in its own words.
  for (const char* reason : {static_cast<const char*>(std::strerror(ENOSPC)), static_cast<const char*>(std::strerror(EDQUOT)), "database or disk is full"}) {
    if (failure.find(reason) != std::string::npos) return true;
  }
  return false;
}

TFullDisk::TFullDisk(const std::string& folder, const std::string& step, const std::string& kept)
    : std::runtime_error(zemdesk::text::Format(
          "В папке проекта \"%s\" %s: на диске не хватило места.%s Освободите место на диске, затем повторите загрузку.",
          {folder, step, kept.empty() ? std::string() : " " + kept})) {}

void WriteOrTellFullDisk(const std::string& folder, const std::string& step, const std::string& kept,
                         const std::function<void()>& write) {
  try {
    write();
  } catch (const std::exception& e) {
    if (!TellsFullDisk(e.what())) throw;
    throw TFullDisk(folder, step, kept);
  }
}

}  // namespace regfeed
