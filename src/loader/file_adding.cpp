#include "loader/file_adding.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "loader/readers.h"
#include "loader/xml_files.h"
#include "platform/text/format.h"
#include "platform/text/plural.h"

namespace regfeed {

std::string FullPath(const std::string& path) {
  return std::filesystem::absolute(path).lexically_normal().string();
}

std::string AddedText(std::int32_t count) {
  return zemdesk::text::Format("%s %d %s.", {zemdesk::text::Plural(count, "Добавлен", "Добавлено", "Добавлено"), count,
                                             zemdesk::text::Plural(count, "файл", "файла", "файлов")});
}

void AddXmlFile(TdmFib& store, const std::string& given, const TPreparePass& prepare) {
  const std::string path = FullPath(given);
  const std::uint16_t kind = DetectXmlType(path);
  if (RequeueXmlFile(store, path, static_cast<std::int16_t>(kind))) return;
  TPrepareData data;
  try {
    if (prepare) {
      prepare(kind, path, data);
    } else {
      PrepareXmlFile(kind, path, store, data);
    }
  } catch (const std::exception& e) {
    // The reader's account (a line of a broken file) means little without the file it is about.
    throw std::runtime_error(zemdesk::text::Format("Файл \"%s\" не добавлен. %s",
                                                   {std::filesystem::path(path).filename().string(), e.what()}));
  }
  AppendXmlFile(store, path, kind, data);
}

std::string AddXmlFiles(TdmFib& store, const std::vector<std::string>& files, const TInitProgress& initProgress,
                        const TUpdateProgress& updateProgress, const std::function<void()>& added,
                        const TPreparePass& prepare) {
  const auto count = static_cast<std::int32_t>(files.size());
  initProgress("\r\nДобавление xml-файлов...", count);
  std::string failure;
  std::int32_t done = 0;
  try {
    for (const std::string& path : files) {
      AddXmlFile(store, path, prepare);
      ++done;
      updateProgress("", false, -1);
    }
  } catch (const TStoreLockLost&) {
    // The upload writes and tells nothing more: not even the closing line.
    throw;
  } catch (const std::exception& e) {
    // The remaining files are not added; the closing line is still written.
    failure = e.what();
  }
  added();
  updateProgress(AddedText(done), true, -1);
  return failure;
}

}  // namespace regfeed
