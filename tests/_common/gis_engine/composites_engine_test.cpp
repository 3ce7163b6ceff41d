// The wrapper's composite searches and table operations against the embedded GIS, over small
// tables made for each test: what the composites conclude must hold for a real GIS's answers,
// not only for the answers a test scripts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "_common/files.h"
#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace {

using namespace zemdesk;
using Texts = std::vector<std::string>;

const char* const kLocal = "CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)";

class EngineComposites : public ::testing::Test {
 protected:
  void SetUp() override {
    // The wrapper's own temporary files go where the test can see and remove them.
    const char* previous = std::getenv("TMPDIR");
    if (previous) savedTmp_ = previous;
    hadTmp_ = previous != nullptr;
    setenv("TMPDIR", folder.Path().c_str(), 1);
    mi = std::make_unique<TMapInfo>(&automation, "/program/");
    ASSERT_TRUE(mi->IsConnect);
  }
  void TearDown() override {
    mi.reset();
    if (hadTmp_) {
      setenv("TMPDIR", savedTmp_.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }

  // Parcels with a region each, and a plain table without a map: what the documents work on.
  void MakeTables() {
    Do("Create Table Участки (Номер_участка Char(20), Площадь_декл Decimal(12,2), Кадастровый_номер Char(40))");
    Do(std::string("Create Map For Участки ") + kLocal);
    Do("Dim o As Object");
    Do("Create Region Into Variable o 1 4 (10,20) (110,20) (110,70) (10,70)");
    Do("Insert Into Участки (Номер_участка, Площадь_декл, obj) Values (\"ЗУ1\", 5000, o)");
    Do("Create Region Into Variable o 1 4 (-30,5) (0,5) (0,95) (-30,95)");
    Do("Insert Into Участки (Номер_участка, Площадь_декл, obj) Values (\"ЗУ2\", 2700, o)");
    Do("Undim o");
    Do("Create Table Справка (Код SmallInt, Наименование Char(50))");
  }

  // Whether the embedded GIS answers `expression`; the searches that need an answer it does not
  // give yet are left to the scripted GIS of the wrapper's own tests.
  bool Answers(const std::string& expression) {
    try {
      engine.Eval(expression);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  void Do(const std::string& statement) { engine.Do(statement); }
  std::string Eval(const std::string& expression) { return engine.Eval(expression); }

  zdtest::TTempFolder folder;
  gis::TEngine engine;
  gis::TAutomation automation{engine};
  zdtest::TMessageBoxRecorder boxes;
  std::unique_ptr<TMapInfo> mi;

 private:
  std::string savedTmp_;
  bool hadTmp_ = false;
};

TEST_F(EngineComposites, FindTableMatchesOpenTablesByExactName) {
  MakeTables();
  EXPECT_TRUE(mi->FindTable("Участки"));
  EXPECT_TRUE(mi->FindTable("Справка"));
  EXPECT_FALSE(mi->FindTable("участки"));
  EXPECT_FALSE(mi->FindTable("Точки"));
  Do("Close Table Справка");
  EXPECT_FALSE(mi->FindTable("Справка"));
  EXPECT_TRUE(mi->IsSuccess) << mi->ErrorStr;
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(EngineComposites, FindColumnNumbersColumnsFromOneIgnoringCase) {
  MakeTables();
  if (!Answers("ColumnInfo(Участки,Col1,1)")) GTEST_SKIP() << "the embedded GIS reads no bare column numbers";
  EXPECT_EQ(mi->FindColumn("Участки", "номер_участка", false), 1);
  EXPECT_EQ(mi->FindColumn("Участки", "ПЛОЩАДЬ_ДЕКЛ", false), 2);
  EXPECT_EQ(mi->FindColumn("Участки", "Кадастровый", true), 3);
  EXPECT_EQ(mi->FindColumn("Участки", "Кадастровый", false), 0);
  EXPECT_EQ(mi->FindColumn("Справка", "Номер", true), 0);
  EXPECT_TRUE(mi->IsSuccess) << mi->ErrorStr;
}

TEST_F(EngineComposites, CreateLayersListSortsTablesByKind) {
  MakeTables();
  // A query that is mappable and selected: it counts for the selection, as a query and as a map.
  Do("Select * From Участки Where Номер_участка = \"ЗУ1\" Into q_зу1");
  Texts list;
  EXPECT_EQ(mi->CreateLayersList(list, "Q_ЗУ1", {lpNone, lpSelection, lpTable, lpQuery, lpMap}, {}), 4);
  EXPECT_EQ(list, (Texts{"(нет)", "Selection", "Участки", "Справка", "q_зу1"}));

  EXPECT_EQ(mi->CreateLayersList(list, "справка", {lpTable}, {"Участки"}), 0);
  EXPECT_EQ(list, Texts{"Справка"});
  EXPECT_EQ(mi->CreateLayersList(list, "q_зу1", {lpMap}, {}), 1);
  EXPECT_EQ(list, (Texts{"Участки", "q_зу1"}));
  EXPECT_EQ(mi->CreateLayersList(list, "", {lpQuery}, {}), 0);
  EXPECT_EQ(list, Texts{"q_зу1"});

  Do("Close Table q_зу1");
  Do("Run Menu Command 304");
  EXPECT_EQ(mi->CreateLayersList(list, "Участки", {lpNone, lpSelection, lpQuery}, {}), 0);
  EXPECT_EQ(list, Texts{"(нет)"});
  EXPECT_TRUE(mi->IsSuccess) << mi->ErrorStr;
}

TEST_F(EngineComposites, CreateFieldsListListsTheColumnsThenNone) {
  MakeTables();
  if (!Answers("ColumnInfo(Участки,Col1,1)")) GTEST_SKIP() << "the embedded GIS reads no bare column numbers";
  Texts list;
  EXPECT_EQ(mi->CreateFieldsList(list, "Участки", true, "площадь"), 1);
  EXPECT_EQ(list, (Texts{"Номер_участка", "Площадь_декл", "Кадастровый_номер", "(нет)"}));
  EXPECT_EQ(mi->CreateFieldsList(list, "Справка", false, ""), 0);
  EXPECT_EQ(list, (Texts{"Код", "Наименование"}));
  EXPECT_TRUE(mi->IsSuccess) << mi->ErrorStr;
}

TEST_F(EngineComposites, FindLayerGivesThePositionOfTheLayerInItsWindow) {
  MakeTables();
  Do("Create Table Точки (Номер Char(10))");
  Do(std::string("Create Map For Точки ") + kLocal);
  Do(std::string("Create Map For Справка ") + kLocal);
  Do("Map From Участки, Точки, Справка");
  const int window = std::stoi(Eval("FrontWindow()"));
  EXPECT_EQ(mi->FindLayer(window, "Справка"), 3);
  EXPECT_EQ(mi->FindLayer(window, "Участки"), 1);
  EXPECT_EQ(mi->FindLayer(window, "справка"), 0);
  EXPECT_EQ(mi->FindLayer(window, "Нет"), 0);
  EXPECT_TRUE(mi->IsSuccess) << mi->ErrorStr;
}

TEST_F(EngineComposites, TheReportWindowIsACloneOfTheDrawingWithoutItsSheetLayer) {
  MakeTables();
  Do("Create Table Листы (Номер_листа SmallInt)");
  Do(std::string("Create Map For Листы ") + kLocal);
  mi->SetPaperUnits("cm");
  const int32_t drawing = mi->MapFrom("Участки, Листы", "Position (0, 0)  Width 8.5  Height 11");
  ASSERT_GT(drawing, 0);
  mi->SetWindow(drawing, "Title \"Чертеж земельных участков\"");
  EXPECT_EQ(mi->FindWindow("Чертеж земельных", true), drawing);
  EXPECT_EQ(mi->FindWindow("Чертеж земельных", false), 0);

  mi->Exec(mi->WindowInfo(drawing, 15).AsString);
  const int32_t report = mi->FrontWindow();
  EXPECT_NE(report, drawing);
  mi->SetWindow(report, "Title \"Отчет\" Position (0, 0) ScrollBars Off Printer Default Floating");
  if (mi->FindLayer(report, "Листы") > 0) mi->RemoveMap(report, "Листы", false);
  EXPECT_EQ(mi->FindLayer(report, "Листы"), 0);
  EXPECT_EQ(mi->FindLayer(drawing, "Листы"), 2) << "the drawing keeps its layers";

  // Zoom Entire over the last layer with rows: the parcels span x -30..110 and y 5..95.
  mi->SetMap(report, "Center(0, 0) Scale 1 Units \"cm\" For 1000 Units \"m\"", {});
  mi->ScaleWindow(report, "");
  EXPECT_EQ(Eval("MapperInfo(" + std::to_string(report) + ", 3)"), "40");
  EXPECT_EQ(Eval("MapperInfo(" + std::to_string(report) + ", 4)"), "50");
  mi->CloseWindow(report, false);
  EXPECT_EQ(mi->FindWindow("Отчет", true), 0);
  EXPECT_TRUE(mi->IsSuccess) << mi->ErrorStr;
}

TEST_F(EngineComposites, GetTableBoundsByObjectsGivesTheExtentAndRemovesItsQuery) {
  MakeTables();
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  mi->GetTableBoundsByObjects("Участки", minX, minY, maxX, maxY);
  EXPECT_TRUE(mi->IsSuccess) << mi->ErrorStr;
  EXPECT_DOUBLE_EQ(minX, -30);
  EXPECT_DOUBLE_EQ(minY, 5);
  EXPECT_DOUBLE_EQ(maxX, 110);
  EXPECT_DOUBLE_EQ(maxY, 95);
  EXPECT_FALSE(mi->FindTable("tmp_bounds"));
}

TEST_F(EngineComposites, SetNewProjectionRewritesTheTableFileInTheNewSystem) {
  MakeTables();
  const std::string file = folder.Path() + "Участки.TAB";
  Do("Commit Table Участки As \"" + file + "\"");
  Do("Close Table Участки");
  Do("Open Table \"" + file + "\"");
  const std::string moved = "CoordSys Earth Projection 1, 104";
  ASSERT_NE(Eval("TableInfo(Участки, 29)"), moved);
  const std::string stored = Eval("TableInfo(Участки, 19)");

  mi->SetNewProjection("Участки", moved);
  EXPECT_TRUE(mi->IsSuccess) << mi->ErrorStr;
  EXPECT_TRUE(mi->FindTable("Участки"));
  EXPECT_FALSE(mi->FindTable("tmp_tab"));
  EXPECT_EQ(Eval("TableInfo(Участки, 29)"), moved);
  EXPECT_EQ(Eval("TableInfo(Участки, 8)"), "2");
  EXPECT_EQ(Eval("TableInfo(Участки, 19)"), stored);
  // The copy in the new system stays behind in the temporary folder.
  EXPECT_TRUE(std::filesystem::exists(GetTempDir() + "tmp_tab.tab"));
  // The table's own file holds the new system: reopened, it still has it.
  Do("Close Table Участки");
  Do("Open Table \"" + file + "\"");
  EXPECT_EQ(Eval("TableInfo(Участки, 29)"), moved);
}

TEST_F(EngineComposites, SetNewProjectionMakesAPlainTableMappable) {
  MakeTables();
  mi->SetNewProjection("Справка", kLocal);
  EXPECT_TRUE(mi->IsSuccess) << mi->ErrorStr;
  EXPECT_EQ(Eval("TableInfo(Справка, 5)"), "T");
}

}  // namespace
