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

class WrapperTest : public TEngineTest {
 protected:
  void SetUp() override { MakeProjectTables(); }

  gis::TAutomation automation{engine};
  zdtest::TMessageBoxRecorder boxes;
  zemdesk::TMapInfo mi{&automation, "/program/"};
};

TEST_F(WrapperTest, FindsTablesAndColumnsOfTheOpenTables) {
  Do("Select * From Участки Into q_zu NoSelect");
  EXPECT_TRUE(mi.FindTable("Участки"));
  EXPECT_TRUE(mi.FindTable("q_zu"));
  EXPECT_FALSE(mi.FindTable("Участки_листы"));
  EXPECT_EQ(mi.FindColumn("Участки", "номер_участка", false), 3);
  EXPECT_EQ(mi.FindColumn("Участки_точки", "Статус", true), 6);
  EXPECT_EQ(mi.FindColumn("Участки", "Нет", false), 0);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(WrapperTest, ListsLayersByKind) {
  Do("Select * From Участки Into q_zu NoSelect");
  Do("Create Table Справка (a Integer)");
  zemdesk::TTextList list;
  const int32_t selected = mi.CreateLayersList(list, "Участки_связи", {zemdesk::lpNone, zemdesk::lpMap}, {"Участки_точки"});
  EXPECT_EQ(list, (zemdesk::TTextList{"(нет)", "Участки", "Участки_связи", "q_zu"}));
  EXPECT_EQ(selected, 2);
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
  ASSERT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().text;
  EXPECT_EQ(Eval("TableInfo(Точки, 8)"), "6");
  EXPECT_EQ(Eval("TableInfo(Точки, 19)"), folder / "Точки.TAB");
  EXPECT_NE(Eval("TableInfo(Точки, 29)").find("NonEarth Units \"m\""), std::string::npos);
}

TEST(EmbeddedGis, TheFactoryStartsOneGisForTheProcess) {
  ZdGisAutomationFactory factory = &gis::StartEmbeddedGis;
  ZdGisAutomation* gis = factory();
  ASSERT_EQ(gis, factory());
  EXPECT_EQ(gis->vtbl->Do(gis, "Create Table Фабрика (a Integer)", nullptr), 0);
  char* value = nullptr;
  ASSERT_EQ(factory()->vtbl->Eval(gis, "NumCols(Фабрика)", &value, nullptr), 0);
  EXPECT_STREQ(value, "1");
  gis->vtbl->FreeText(gis, value);
}

TEST_F(WrapperTest, AFailingStatementReportsOnceAndStopsTheRest) {
  mi.Exec("Select * From Нет_таблицы Into q NoSelect");
  mi.Exec("Select * From Участки Into q_after NoSelect");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_NE(boxes.Boxes()[0].text.find("Нет_таблицы"), std::string::npos) << boxes.Boxes()[0].text;
  EXPECT_EQ(engine.FindTable("q_after"), nullptr);
}

}  // namespace
}  // namespace gistest
