#include "host/project.h"

#include <filesystem>
#include <stdexcept>

#include "engine/files.h"
#include "engine/lexer.h"
#include "engine/table_set.h"

namespace gisdesk {

std::vector<std::string> OpenProjectTables(gis::TEngine& engine, const std::string& folder,
                                           const std::vector<std::string>& names) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) throw std::runtime_error("there is no project folder " + folder);
  std::vector<std::string> files;
  if (names.empty()) {
    try {
      files = gis::FolderTables(folder, ".TAB");
    } catch (const std::filesystem::filesystem_error& e) {
      throw std::runtime_error("cannot read the project folder " + folder + ": " + e.code().message());
    }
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
