// The import as a GIS script runs it on a copy of the sample project: gisdesk calls the export,
// the window opens the real register samples and imports them into the register layers, whose
// rows are counted against what xmllint counts in the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/command.h"
#include "support/temp_folder.h"
#include "xmllint.h"

namespace {

namespace fsys = std::filesystem;
using zdtest::Local;
using zdtest::XPathCount;

std::string Sample(const std::string& name) { return std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/" + name; }

const char* const kLayers[] = {"ГКН_Кварталы", "ГКН_Участки",    "ГКН_Участки_точки", "ГКН_Участки_части",
                               "ГКН_Пункты_ОМС", "ГКН_Границы", "ГКН_Зоны",          "ГКН_Объекты_КС"};

class ImportThroughGisdesk : public ::testing::Test {
 protected:
  void SetUp() override {
    project = tmp / "quarter";
    fsys::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project, fsys::copy_options::recursive);
    fsys::create_directories(tmp / "tmp");
  }

  // Imports the file with the options given to the options dialog (every earlier object of the
  // targets deleted first); returns the rows of every register layer after the run, the
  // selection's row count and the rows without object ("<layer>/no object"), and what gisdesk
  // printed in "out".
  std::map<std::string, std::string> Import(const std::string& file, const std::string& options = "chDelete=1") {
    std::string command = "env QT_QPA_PLATFORM=offscreen ZEMDESK_OPEN_COMMAND=true TMPDIR=" +
                          zdtest::ShellQuote(tmp / "tmp") + " " + ZEMDESK_BINARY_DIR + "/gisdesk --project " +
                          zdtest::ShellQuote(project) + " --answer 'ok:sbOpen=1;sbImport=1' --answer " +
                          zdtest::ShellQuote("ok:fileNameEdit=" + file) + " --answer " +
                          zdtest::ShellQuote("ok:" + options);
    for (const char* layer : kLayers) {
      const std::string l(layer);
      command += " --then " + zdtest::ShellQuote("Print \"" + l + "=\" + TableInfo(" + l + ", 8)");
    }
    command += " --then 'Print \"selection=\" + SelectionInfo(3)'";
    for (const char* layer : {"ГКН_Участки", "ГКН_Объекты_КС"}) {
      const std::string l(layer);
      command += " --then " + zdtest::ShellQuote("Select * From " + l + " Where Not Obj Into q NoSelect") +
                 " --then " + zdtest::ShellQuote("Print \"" + l + "/no object=\" + TableInfo(q, 8)");
    }
    command += " --then " + zdtest::ShellQuote("Select * From ГКН_Объекты_КС Where Местоположение = \"\" Into q NoSelect") +
               " --then " + zdtest::ShellQuote("Print \"ГКН_Объекты_КС/no address=\" + TableInfo(q, 8)");
    const std::string out = zdtest::RunCommand(command + " ImportDialog 1 2>&1").output;
    std::map<std::string, std::string> values{{"out", out}};
    const size_t window = out.find("--- message window\n");
    if (window == std::string::npos) return values;
    size_t start = window + 19;
    while (start < out.size()) {
      const size_t end = std::min(out.find('\n', start), out.size());
      const std::string line = out.substr(start, end - start);
      if (const size_t eq = line.find('='); eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
      start = end + 1;
    }
    return values;
  }

  int Rows(const std::string& database, const std::string& table) {
    auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project + "/" + database);
    zemdesk::db::TQuery q(con);
    q.SetSQL("Select Count(*) From " + table);
    q.Open();
    return q.Field(0).AsInteger();
  }

  zdtest::TTempFolder tmp;
  std::string project;
};

TEST_F(ImportThroughGisdesk, ThePlanOfTheSampleQuarterFillsEveryRegisterLayerItHolds) {
  const std::string file = Sample("kpt_v10/rrstudio_doc9359401.xml");
  std::map<std::string, int> sourceDocumentRows;
  for (const char* table : {"Documents", "Basic_Documents", "Перечень_документов_картаплан"}) {
    sourceDocumentRows[table] = Rows("Проект.mdb", table);
  }
  auto rows = Import(file);
  const std::string out = rows["out"];
  ASSERT_NE(out.find("[dialog fmImportDialog] OK"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Ошибка]"), std::string::npos) << out;
  const std::string parcel = "//" + Local("Parcel");
  const int contours = XPathCount(file, parcel + "/" + Local("Contours") + "/" + Local("Contour"));
  const int single = XPathCount(file, parcel + "[not(" + Local("Contours") + "/" + Local("Contour") + ")]");
  const int withoutGeometry = XPathCount(file, parcel + "[not(.//" + Local("EntitySpatial") + ")]");
  EXPECT_EQ(rows["ГКН_Кварталы"], "1");
  EXPECT_EQ(rows["ГКН_Участки"], std::to_string(single + contours));  // 113
  EXPECT_EQ(rows["ГКН_Участки/no object"], std::to_string(withoutGeometry));  // 92
  // One row per distinct vertex, the parcels' shared corners once.
  EXPECT_EQ(rows["ГКН_Участки_точки"], "242");
  EXPECT_EQ(rows["ГКН_Пункты_ОМС"], std::to_string(XPathCount(file, "//" + Local("OMSPoint"))));
  const std::string building = "//" + Local("Building");
  EXPECT_EQ(rows["ГКН_Объекты_КС"], std::to_string(XPathCount(file, building)));
  EXPECT_EQ(rows["ГКН_Объекты_КС/no object"],
            std::to_string(XPathCount(file, building + "[not(" + Local("EntitySpatial") + ")]")));
  // Every building keeps its address in the layer's location column.
  EXPECT_EQ(rows["ГКН_Объекты_КС/no address"], std::to_string(XPathCount(file, building + "[not(" + Local("Address") + ")]")));
  // The new parcel rows are the selection, and the file is recorded once as a source document.
  EXPECT_EQ(rows["selection"], rows["ГКН_Участки"]);
  for (const auto& [table, count] : sourceDocumentRows) {
    EXPECT_EQ(Rows("Проект.mdb", table), count + 1) << table;
  }
}

TEST_F(ImportThroughGisdesk, ZonesBoundsAndConstructionsOfAnotherPlanGoIntoTheirLayers) {
  const std::string file = Sample("kpt_v10/kitangelov_kpt10_9.xml");
  auto rows = Import(file);
  const std::string parcel = "//" + Local("Parcel");
  EXPECT_EQ(rows["ГКН_Участки"], std::to_string(XPathCount(file, parcel + "/" + Local("Contours") + "/" + Local("Contour")) +
                                                XPathCount(file, parcel + "[not(" + Local("Contours") + ")]")))
      << rows["out"];
  // A zone is one element; a bound gives a row per boundary of it.
  EXPECT_EQ(rows["ГКН_Зоны"], std::to_string(XPathCount(file, "//" + Local("Zone"))));
  EXPECT_EQ(rows["ГКН_Границы"],
            std::to_string(XPathCount(file, "//" + Local("Bound") + "/" + Local("Boundaries") + "/" + Local("Boundary"))));
  EXPECT_EQ(rows["ГКН_Объекты_КС"],
            std::to_string(XPathCount(file, "//" + Local("Construction") + "/" + Local("EntitySpatial") + "/" +
                                                Local("SpatialElement"))));
}

TEST_F(ImportThroughGisdesk, AnExtractGivesItsPartsAndNoQuarter) {
  const std::string file = Sample("kvzu_v07/rrstudio_KVZU_7.xml");
  auto rows = Import(file);
  EXPECT_EQ(rows["ГКН_Участки"], "1") << rows["out"];
  EXPECT_EQ(rows["ГКН_Участки_части"], std::to_string(XPathCount(file, "//" + Local("SubParcel"))));
  // The extract's root is no quarter element: the sample's quarter stays as it was.
  EXPECT_EQ(rows["ГКН_Кварталы"], "1");
}

TEST_F(ImportThroughGisdesk, AFolderWithTheOlderDatabaseRecordsTheFileThere) {
  fsys::remove(project + "/Проект.mdb");
  fsys::copy_file(std::string(ZEMDESK_PROGRAM_DIR) + "/Квадра.mdb", project + "/Квадра.mdb");
  const int before = Rows("Квадра.mdb", "Documents");
  auto rows = Import(Sample("kpt_v10/rrstudio_doc9359401.xml"));
  EXPECT_EQ(rows["out"].find("[Ошибка]"), std::string::npos) << rows["out"];
  EXPECT_EQ(Rows("Квадра.mdb", "Documents"), before + 1);
  EXPECT_EQ(Rows("Квадра.mdb", "Basic_Documents"), before + 1);
}

}  // namespace
