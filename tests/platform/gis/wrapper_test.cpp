// The library's GIS wrapper over the embedded GIS: its composite searches and operations
// answered by real tables instead of scripted answers.
#include <filesystem>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "gis_fixture.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace gistest {
namespace {

// Runs the wrapper's methods against a live engine and checks the outcome both through the wrapper
// and by asking the engine directly. The fixture's tests start from the tables of
// MakeProjectTables. Statements from `mi` pass through `automation` to the same `engine` that Do
// and Eval use, so each side sees the tables the other makes. Errors the wrapper reports land in
// `boxes`, so an empty recorder means the calls before it reported nothing. The plain TEST does
// without the fixture and calls the GIS through its function table.
class WrapperTest : public TEngineTest {
 protected:
  void SetUp() override { MakeProjectTables(); }

  // Members are built in the order declared: `mi` is given the address of `automation`, so it must
  // come after it and is destroyed before it.
  gis::TAutomation automation{engine};
  zdtest::TMessageBoxRecorder boxes;
  zemdesk::TMapInfo mi{&automation, "/program/"};
};

TEST_F(WrapperTest, FindsTablesAndColumnsOfTheOpenTables) {
  Do("Select * From Участки Into q_zu NoSelect");
  EXPECT_TRUE(mi.FindTable("Участки"));
  EXPECT_TRUE(mi.FindTable("q_zu"));
  EXPECT_FALSE(mi.FindTable("Участки_листы"));
  // The lower-case spelling still finds the column. A found column gives its position, so 0 is
  // free to mean that there is none, and a missing one raises no message box.
  EXPECT_EQ(mi.FindColumn("Участки", "номер_участка", false), 3);
  EXPECT_EQ(mi.FindColumn("Участки_точки", "Статус", true), 6);
  EXPECT_EQ(mi.FindColumn("Участки", "Нет", false), 0);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(WrapperTest, ListsLayersByKind) {
  Do("Select * From Участки Into q_zu NoSelect");
  Do("Create Table Справка (a Integer)");
  zemdesk::TTextList list;
  // Справка has no map and is left out by lpMap, Участки_точки by the last argument. The result is
  // an index from 0 with "(нет)" counted, hence 2 for Участки_связи.
  const int32_t selected = mi.CreateLayersList(list, "Участки_связи", {zemdesk::lpNone, zemdesk::lpMap}, {"Участки_точки"});
  EXPECT_EQ(list, (zemdesk::TTextList{"(нет)", "Участки", "Участки_связи", "q_zu"}));
  EXPECT_EQ(selected, 2);
  // The list is refilled, not appended to. lpTable takes the unmapped Справка but not the query
  // q_zu, the reverse of the call above.
  mi.CreateLayersList(list, "", {zemdesk::lpTable}, {});
  EXPECT_EQ(list, (zemdesk::TTextList{"Участки", "Участки_точки", "Участки_связи", "Справка"}));
}

TEST_F(WrapperTest, BoundsOfATableComeFromItsObjects) {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  mi.GetTableBoundsByObjects("Участки", minX, minY, maxX, maxY);
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(minY, 0);
  EXPECT_EQ(maxX, 310);
  EXPECT_EQ(maxY, 100);
}

TEST_F(WrapperTest, NewProjectionIsSavedIntoTheTablesOwnFile) {
  zdtest::TTempFolder folder;
  Do("Commit Table Участки_точки As \"" + (folder / "Точки.TAB") + "\"");
  Do("Open Table \"" + (folder / "Точки.TAB") + "\" As Точки");
  const std::string clause = "CoordSys NonEarth Units \"m\" Bounds (-50000, -50000) (50000, 50000)";
  mi.SetNewProjection("Точки", clause);
  // The streamed front() is evaluated only when the assertion fails, which is when there is a box
  // to read.
  ASSERT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().text;
  EXPECT_EQ(Eval("TableInfo(Точки, 8)"), "6");
  EXPECT_EQ(Eval("TableInfo(Точки, 19)"), folder / "Точки.TAB");
  EXPECT_NE(Eval("TableInfo(Точки, 29)").find("NonEarth Units \"m\""), std::string::npos);
}

TEST_F(WrapperTest, TheWrappersStatementsRunAsTheBuildersSendThem) {
  using zemdesk::TTextList;
  zdtest::TTempFolder folder;
  const std::string file = folder / "Листы.TAB";
  mi.CreateTable("Листы", "Номер_листа SmallInt, Масштаб Integer, Подпись Char(30)", file, "NATIVE");
  mi.CreateMap("Листы", "CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)");
  mi.SetCoordSys("Table", "Листы");
  mi.SetDistanceUnits("m");
  mi.SetPaperUnits("cm");
  mi.SetProgressBars(false);
  mi.SetFormatNumber("9999.9");
  // Dim hands back the name of the variable it made; both objects below are built in it in turn,
  // and UnDim releases it near the end.
  const std::string v = mi.Dim("Object");
  mi.CreateRect(zemdesk::iiVariable, v, 0, 0, 210, 297, "Pen (1,2,0) Brush (1,0,16777215)");
  mi.Insert("Листы", {"Номер_листа", "Масштаб", "Подпись", "obj"}, {"1", "500", "\"Лист 1\"", v});
  mi.CreateRegion(zemdesk::iiVariable, v, {"4 (0,0) (10,0) (10,10) (0,10)"}, "Pen (1,2,0) Brush (2,255,0)");
  // The point joins the four corners as a fifth node. Once node 1 moves to (-1,-1), the outline
  // (-1,-1) (10,0) (10,10) (0,10) (5,15) has cross products 10+100+100-50+10 = 170, and half of
  // that is the area of 85 expected below.
  mi.AlterObjectNode(v, zemdesk::aoAdd, 0, 0, 5, 15);
  mi.AlterObjectNode(v, zemdesk::aoSet, 1, 1, -1, -1);
  mi.AlterObjectInfo(v, 2, "MakePen(2, 2, 255)");
  mi.Insert("Листы", {"Номер_листа", "Масштаб", "obj"}, {"2", "1000", v});
  // Only row 2 is changed; row 1 must still read "Лист 1" when the file is opened again.
  mi.Update("Листы", {"Подпись"}, {"\"Лист 2\""}, 2);
  mi.Fetch("Листы", zemdesk::fdLast);
  EXPECT_EQ(mi.RowID("Листы"), 2);
  EXPECT_EQ(mi.Eval("Листы.Подпись").AsString, "Лист 2");
  EXPECT_EQ(mi.ObjectInfo("Листы.obj", 22).AsInteger, 5);
  EXPECT_EQ(mi.ObjectNodeX("Листы.obj", 1, 1), -1);
  EXPECT_EQ(mi.ObjectInfo("Листы.obj", 2).AsString, "Pen (2,2,255)");
  EXPECT_EQ(mi.RoundMI(mi.Area("Листы.obj", "sq m"), "0.01"), 85);
  // The commit has to precede the deletion: the rollback then undoes the deletion alone, and the
  // reopened file holds both rows.
  mi.CommitTable("Листы", "", "");
  mi.Delete("Листы", 1);
  mi.RollbackTable("Листы");
  mi.CloseTable("Листы", zemdesk::ctRollback);
  mi.OpenTable(file, {zemdesk::otHide}, "Л");
  EXPECT_EQ(mi.TableInfo("Л", 8).AsInteger, 2);
  mi.Fetch("Л", zemdesk::fdFirst);
  EXPECT_EQ(mi.Eval("Л.Подпись").AsString, "Лист 1");
  EXPECT_FALSE(mi.EOT("Л"));
  mi.Print("Готово", true);
  mi.RunMenuCommand(304);
  mi.RunApplication("C:\\Программа\\zemdesk.mbx");
  mi.UnDim(v);
  mi.DropTable("Л");
  ASSERT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().text;
  EXPECT_TRUE(mi.IsSuccess);
  EXPECT_EQ(engine.Messages(), "Готово\n");
  EXPECT_FALSE(std::filesystem::exists(file));
}

// Project folders named with a quote or a line break: every file statement of the wrapper, and the
// workspace the GIS writes and reads again, reach the file named and run nothing else. The table
// "Опора" lies outside the odd folder: a name spilling a "Drop Table" would take its files away.
TEST_F(WrapperTest, OddProjectFolderNamesOpenTheirOwnFilesOnly) {
  namespace fsys = std::filesystem;
  using zemdesk::TMapInfo;
  zdtest::TTempFolder base;
  const std::string support = base / "Опора.TAB";
  mi.CreateTable("Опора", "A Integer", support, "");
  mi.Insert("Опора", {"A"}, {"7"});
  mi.CommitTable("Опора", "", "");
  // Put into a statement unescaped, the third name would end the string after x, leave Drop Table
  // on a line of its own and open a new string before y.
  const std::string folderNames[] = {"Проект \"Север\"", "Проект\nСевер", "x\"\nDrop Table Опора\n\"y"};
  for (const std::string& name : folderNames) {
    SCOPED_TRACE(name);
    const std::string dir = base / name + "/";
    fsys::create_directories(dir);
    // CloseAll at the end of the previous pass closed this table too; on the first pass it is
    // still open.
    if (!mi.FindTable("Опора")) mi.OpenTable(support, {}, "Опора");

    mi.CreateTable("Листы", "Номер Integer, Подпись Char(60)", dir + "Листы.TAB", "");
    mi.Insert("Листы", {"Номер", "Подпись"}, {"1", TMapInfo::QuotedStr(name)});
    mi.CommitTable("Листы", dir + "Копия.TAB", "");
    mi.CloseTable("Листы", zemdesk::ctRollback);
    mi.OpenTable(dir + "Копия.TAB", {}, "Копия");
    zdtest::WriteAll(dir + "Точки.mif",
                     "Version 300\nCharset \"WindowsCyrillic\"\nDelimiter \",\"\n"
                     "CoordSys NonEarth Units \"m\" Bounds (-1000, -1000) (1000, 1000)\nColumns 1\n  ID Integer\nData\n\n"
                     "Point 1 2\n");
    // The .mid file holds the column values of the objects in the .mif, so the single point gets
    // ID 5, which is read back below.
    zdtest::WriteAll(dir + "Точки.mid", "5\n");
    mi.ImportMIF(dir + "Точки.mif", dir + "Точки.TAB", true);
    mi.OpenTable(dir + "Точки.TAB", {zemdesk::otHide}, "Точки");

    // The workspace brings the tables back from their own files, by both ways of running it.
    mi.SaveWorkspace(dir + "Проект.wor");
    for (const bool asApplication : {true, false}) {
      // With everything closed first, the tables checked below can only have come from the
      // workspace.
      mi.CloseAll(false);
      if (asApplication) {
        mi.RunApplication(dir + "Проект.wor");
      } else {
        mi.LoadWorkspace(dir + "Проект.wor");
      }
      ASSERT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().text;
      ASSERT_TRUE(mi.IsSuccess) << mi.ErrorStr;
      // Опора, Копия and Точки. Листы was closed before saving, and the fixture's own tables,
      // still open on the first pass, do not come back.
      EXPECT_EQ(mi.NumTables(), 3);
      EXPECT_EQ(mi.TableInfo("Копия", 19).AsString, dir + "Копия.TAB");
      EXPECT_EQ(mi.TableInfo("Точки", 19).AsString, dir + "Точки.TAB");
      EXPECT_EQ(mi.TableInfo("Опора", 8).AsInteger, 1);
      mi.Fetch("Копия", zemdesk::fdFirst);
      EXPECT_EQ(mi.Eval("Копия.Подпись").AsString, name);
      mi.Fetch("Точки", zemdesk::fdFirst);
      EXPECT_EQ(mi.Eval("Точки.ID").AsInteger, 5);
    }
    mi.CloseAll(false);
    EXPECT_TRUE(fsys::exists(support));
    EXPECT_TRUE(fsys::exists(dir + "Точки.mif"));
  }
  // The engine ran the workspaces itself; none was merely recorded, as a Run Application of an
  // .mbx program is.
  EXPECT_TRUE(engine.RecordedCommands().empty());
}

TEST(EmbeddedGis, TheFactoryStartsOneGisForTheProcess) {
  ZdGisAutomationFactory factory = &gis::StartEmbeddedGis;
  ZdGisAutomation* gis = factory();
  ASSERT_EQ(gis, factory());
  EXPECT_EQ(gis->vtbl->Do(gis, "Create Table Фабрика (a Integer)", nullptr), 0);
  char* value = nullptr;
  // Asked through a second factory call, the GIS still knows the table made through the first.
  ASSERT_EQ(factory()->vtbl->Eval(gis, "NumCols(Фабрика)", &value, nullptr), 0);
  EXPECT_STREQ(value, "1");
  // The text was allocated by the GIS, so it goes back through the GIS's own function.
  gis->vtbl->FreeText(gis, value);
}

TEST_F(WrapperTest, AFailingStatementReportsOnceAndStopsTheRest) {
  mi.Exec("Select * From Нет_таблицы Into q NoSelect");
  // This statement is valid by itself; it is skipped because the one before it failed, so there is
  // one box and no q_after in the engine.
  mi.Exec("Select * From Участки Into q_after NoSelect");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_NE(boxes.Boxes()[0].text.find("Нет_таблицы"), std::string::npos) << boxes.Boxes()[0].text;
  EXPECT_EQ(engine.FindTable("q_after"), nullptr);
}

}  // namespace
}  // namespace gistest
