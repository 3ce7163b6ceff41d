#include "support/program_copy.h"

#include <filesystem>

#include "platform/db/connection.h"

namespace zdtest {

std::string MakeProgramCopy(const std::string& folder) {
  namespace fsys = std::filesystem;
  const std::string built = std::string(ZEMDESK_BINARY_DIR) + "/program";
  fsys::create_directories(folder + "/КЛАДР");
  for (const auto& entry : fsys::directory_iterator(built)) {
    // Logs of other runs stay behind: the run writes its own.
    if (entry.path().filename().string().rfind("log_", 0) == 0) continue;
    const fsys::path target = fsys::path(folder) / entry.path().filename();
    if (entry.path().extension() == ".mdb") {
      fsys::copy_file(entry.path(), target);
    } else {
      fsys::create_symlink(entry.path(), target);
    }
  }
  fsys::copy_file(std::string(ZEMDESK_BINARY_DIR) + "/fixtures/db/ФИАС_26.mdb", folder + "/КЛАДР/ФИАС_26.mdb");
  zemdesk::db::TConnection("Data Source=" + folder + "/Справочники.mdb")
      .Execute("Update dRegionsRF Set Id_Fias = '2601', Updated = '2024-02-01' Where ID = '26'");
  return folder;
}

}  // namespace zdtest
