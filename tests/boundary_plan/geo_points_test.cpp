// The geodetic points of the boundary plan: the list loaded from the GIS table, and every post
// and delete of the list written to that table at once, with "." whatever the locale.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boundary_plan/geo_points.h"
#include "plan_gis_fixture.h"
#include "platform/db/db.h"
#include "support/comma_locale.h"

namespace {

using zemdesk::boundary_plan::CreatePointList;
using zemdesk::boundary_plan::kGeoTable;
using zemdesk::boundary_plan::TGeoPoints;

// Тип is text here and holds a network code such as "ГГС", while the field of the same name in the
// point list is an integer.
constexpr const char* kColumns =
    "Тип Char(20), Наименование_сети Char(100), Класс_сети Char(40), Система_координат Char(40), "
    "Наименование_знака Char(100), Тип_знака Char(40), X Float, Y Float, Состояние_наружное_знака Char(40), "
    "Состояние_центра_знака Char(40), Состояние_марки_знака Char(40)";

// What a test types into the list. The network comes last and has a default, so four values in
// braces are enough.
struct TPoint {
  int type;
  double x, y;  // geodetic: x north, y east
  std::string name;
  std::string network = "Сеть";
};

// Tests change the list through tab and read the result back from the GIS table with Row and
// Count, so they check what reached the table and not only what the list holds.
class GeoPointsTest : public zdtest::PlanGisTest {
 protected:
  GeoPointsTest() {
    CreateMapTable(kGeoTable, kColumns);
    // Rows store only the code 26.1; the loading test expects this name in its place.
    Exec("Insert Into CoordSystems (ID, Content) Values ('26.1', 'МСК-26 от СК-95, зона 1')");
    CreatePointList(tab);
    // After this call a Post or Delete on tab reaches the GIS table, so the table and the list's
    // fields have to exist first.
    points.Attach();
  }

  // Sets neither ID nor Код: the post fills both, the first from the GIS row it made and the
  // second from the network's number (0 gives "ГГС", 1 gives "ГССН").
  void Add(const TPoint& p) {
    tab.Append();
    tab.FieldByName("Тип").SetAsInteger(p.type);
    tab.FieldByName("Наименование_сети").SetAsString(p.network);
    tab.FieldByName("Класс_сети").SetAsString("3 класс");
    tab.FieldByName("Название").SetAsString(p.name);
    tab.FieldByName("Тип_МЗ").SetAsString("Центр");
    tab.FieldByName("X").SetAsFloat(p.x);
    tab.FieldByName("Y").SetAsFloat(p.y);
    tab.FieldByName("Состояние_наружное_знака").SetAsString("сохранился");
    tab.FieldByName("CsCode").SetAsString("26.1");
    tab.Post();
  }

  // Columns of the GIS row `rowId`, joined by "|".
  std::string Row(int64_t rowId, const std::vector<std::string>& expressions) {
    // Makes the row current, so that expressions such as a table's column or its obj are read from
    // it.
    Do("Fetch Rec " + std::to_string(rowId) + " From " + kGeoTable);
    std::string row;
    for (const std::string& e : expressions) row += (row.empty() ? "" : "|") + Eval(e);
    return row;
  }
  // Counts the rows that are left, not the highest RowID: after the second of three is deleted it
  // gives 2, though row 3 can still be fetched.
  std::string Count() { return Eval(std::string("TableInfo(") + kGeoTable + ", 8)"); }

  // A GIS row as the GIS scripts write one: network code, names, map x and y.
  void InsertGisRow(const std::string& code, const std::string& name, double mapX, double mapY, bool point = true) {
    // Takes map order, east before north, the reverse of TPoint. The name goes into a quoted
    // literal as it is, so the caller doubles its quotes. The numbers pass through std::to_string,
    // which follows the C locale, so a decimal comma would spoil the statement.
    Do("Dim o As Object");
    if (point) {
      Do("Create Point Into Variable o (" + std::to_string(mapX) + ", " + std::to_string(mapY) + ")");
    } else {
      Do("Create Line Into Variable o (1, 1) (2, 2)");
    }
    Do(std::string("Insert Into ") + kGeoTable +
       " (Тип, Наименование_сети, Класс_сети, Наименование_знака, Тип_знака, X, Y, Состояние_наружное_знака, "
       "Состояние_центра_знака, Состояние_марки_знака, Система_координат, obj) Values (\"" + code +
       "\", \"Сеть\", \"1 класс\", \"" + name + "\", \"Тур\", " + std::to_string(mapX) + ", " + std::to_string(mapY) +
       ", \"сохранился\", \"разрушен (поврежден)\", \"утрачен\", \"26.1\", o)");
    // Frees the name o, so that the next call can declare it again.
    Do("Undim o");
  }

  // tab and processing stand above points because points is built from them; members are made in
  // this order and destroyed in reverse.
  zemdesk::db::TClientDataSet tab;
  bool processing = false;
  TGeoPoints points{*mi_, con_, tab, processing};
};

// Reads the coordinates twice, from the columns and from the drawn object, because the columns are
// rounded to two decimals and the object is not.
const std::vector<std::string> kWritten = {kGeoTable + std::string(".Тип"), kGeoTable + std::string(".X"),
                                           kGeoTable + std::string(".Y"),
                                           "CentroidX(" + std::string(kGeoTable) + ".obj)",
                                           "CentroidY(" + std::string(kGeoTable) + ".obj)",
                                           kGeoTable + std::string(".Наименование_знака")};

TEST_F(GeoPointsTest, APostedPointIsWrittenSwappedAndRoundedAndDrawnWhereItIs) {
  // North 6000000.123 becomes the column Y 6000000.12 and east 400000.456 the column X 400000.46,
  // while the object keeps all three decimals. The quotes in the name must survive the statement
  // that writes it.
  Add({0, 6000000.123, 400000.456, "Пункт \"Донской\""});
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(tab.FieldByName("ID").AsInteger(), 1);
  EXPECT_EQ(tab.FieldByName("Код").AsString(), "ГГС");
  EXPECT_EQ(Row(1, kWritten), "ГГС|400000.46|6000000.12|400000.456|6000000.123|Пункт \"Донской\"");
  EXPECT_EQ(Row(1, {std::string("Str$(ObjectInfo(") + kGeoTable + ".obj, 2))"}),
            "Symbol (33,0,14,\"UZgeopunkt\",0,0)");
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(GeoPointsTest, ACommaLocaleDoesNotReachTheStatements) {
  const zdtest::TCommaLocale locale;
  if (!locale.Active()) GTEST_SKIP() << locale.Why();
  // Shows that the comma is really in force before the post; the same check at the end shows that
  // writing did not switch the locale for the rest of the process.
  ASSERT_EQ(zdtest::TCommaLocale::Separator(), ",");
  Add({0, 6000000.123, 400000.456, "Донской"});
  EXPECT_EQ(Row(1, kWritten), "ГГС|400000.46|6000000.12|400000.456|6000000.123|Донской");
  EXPECT_EQ(zdtest::TCommaLocale::Separator(), ",");
}

TEST_F(GeoPointsTest, AnEditedPointUpdatesItsRowAndAVanishedRowIsInsertedAgain) {
  Add({0, 100, 200, "Первый"});
  Add({1, 300, 400, "Второй"});
  tab.First();
  tab.Edit();
  tab.FieldByName("Название").SetAsString("Первый исправленный");
  tab.FieldByName("X").SetAsFloat(150);
  tab.Post();
  EXPECT_EQ(Count(), "2");
  // The new north 150 lands in the Y column and the untouched east 200 stays in X. Row 2 is read
  // next to see that the update did not reach it.
  EXPECT_EQ(Row(1, kWritten), "ГГС|200|150|200|150|Первый исправленный");
  EXPECT_EQ(Row(2, {std::string(kGeoTable) + ".Тип"}), "ГССН");

  // The GIS row of the second point is deleted behind the list's back.
  Do(std::string("Delete From ") + kGeoTable + " Where RowID = 2");
  tab.Last();
  tab.Edit();
  tab.FieldByName("Название").SetAsString("Второй снова");
  tab.Post();
  // With row 2 gone there is nothing to update, so the post inserts a row. The deleted number is
  // not used again: the new row is 3, and the list's ID follows it.
  EXPECT_EQ(tab.FieldByName("ID").AsInteger(), 3);
  EXPECT_EQ(Row(3, {std::string(kGeoTable) + ".Наименование_знака"}), "Второй снова");
}

TEST_F(GeoPointsTest, DeletingAPointRemovesItsRowAndKeepsTheOthersRowIDs) {
  for (const char* name : {"a", "b", "c"}) Add({2, 10, 20, name});
  tab.SetRecNo(2);
  tab.Delete();
  EXPECT_EQ(Count(), "2");
  // Rows are not renumbered when "b" goes, so the IDs the list holds for the other points still
  // find their rows.
  EXPECT_EQ(Row(3, {std::string(kGeoTable) + ".Наименование_знака"}), "c");
}

TEST_F(GeoPointsTest, LoadingListsThePointsOfTheFirstThreeNetworksOnly) {
  // The rows take RowIDs 1 to 5. The first two are to be listed; each of the other three fails one
  // condition: an unknown network, a line for an object, no object.
  InsertGisRow("ГГС", "Донской", 400000.46, 6000000.12);
  InsertGisRow("ГССН", "ОМЗ \"\"1\"\"", 1300000, 500000);
  InsertGisRow("XYZ", "Чужой", 1, 2);           // no network of dGeoNets
  InsertGisRow("ГГС", "Линия", 0, 0, false);    // not a point
  Do(std::string("Insert Into ") + kGeoTable + " (Тип, Наименование_знака) Values (\"ГГС\", \"Без объекта\")");
  // A point of the boundary marks' network is written with its symbol but not listed again.
  processing = false;
  {
    // A second list with its own flag writes the point, so that it stands in the GIS table without
    // having been in tab.
    zemdesk::db::TClientDataSet other;
    CreatePointList(other);
    bool otherProcessing = false;
    TGeoPoints writer(*mi_, con_, other, otherProcessing);
    writer.Attach();
    other.Append();
    // Networks count from 0, so 3 is the fourth, the first one past those that Load lists.
    other.FieldByName("Тип").SetAsInteger(3);
    other.FieldByName("X").SetAsFloat(5);
    other.FieldByName("Y").SetAsFloat(6);
    other.Post();
  }
  EXPECT_EQ(Row(6, {std::string("Str$(ObjectInfo(") + kGeoTable + ".obj, 2))"}),
            "Symbol (41,0,6,\"MapInfo Cartographic\",0,0)");
  const std::string before = Count();

  // Add posts with the flag down and its rows are written. Load runs with it up, and the unchanged
  // count below shows that the rows it puts into tab are not inserted a second time.
  processing = true;
  points.Load();
  processing = false;
  std::vector<std::string> listed;
  for (tab.First(); !tab.Eof(); tab.Next()) {
    listed.push_back(tab.FieldByName("ID").AsString() + ":" + tab.FieldByName("Тип").AsString() + ":" +
                     tab.FieldByName("Название").AsString() + ":" + tab.FieldByName("X").AsString() + ":" +
                     tab.FieldByName("Y").AsString() + ":" + tab.FieldByName("Система_координат").AsString() + ":" +
                     tab.FieldByName("Состояние_центра_знака").AsString());
  }
  // Loading swaps the axes back: map x 400000.46 and y 6000000.12 are listed as X 6000000.12 and Y
  // 400000.46.
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "1:0:Донской:6000000.12:400000.46:МСК-26 от СК-95, зона 1:разрушен (поврежден)",
                        "2:1:ОМЗ \"1\":500000:1300000:МСК-26 от СК-95, зона 1:разрушен (поврежден)"}));
  // Loading wrote nothing back.
  EXPECT_EQ(Count(), before);
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(GeoPointsTest, WithoutTheGisTableTheListStaysEmptyAfterOneErrorBox) {
  Do(std::string("Drop Table ") + kGeoTable);
  processing = true;
  points.Load();
  processing = false;
  EXPECT_TRUE(tab.IsEmpty());
  // An assertion, since the next line reads the first box and must not run without one.
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].caption, "Ошибка");
}

}  // namespace
