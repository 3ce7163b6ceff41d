#include "host/project.h"

#include "engine/files.h"
#include "engine/lexer.h"
#include "engine/table_set.h"

namespace gisdesk {

std::vector<std::string> OpenProjectTables(gis::TEngine& engine, const std::string& folder,
                                           const std::vector<std::string>& names) {
  std::vector<std::string> files;
  if (names.empty()) {
    files = gis::FolderTables(folder, ".TAB");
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
