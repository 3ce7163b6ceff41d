// The land-survey project's coordinate list: the workbook's cells, merged headings, formats and
// the order of parcels, contours, rings and points, read back from the file that was opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_common/files.h"
#include "platform/db/db.h"
#include "project_fixture.h"
#include "windowed_gis.h"
#include "support/xlsx_reader.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reports {
namespace {

class CatalogPMTest : public zdtest::TProjectFixture {
 protected:
  void AddCoordSystem(const std::string& id, const std::string& name) {
    auto con = std::make_shared<db::TConnection>("Data Source=" + project / "Проект.mdb");
    db::TQuery q(con);
    q.SetSQL("Insert Into CoordSystems (ID, Content) Values (:id, :name)");
    q.SetParam("id", id);
    q.SetParam("name", name);
    q.ExecSQL();
  }

  // ЗУ1: two contours, the first an outer ring with a hole; ЗУ2: one square contour whose point
  // identifiers run against the ring, in a system the project does not know.
  void MakeParcels() {
    AddCoordSystem("1", "МСК-50");
    AddContour("c1", "50:01:0101001", "ЗУ1", "ЗУ", "образ", "образ", 1, 0,
               {{{"p1", "н1", 0, 0}, {"p2", "н2", 0, 100}, {"p3", "н3", 100, 100}, {"p4", "н4", 100, 0}},
                {{"h1", "н5", 10, 10}, {"h2", "н6", 10, 20}, {"h3", "н7", 20, 20}}},
               "1");
    AddContour("c2", "50:01:0101001", "ЗУ1", "ЗУ", "образ", "образ", 2, 0,
               {{{"t1", "н8", 200, 0}, {"t2", "н9", 200, 10.5}, {"t3", "н10", 210.25, 0}}}, "1");
    AddContour("c3", "50:01:0101001", "ЗУ2", "ЗУ", "уточн", "учтен", 1, 0,
               {{{"q4", "1", 300, 300}, {"q3", "2", 300, 320}, {"q2", "3", 320, 320}, {"q1", "4", 320, 300}}}, "99");
    AddContour("c4", "50:01:0101001", "77", "ЗУ", "измен", "учтен", 1, 0,
               {{{"r1", "11", 500, 500}, {"r2", "12", 500, 510}, {"r3", "13", 510, 510}}}, "1");
  }

  // The list is shown from the project folder, where it outlives the call and its host.
  std::string Workbook() const { return project / "_Перечень координат.xlsx"; }
};

TEST_F(CatalogPMTest, WritesEachParcelsHeadingContoursAndClosedRingsInGeodeticOrder) {
  MakeParcels();
  EXPECT_EQ(CatalogPMDialog(&automation, 0, ProgramArg().c_str()), 0);
  ASSERT_EQ(opened, std::vector<std::string>{Workbook()});
  const zdtest::TXlsxSheet sheet(Workbook());

  const std::vector<std::string> rows = {
      "Перечень координат характерных точек земельных участков||",
      "||",
      "№ участка на чертеже межевания: :ЗУ1||",
      "Кадастровый номер земельного участка: 50:01:0101001:ЗУ1||",
      "Каталог координат характерных точек в системе координат: МСК-50||",
      // 100 × 100 less the hole's 50, plus the second contour's 53.81, in whole metres
      "Площадь земельного участка 10004 м²||",
      "Обозначение характерных точек границ|Координаты, м|",
      "|X|Y",
      "Контур 1||",
      "н1|0|0",
      "н2|100|0",
      "н3|100|100",
      "н4|0|100",
      "н1|0|0",
      "||",
      "н5|10|10",
      "н6|20|10",
      "н7|20|20",
      "н5|10|10",
      "Контур 2||",
      "н8|0|200",
      "н9|10.5|200",
      "н10|0|210.25",
      "н8|0|200",
      "№ участка на чертеже межевания: :ЗУ2||",
      "Кадастровый номер земельного участка: 50:01:0101001:ЗУ2||",
      "Каталог координат характерных точек в системе координат: ||",
      "Площадь земельного участка 400 м²||",
      "Обозначение характерных точек границ|Координаты, м|",
      "|X|Y",
      // One contour: no contour row; points by identifier, not by their place in the ring.
      "4|300|320",
      "3|320|320",
      "2|320|300",
      "1|300|300",
      "4|300|320",
  };
  ASSERT_EQ(sheet.LastRow(), static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(sheet.Row(static_cast<int>(i) + 1), rows[i]) << "row " << i + 1;

  for (const char* range : {"A1:C1", "A3:C3", "A4:C4", "A5:C5", "A6:C6", "B7:C7", "A7:A8", "A9:C9", "A15:C15",
                            "A20:C20", "A25:C25", "B29:C29", "A29:A30"}) {
    EXPECT_TRUE(sheet.Merged(range)) << range;
  }
  EXPECT_FALSE(sheet.Merged("A10:C10"));
  for (int row : {1, 4, 5, 7, 26, 27, 29}) EXPECT_EQ(sheet.Height(row), 30) << row;
  EXPECT_EQ(sheet.Height(3), 0);
  // A width of 14 characters is stored with the cell's padding.
  for (int column : {1, 2, 3}) EXPECT_NEAR(sheet.Width(column), 14.71, 0.01) << column;
}

TEST_F(CatalogPMTest, HeadingsAreLeftAlignedTheNumberRedAndTheListBordered) {
  MakeParcels();
  EXPECT_EQ(CatalogPMDialog(&automation, 0, ProgramArg().c_str()), 0);
  const zdtest::TXlsxSheet sheet(Workbook());

  const struct {
    const char* cell;
    const char* horizontal;
    const char* color;
    bool border;
  } cases[] = {
      {"A1", "center", "", false},       {"A3", "left", "FFFF0000", true}, {"A4", "left", "", true},
      {"A6", "left", "", true},          {"A7", "center", "", true},       {"B8", "center", "", true},
      {"C13", "center", "", true},       {"B15", "center", "", true},      {"C35", "center", "", true},
      {"A25", "left", "FFFF0000", true},
  };
  for (const auto& c : cases) {
    const zdtest::TCellLook look = sheet.Look(c.cell);
    EXPECT_EQ(look.horizontal, c.horizontal) << c.cell;
    EXPECT_EQ(look.color, c.color) << c.cell;
    EXPECT_EQ(look.border, c.border) << c.cell;
  }
}

TEST_F(CatalogPMTest, CancelDuringTheSecondParcelShowsNothing) {
  MakeParcels();
  zdtest::TWindowedGis gis(automation);
  gis.CancelAt("Into q_cnt", 1);  // while the first parcel is written
  EXPECT_EQ(CatalogPMDialog(gis.Object(), 0, ProgramArg().c_str()), 0);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(std::filesystem::exists(Workbook()));
  EXPECT_FALSE(zdtest::TWindowedGis::ProgressWindowOpen());
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CatalogPMTest, WithoutTheProjectDatabaseNothingIsWrittenOrOpened) {
  MakeParcels();
  std::filesystem::remove(project / "Проект.mdb");
  EXPECT_EQ(CatalogPMDialog(&automation, 0, ProgramArg().c_str()), 0);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(std::filesystem::exists(Workbook()));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
}

}  // namespace
}  // namespace zemdesk::reports
