/*
 * Checks the sheet tables in two layers. The plain tests exercise the pure conversions: table name
 * to scheme and back, paper size to ground rectangle and back, and values to the text written into
 * a row. The fixture tests then send frames through the wrapper into an embedded engine, query
 * that engine directly for what was stored, and read the frame back. Reading depends on the
 * table's current row, so a Fetch comes before each ReadSheetFrame.
 */
#include "reports/sheet_tables.h"

#include <gtest/gtest.h>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "support/message_boxes.h"

namespace {

using namespace zemdesk::reports;

// Matching is exact: another letter case, a missing suffix, a trailing space or an empty name
// gives no scheme. For the five known names the lookup must also run backwards to the same string.
TEST(SheetTables, KnowsTheFiveTablesByTheirExactNames) {
  const struct {
    const char* name;
    std::optional<TSheetScheme> scheme;
  } cases[] = {
      {"Участки_листы", TSheetScheme::ParcelDrawing},
      {"Геодезические_изм_листы", TSheetScheme::GeodeticMeasurements},
      {"Схема_участков_листы", TSheetScheme::ParcelLocation},
      {"Проектный_план_листы", TSheetScheme::ProjectPlan},
      {"Объекты_земл_листы", TSheetScheme::LandObjects},
      {"участки_листы", std::nullopt},
      {"УЧАСТКИ_ЛИСТЫ", std::nullopt},
      {"Участки", std::nullopt},
      {"Участки_листы ", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SheetTableScheme(c.name), c.scheme) << c.name;
    EXPECT_EQ(IsSheetTable(c.name), c.scheme.has_value()) << c.name;
    if (c.scheme) {
      EXPECT_EQ(SheetTableName(*c.scheme), c.name);
    }
  }
}

// Scale is metres of ground per centimetre of paper, so 18 cm at 5 gives 90 m, half of it on each
// side of the centre: 1000 - 45 = 955 and 1000 + 45 = 1045.
TEST(SheetTables, AFrameCoversPaperTimesScaleAndReadsBack) {
  // 18 x 27 cm at 1:500 is 90 x 135 m of ground around the centre.
  const TSheetRect r = FrameRect(1000, 2000, {18, 27}, 5);
  EXPECT_DOUBLE_EQ(r.minX, 955);
  EXPECT_DOUBLE_EQ(r.maxX, 1045);
  EXPECT_DOUBLE_EQ(r.minY, 1932.5);
  EXPECT_DOUBLE_EQ(r.maxY, 2067.5);
  const TPaperSize paper = FramePaperSize(r, 5);
  EXPECT_DOUBLE_EQ(paper.width, 18.0);
  EXPECT_DOUBLE_EQ(paper.height, 27.0);

  // Coordinates this large lose low digits when the sides are subtracted, so the sizes are
  // compared within a tolerance instead of exactly.
  const TPaperSize odd = FramePaperSize(FrameRect(412345.67, 1234567.89, {29.7, 21}, 12.5), 12.5);
  EXPECT_NEAR(odd.width, 29.7, 1e-9);
  EXPECT_NEAR(odd.height, 21.0, 1e-9);
  // A zero scale must yield a zero width, not a division by zero.
  EXPECT_DOUBLE_EQ(FramePaperSize(r, 0).width, 0);
}

TEST(SheetTables, WritesRowValuesAsTheGisReadsThem) {
  EXPECT_EQ(SheetNumberValue(12), "12");
  EXPECT_EQ(SheetParcelValue(""), "\"\"");
  EXPECT_EQ(SheetParcelValue(":ЗУ1"), "\":ЗУ1\"");
  // An inner quote is doubled, which keeps the whole text one string literal instead of ending it
  // early.
  EXPECT_EQ(SheetParcelValue("1\" or 1=1"), "\"1\"\" or 1=1\"");
  EXPECT_EQ(SheetScaleValue(5), "5");
  EXPECT_EQ(SheetScaleValue(12.75), "12.75");
  // The binary sum is slightly above 0.3; the written value must not carry that tail.
  EXPECT_EQ(SheetScaleValue(0.1 + 0.2), "0.3");
}

// A sheet table of the embedded GIS, written and read back through the wrapper.
class SheetFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.Do("Create Table Участки_листы (Номер_листа SmallInt, ID_участка Char(40), Масштаб Float)");
    // A table needs a map before its rows can hold objects such as the frame rectangle.
    engine.Do("Create Map For Участки_листы CoordSys NonEarth Units \"m\" Bounds (0, 0) (2000000, 2000000)");
    MI->SetCoordSys("Table", "Участки_листы");
  }

  // Declaration order matters: automation refers to engine and MI keeps a pointer to automation,
  // so each is built after, and destroyed before, what it uses.
  gis::TEngine engine;
  gis::TAutomation automation{engine};
  std::unique_ptr<zemdesk::TMapInfo> MI = std::make_unique<zemdesk::TMapInfo>(&automation, "/program/");
  zdtest::TMessageBoxRecorder boxes;
};

TEST_F(SheetFrames, AFrameWrittenAtScale5IsA90By135MetreRectangle) {
  // With no row number given, the frame becomes a new row.
  WriteSheetFrame(*MI, "Участки_листы", {3, ":ЗУ\"1", 5, FrameRect(412000, 1234000, {18, 27}, 5)});

  EXPECT_EQ(engine.Eval("TableInfo(Участки_листы, 8)"), "1");
  MI->Fetch("Участки_листы", zemdesk::fdFirst);
  EXPECT_EQ(engine.Eval("Участки_листы.Масштаб"), "5");
  EXPECT_EQ(engine.Eval("ObjectInfo(Участки_листы.obj, 1)"), "8");  // a rectangle
  EXPECT_EQ(engine.Eval("ObjectInfo(Участки_листы.obj, 2)"), "Pen (1,2,12632256)");
  EXPECT_EQ(engine.Eval("ObjectInfo(Участки_листы.obj, 3)"), "Brush (17,16053492)");
  EXPECT_EQ(engine.Eval("ObjectGeography(Участки_листы.obj, 3) - ObjectGeography(Участки_листы.obj, 1)"), "90");
  EXPECT_EQ(engine.Eval("ObjectGeography(Участки_листы.obj, 4) - ObjectGeography(Участки_листы.obj, 2)"), "135");

  const TSheetFrame frame = ReadSheetFrame(*MI, "Участки_листы");
  EXPECT_EQ(frame.number, 3);
  EXPECT_EQ(frame.parcel, ":ЗУ\"1");
  EXPECT_DOUBLE_EQ(frame.scale, 5);
  const TPaperSize paper = FramePaperSize(frame.rect, frame.scale);
  EXPECT_DOUBLE_EQ(paper.width, 18.0);
  EXPECT_DOUBLE_EQ(paper.height, 27.0);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SheetFrames, ASchemeIsOfferedOnlyWhenItsSheetTableHoldsAFrame) {
  engine.Do("Create Table Проектный_план_листы (Номер_листа SmallInt, ID_участка Char(40), Масштаб Float)");
  EXPECT_FALSE(HasSheetFrames(*MI, TSheetScheme::ParcelDrawing));
  EXPECT_FALSE(HasSheetFrames(*MI, TSheetScheme::ProjectPlan));
  // A table that is not open must answer false quietly; the check on boxes below proves no message
  // appeared.
  EXPECT_FALSE(HasSheetFrames(*MI, TSheetScheme::LandObjects));  // not open at all
  WriteSheetFrame(*MI, "Участки_листы", {1, "", 5, FrameRect(1000, 1000, {18, 17}, 5)});
  EXPECT_TRUE(HasSheetFrames(*MI, TSheetScheme::ParcelDrawing));
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SheetFrames, ReconfiguringRewritesTheRowInPlace) {
  WriteSheetFrame(*MI, "Участки_листы", {1, "", 5, FrameRect(1000, 1000, {18, 17}, 5)});
  WriteSheetFrame(*MI, "Участки_листы", {2, "", 5, FrameRect(2000, 2000, {18, 17}, 5)});
  // The last argument picks row 2 to overwrite. The sheet number 7 differs from it on purpose of
  // telling them apart, and the row count must stay 2.
  WriteSheetFrame(*MI, "Участки_листы", {7, "15", 12.5, FrameRect(3000, 3000, {29.7, 21}, 12.5)}, 2);

  EXPECT_EQ(engine.Eval("TableInfo(Участки_листы, 8)"), "2");
  MI->Fetch("Участки_листы", zemdesk::fdRec, 2);
  const TSheetFrame frame = ReadSheetFrame(*MI, "Участки_листы");
  EXPECT_EQ(frame.number, 7);
  EXPECT_EQ(frame.parcel, "15");
  EXPECT_DOUBLE_EQ(frame.scale, 12.5);
  const TPaperSize paper = FramePaperSize(frame.rect, frame.scale);
  EXPECT_NEAR(paper.width, 29.7, 1e-9);
  EXPECT_NEAR(paper.height, 21.0, 1e-9);
  EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
