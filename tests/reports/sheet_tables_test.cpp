#include "reports/sheet_tables.h"

#include <gtest/gtest.h>

namespace {

using namespace zemdesk::reports;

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
    if (c.scheme) EXPECT_EQ(SheetTableName(*c.scheme), c.name);
  }
}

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

  const TPaperSize odd = FramePaperSize(FrameRect(412345.67, 1234567.89, {29.7, 21}, 12.5), 12.5);
  EXPECT_NEAR(odd.width, 29.7, 1e-9);
  EXPECT_NEAR(odd.height, 21.0, 1e-9);
  EXPECT_DOUBLE_EQ(FramePaperSize(r, 0).width, 0);
}

TEST(SheetTables, WritesRowValuesAsTheGisReadsThem) {
  EXPECT_EQ(SheetNumberValue(12), "12");
  EXPECT_EQ(SheetParcelValue(""), "\"\"");
  EXPECT_EQ(SheetParcelValue(":ЗУ1"), "\":ЗУ1\"");
  EXPECT_EQ(SheetParcelValue("1\" or 1=1"), "\"1\"\" or 1=1\"");
  EXPECT_EQ(SheetScaleValue(5), "5");
  EXPECT_EQ(SheetScaleValue(12.75), "12.75");
  EXPECT_EQ(SheetScaleValue(0.1 + 0.2), "0.3");
}

}  // namespace
