#include "loader/file_adding.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>

#include "loader/file_refusal.h"
#include "loader/readers.h"
#include "loader/xml_files.h"
#include "platform/process/stop_signals.h"
#include "platform/text/format.h"
#include "platform/text/plural.h"

namespace regfeed {

std::string FullPath(const std::string& path) {
  return std::filesystem::absolute(path).lexically_normal().string();
}

std::string AddedText(std::int32_t added, std::int32_t refused) {
  const std::string text = zemdesk::text::Format(
      "%s %d %s", {zemdesk::text::Plural(added, "Добавлен", "Добавлено", "Добавлено"), added,
                   zemdesk::text::Plural(added, "файл", "файла", "файлов")});
  if (refused == 0) return text + ".";
  return zemdesk::text::Format("%s, не %s %d.",
                               {text, zemdesk::text::Plural(refused, "добавлен", "добавлено", "добавлено"), refused});
}

namespace {

// "Не добавлен файл: "a.xml"." or "Не добавлены файлы: "a.xml", "b.xml".": the files, by their
// names, that an adding the store's failure ended did not add.
std::string NotAddedText(const std::vector<std::string>& files) {
  std::string names;
  for (const std::string& file : files) {
    names += (names.empty() ? "\"" : ", \"") + std::filesystem::path(file).filename().string() + "\"";
  }
  const auto count = static_cast<std::int32_t>(files.size());
  return zemdesk::text::Format("%s %s: %s.",
                               {zemdesk::text::Plural(count, "Не добавлен", "Не добавлены", "Не добавлены"),
                                zemdesk::text::Plural(count, "файл", "файлы", "файлы"), names});
}

}  // namespace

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
  } catch (const zemdesk::process::TStopAsked&) {
    throw;
  } catch (const std::exception& e) {
    // The reader's account (a line of a broken file) means little without the file it is about.
    throw TFileRefused(zemdesk::text::Format("Файл \"%s\" не добавлен. %s",
                                             {std::filesystem::path(path).filename().string(), e.what()}));
  }
  AppendXmlFile(store, path, kind, data);
}

std::vector<std::string> AddXmlFiles(TdmFib& store, const std::vector<std::string>& files,
                                     const TInitProgress& initProgress, const TUpdateProgress& updateProgress,
                                     const std::function<void()>& added, const TPreparePass& prepare) {
  initProgress("\r\nДобавление xml-файлов...", static_cast<std::int32_t>(files.size()));
  std::vector<std::string> messages;
  std::int32_t done = 0;
  std::int32_t refused = 0;
  size_t next = 0;
  try {
    for (; next < files.size(); ++next) {
      try {
        AddXmlFile(store, files[next], prepare);
        ++done;
      } catch (const TFileRefused& e) {
        messages.emplace_back(e.what());
        ++refused;
      }
      updateProgress("", false, -1);
    }
  } catch (const TStoreLockLost&) {
    // The upload writes and tells nothing more: not even the closing line.
    throw;
  } catch (const zemdesk::process::TStopAsked&) {
    // No failure of the store: the program tells the stop once as it ends.
    throw;
  } catch (const std::exception& e) {
    // The store failed: the remaining files are not added, and named; the closing line is still
    // written.
    const std::vector<std::string> left(files.begin() + static_cast<std::ptrdiff_t>(next), files.end());
    messages.emplace_back(std::string(e.what()) + " " + NotAddedText(left));
  }
  added();
  updateProgress(AddedText(done, refused), true, -1);
  return messages;
}

}  // namespace regfeed
