#include "support/program_copy.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "platform/db/connection.h"
#include "support/command.h"

namespace zdtest {

std::string MakeProgramCopy(const std::string& folder) {
  namespace fsys = std::filesystem;
  const std::string built = std::string(ZEMDESK_BINARY_DIR) + "/program";
  fsys::create_directories(folder);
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
  AddSampleRegionAddresses(folder);
  return folder;
}

void OwnSubfolder(const std::string& folder, const std::string& name) {
  namespace fsys = std::filesystem;
  const fsys::path linked = fsys::path(folder) / name;
  fsys::remove(linked);
  fsys::copy(std::string(ZEMDESK_BINARY_DIR) + "/program/" + name, linked, fsys::copy_options::recursive);
}

void AddSampleRegionAddresses(const std::string& folder) {
  std::filesystem::create_directories(folder + "/КЛАДР");
  std::filesystem::copy_file(std::string(ZEMDESK_BINARY_DIR) + "/fixtures/db/ФИАС_26.mdb",
                             folder + "/КЛАДР/ФИАС_26.mdb");
  zemdesk::db::TConnection("Data Source=" + folder + "/Справочники.mdb")
      .Execute("Update dRegionsRF Set Id_Fias = '2601', Updated = '2024-02-01' Where ID = '26'");
}

std::string UnprivilegedGisdesk(const std::string& folder) {
  namespace fsys = std::filesystem;
  fsys::permissions(folder, fsys::perms::all, fsys::perm_options::add);
  const std::string program = MakeProgramCopy(folder + "/program");
  fsys::copy_file(std::string(ZEMDESK_BINARY_DIR) + "/gisdesk", folder + "/gisdesk");
  // Qt's runtime folder must be its user's own, or Qt says so.
  const std::string runtime = folder + "/runtime";
  fsys::create_directories(runtime);
  fsys::permissions(runtime, fsys::perms::owner_all);
  const bool root = ::geteuid() == 0;
  if (root && ::chown(runtime.c_str(), 65534, 65534) != 0) throw std::runtime_error("cannot hand over " + runtime);
  return "env ZEMDESK_OPEN_COMMAND=true QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + ShellQuote(runtime) + " " +
         (root ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "") + ShellQuote(folder + "/gisdesk") +
         " --program " + ShellQuote(program) + " ";
}

}  // namespace zdtest
