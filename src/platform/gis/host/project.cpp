#include "host/project.h"

#include <algorithm>
#include <filesystem>

#include "engine/files.h"
#include "engine/lexer.h"
#include "platform/text/unicode.h"

namespace gisdesk {

std::vector<std::string> OpenProjectTables(gis::TEngine& engine, const std::string& folder,
                                           const std::vector<std::string>& names) {
  std::vector<std::string> files;
  if (names.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (zemdesk::text::SameText(entry.path().extension().string(), ".TAB")) files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
  } else {
    for (const std::string& n : names) files.push_back(gis::TablePath(folder + "/" + n + ".TAB"));
  }
  std::vector<std::string> opened;
  for (const std::string& f : files) {
    const std::string name = gis::TableNameOfPath(f);
    engine.Do("Open Table " + gis::QuoteText(f) + " As " + gis::QuoteText(name));
    opened.push_back(name);
  }
  return opened;
}

}  // namespace gisdesk
