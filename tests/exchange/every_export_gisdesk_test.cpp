// Every exchange export of the system on the sample project as it is shipped, run as a GIS script
// runs it (gisdesk with its answers) with the program folder the build makes: each ends without a
// failed check, and the file it writes passes the schema the program folder holds for it, which
// is the register's own (the boundary plan's version 09: the project's stand-in, which holds the
// rules of the register's version 08 wherever the element paths agree).
// The file is checked by xmllint, a validator other than the one the exports use.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "package_gisdesk.h"
#include "platform/db/db.h"
#include "support/command.h"
#include "support/sample_plan.h"
#include "support/scheme_scans.h"
#include "support/temp_folder.h"

namespace zdtest {
namespace {

namespace stdfs = std::filesystem;

struct TExportCase {
  const char* name;
  std::vector<std::string> setup;  // statements on the project database before the export
  const char* call;     // the export
  const char* options;  // the dialog's answer after "ok:"
  const char* done;     // the box that ends a successful export
  const char* prefix;   // the written file's name before its GUID
  const char* schema;   // in the program folder
  std::vector<std::string> statements = {};  // GIS statements run before the export, not saved
};

constexpr const char* kEntryBoundaries =
    "Схемы/interact_entry_boundaries_v02/interact_entry_boundaries/interact_entry_boundaries_v02.xsd";
constexpr const char* kMapPlan02 = "Схемы/interact_map_plan_v02/interact_map_plan/interact_map_plan_v02.xsd";
constexpr const char* kMapPlan01 = "Схемы/interact_map_plan_v01_R04/interact_map_plan/interact_map_plan_v01.xsd";
constexpr const char* kBoundaryPlan = "Схемы/MP_v09_R04/MP_v09.xsd";
constexpr const char* kSchemeParcels = "Схемы/SchemaParcels_v02/SchemaParcels.xsd";

constexpr const char* kPackageDone = "[Информация] Экспорт успешно завершен.";

// The boundary plan of each kind the sample holds parcels for.
#define BOUNDARY_PLAN(kind, what)                                                                                \
  {"boundary plan: " what, {"Update Титульный Set Способ_образования = " #kind}, "MPXmlDialog", "cbSign=0;cbZip=0", \
   kPackageDone, "GKUZU_", kBoundaryPlan}

// The sample's object made the boundary between subjects of the federation: the map-plan file
// then names the neighbouring subjects and the cadastral districts, and describes the passages
// of the boundary between its points.
const std::vector<std::string> kSubjectBoundary = {
    "Insert Into Список_Субъектов_картаплан (SRF) Values ('61'), ('23')",
    "Insert Into Список_Округов_картаплан (Region) Values ('26'), ('25')",
    "Insert Into Прохождения (Nn, Точка1, Точка2, Прохождение) Values (1, '1', '10', 'по меже'), "
    "(2, '4', '6', 'по забору')",
    "Update Титульный_картаплан Set BoundaryType = 2"};

const TExportCase kExports[] = {
    {"land-survey project, approval branch", {}, "ProjectXmlDialog", "cbPMMethod=0;cbSign=0;cbZip=0", kPackageDone,
     "interact_entry_boundaries_", kEntryBoundaries},
    {"land-survey project, change branch", {}, "ProjectXmlDialog", "cbPMMethod=1;edPMNo=26:05-17.1;cbSign=0;cbZip=0",
     kPackageDone, "interact_entry_boundaries_", kEntryBoundaries},
    {"map-plan of a zone", {}, "KPXmlDialog", "cbSign=0;cbZip=0", kPackageDone, "interact_entry_boundaries_",
     kEntryBoundaries},
    {"map-plan of a subject's boundary, version 02", kSubjectBoundary, "KPXmlDialog", "cbSign=0;cbZip=0",
     kPackageDone, "interact_map_plan_", kMapPlan02},
    {"map-plan of a subject's boundary, version 01", {"Update Титульный_картаплан Set Тип_Xml = 0"}, "KPXmlDialog",
     "cbSign=0;cbZip=0", kPackageDone, "interact_map_plan_", kMapPlan01},
    {"scheme of parcels on the cadastral plan", {}, "SchemeKPTXmlDialog", "cbSign=0",
     "[Информация] Экспорт схемы расположения ЗУ на КПТ успешно завершен.", "SchemaParcels_", kSchemeParcels},
    BOUNDARY_PLAN(1, "allotment"),
    BOUNDARY_PLAN(2, "division"),
    // The sample's division ends the divided parcel; this kind keeps it, changed.
    {"boundary plan: formation with the source parcel changed",
     {"Update Титульный Set Способ_образования = 3"},
     "MPXmlDialog",
     "cbSign=0;cbZip=0",
     kPackageDone,
     "GKUZU_",
     kBoundaryPlan,
     {kDividedParcelKept}},
    BOUNDARY_PLAN(4, "redistribution"),
    BOUNDARY_PLAN(5, "formation from public land"),
    BOUNDARY_PLAN(7, "redistribution with public land"),
    BOUNDARY_PLAN(10, "parts"),
    BOUNDARY_PLAN(20, "boundaries made precise"),
    BOUNDARY_PLAN(21, "boundaries of single-use land made precise"),
    // A union joins two parcels or more: every new parcel is made of the divided parcel and its
    // neighbour (last, since the rows stay).
    {"boundary plan: union",
     {"Update Титульный Set Способ_образования = 6",
      "Insert Into Объекты_образования (Квартал, Номер_участка, Кадастровый_номер, Описание) Select Квартал, "
      "Номер_участка, '26:05:060402:125', 'Объединение' From Объекты_образования Where Кадастровый_номер = "
      "'26:05:060402:77'"},
     "MPXmlDialog", "cbSign=0;cbZip=0", kPackageDone, "GKUZU_", kBoundaryPlan},
};

#undef BOUNDARY_PLAN

// The one file of the folder named `prefix` + GUID + ".xml".
std::string WrittenFile(const std::string& folder, const std::string& prefix) {
  if (!stdfs::is_directory(folder)) return "";
  for (const auto& entry : stdfs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && name.ends_with(".xml") && name.size() == prefix.size() + 36 + 4) {
      return entry.path().string();
    }
  }
  return "";
}

// One copy of a project serves every export in turn, as one project serves an engineer: a case
// changes it only as far as its kind of export needs.
void ExpectEveryExportAccepted(const TTempFolder& work, const std::string& project) {
  AttachSchemeScans(project + "/Проект.mdb");
  int n = 0;
  for (const TExportCase& c : kExports) {
    SCOPED_TRACE(c.name);
    {
      zemdesk::db::TConnection con("Data Source=" + project + "/Проект.mdb");
      for (const std::string& statement : c.setup) con.Execute(statement);
    }
    const std::string package = work / ("package_" + std::to_string(++n));
    std::string statements;
    for (const std::string& statement : c.statements) statements += " --do " + ShellQuote(statement);
    const std::string out =
        RunCommand("env ZEMDESK_OPEN_COMMAND=true " + std::string(ZEMDESK_BINARY_DIR) + "/gisdesk --program " +
                   ShellQuote(ZEMDESK_PROGRAM_DIR) + " --project " + ShellQuote(project) + statements + " --answer " +
                   ShellQuote(std::string("ok:") + c.options) + " --answer " +
                   ShellQuote("ok:fileNameEdit=" + package) + " " + c.call + " 2>&1")
            .output;
    EXPECT_TRUE(Has(out, c.done)) << out;
    EXPECT_FALSE(Has(out, "[Ошибка]")) << out;
    const std::string file = WrittenFile(package, c.prefix);
    if (file.empty()) {
      ADD_FAILURE() << "no file written\n" << out;
      continue;
    }
    const TCommandRun check = RunCommand("xmllint --noout --schema " +
                                         ShellQuote(std::string(ZEMDESK_PROGRAM_DIR) + "/" + c.schema) + " " +
                                         ShellQuote(file) + " 2>&1");
    EXPECT_EQ(check.exitCode, 0) << check.output;
  }
}

TEST(EveryExportGisdesk, TheSampleYieldsAFileTheRegisterAcceptsFromEveryExport) {
  TTempFolder work;
  const std::string project = work / "quarter";
  stdfs::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project);
  ExpectEveryExportAccepted(work, project);
}

// The large project's generator (tools/big_project) on a small scale: the parcels it adds are
// complete, each with the piece of the divided parcel's land it takes by a redistribution, so every
// export takes them as it takes the sample's own.
TEST(EveryExportGisdesk, TheLargeProjectYieldsAFileTheRegisterAcceptsFromEveryExport) {
  TTempFolder work;
  const std::string project = work / "big_quarter";
  const std::string sources = work / "big_quarter_src";
  const std::string source = ZEMDESK_SOURCE_DIR;
  stdfs::create_directories(project);
  stdfs::copy_file(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter/Проект.mdb", project + "/Проект.mdb");
  const TCommandRun made = RunCommand(
      "python3 " + ShellQuote(source + "/tools/big_project/make_big_project.py") + " " +
      ShellQuote(source + "/examples/quarter") + " " + ShellQuote(sources) + " --parcels 6 --points 12 --database " +
      ShellQuote(project + "/Проект.mdb") + " 2>&1 && cmake -DSRC=" + ShellQuote(sources) + " -DOUT=" +
      ShellQuote(project) + " -DICONV=iconv -DGISDESK=" + ShellQuote(std::string(ZEMDESK_BINARY_DIR) + "/gisdesk") +
      " -P " + ShellQuote(source + "/examples/MakeProject.cmake") + " 2>&1");
  ASSERT_EQ(made.exitCode, 0) << made.output;
  ExpectEveryExportAccepted(work, project);
}

}  // namespace
}  // namespace zdtest
