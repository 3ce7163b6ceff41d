// Every export that writes the project's parcels, run as a GIS script runs it, over a sample whose
// parcel is drawn so that a file would lose or misstate it: the export refuses before it writes,
// tells the parcel and the true cause in one box, never claims success, and leaves no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "package_gisdesk.h"
#include "support/command.h"
#include "support/misdrawn_parcels.h"
#include "support/temp_folder.h"

namespace zdtest {
namespace {

namespace stdfs = std::filesystem;

// How many "Ошибка" boxes gisdesk printed (each begins a line).
int ErrorBoxes(const std::string& out) {
  int boxes = out.starts_with("[Ошибка]") ? 1 : 0;
  for (size_t at = out.find("\n[Ошибка]"); at != std::string::npos; at = out.find("\n[Ошибка]", at + 1)) ++boxes;
  return boxes;
}

bool HoldsAFile(const std::string& folder) {
  std::error_code none;
  for (const auto& entry : stdfs::recursive_directory_iterator(folder, none)) {
    if (entry.is_regular_file()) return true;
  }
  return false;
}

TEST(MisdrawnParcelsGisdesk, EveryExportOfParcelsRefusesAMisdrawnParcelBeforeItWrites) {
  const struct {
    const char* name;
    const char* call;
    const char* options;
  } exports[] = {
      {"boundary plan", "MPXmlDialog", "cbSign=0;cbZip=0"},
      {"land-survey project", "ProjectXmlDialog", "cbPMMethod=0;cbSign=0;cbZip=0"},
      {"scheme of parcels on the cadastral plan", "SchemeKPTXmlDialog", "cbSign=0"},
  };
  TTempFolder work;
  int n = 0;
  for (const TMisdrawnParcel& cause : MisdrawnParcels()) {
    SCOPED_TRACE(cause.name);
    const std::string project = work / ("quarter_" + std::to_string(++n));
    stdfs::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project, stdfs::copy_options::recursive);
    for (const auto& e : exports) {
      SCOPED_TRACE(e.name);
      const std::string package = work / ("package_" + std::to_string(n) + "_" + e.call);
      const TCommandRun run =
          RunCommand("env ZEMDESK_OPEN_COMMAND=true timeout 600 " + std::string(ZEMDESK_BINARY_DIR) +
                     "/gisdesk --program " + ShellQuote(ZEMDESK_PROGRAM_DIR) + " --project " + ShellQuote(project) +
                     cause.statements + " --answer " + ShellQuote(std::string("ok:") + e.options) + " --answer " +
                     ShellQuote("ok:fileNameEdit=" + package) + " " + e.call + " 2>&1");
      const std::string& out = run.output;
      EXPECT_EQ(run.exitCode, 3) << out;
      EXPECT_EQ(ErrorBoxes(out), 1) << out;
      EXPECT_TRUE(Has(out, cause.told)) << out;
      EXPECT_TRUE(Has(out, "выгрузите файл снова.")) << out;
      EXPECT_FALSE(Has(out, "успешно")) << out;
      EXPECT_FALSE(HoldsAFile(package)) << out;
    }
  }
}

}  // namespace
}  // namespace zdtest
