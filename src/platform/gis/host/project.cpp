#include "host/project.h"

#include <filesystem>
#include <stdexcept>

#include "engine/errors.h"
#include "engine/files.h"
#include "engine/lexer.h"
#include "engine/table_set.h"

namespace gisdesk {

namespace {

// The tables the run names, or every table of the folder.
std::vector<std::string> ProjectTableFiles(const std::string& folder, const std::vector<std::string>& names) {
  std::vector<std::string> files;
  if (!names.empty()) {
    for (const std::string& n : names) files.push_back(gis::TablePath(folder + "/" + n + ".TAB"));
    return files;
  }
  try {
    return gis::FolderTables(folder, ".TAB");
  } catch (const std::filesystem::filesystem_error& e) {
    throw std::runtime_error("cannot read the project folder " + folder + ": " + e.code().message());
  }
}

}  // namespace

std::vector<TProjectTable> OpenProjectTables(gis::TEngine& engine, const std::string& folder,
                                             const std::vector<std::string>& names) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) throw std::runtime_error("there is no project folder " + folder);
  std::vector<TProjectTable> opened;
  for (const std::string& f : ProjectTableFiles(folder, names)) {
    const std::string name = gis::TableNameOfPath(f);
    try {
      engine.Do("Open Table " + gis::QuoteText(f) + " As " + gis::QuoteText(name));
    } catch (const gis::TGisError& e) {
      // A table the run names is one it needs; any other table of the folder may be the user's
      // own, which no export reads: it is left out.
      if (!names.empty()) throw;
      const std::string why = e.what();
      opened.push_back({name, why.substr(0, why.find('\n'))});
      continue;
    }
    opened.push_back({name, ""});
  }
  return opened;
}

}  // namespace gisdesk
