// The Select statements of the document builders, sent verbatim, over the fixture tables.
#include "gis_fixture.h"

namespace gistest {
namespace {

using Strings = std::vector<std::string>;

// Sends Select, Update, Insert and Delete statements to the engine as text and checks the tables
// they leave. SetUp gives every test fresh project tables; Do runs a statement, Rows and Values
// read a whole table back, Eval computes one expression, and DoError gives the text of a failure.
// A table named by Into stays open for the later statements of its test, so their order matters:
// several tests change the base rows between making a query and reading it. An expression such as
// q_tmp.Col1 reads the table's current row, which Fetch moves.
class SelectTest : public TEngineTest {
 protected:
  void SetUp() override { MakeProjectTables(); }
};

TEST_F(SelectTest, ParcelSummaryGroupsByParcelAndOrdersByTheNumberAfterU) {
  // The order number is what follows the letter У: in "ЗУ1" InStr finds it at 2, Mid$ takes the
  // text from 3, and Val turns "1" into 1. Order By uses this alias, so aliases must be known
  // before the rows are sorted.
  Do("Select Квартал, Номер_участка, (Квартал+\":\"+Номер_участка) \"Кад_номер\", Статус_участка, "
     "Val(Mid$(Номер_участка, InStr(1,UCase$(Номер_участка),\"У\")+1, Len(Номер_участка))) \"Порядковый_номер\", "
     "Count(*) \"Количество\" From Участки Where Тип_участка in(\"ЗУ\",\"ЕЗ\") and Статус_участка in (\"образ\",\"уточн\") "
     "Group By Квартал, Номер_участка, Статус_участка Order By Квартал, Порядковый_номер, Номер_участка, Статус_участка "
     "Into q_zu_new NoSelect");
  EXPECT_EQ(Rows("q_zu_new", "Кад_номер"), (Strings{"50:01:0101001:ЗУ1", "50:01:0101001:ЗУ2"}));
  EXPECT_EQ(Rows("q_zu_new", "Порядковый_номер"), (Strings{"1", "2"}));
  // Two contour rows share the quarter, number and status of ЗУ1 and fall into one group, hence
  // the count 2.
  EXPECT_EQ(Rows("q_zu_new", "Количество"), (Strings{"2", "1"}));
  EXPECT_EQ(Eval("TableInfo(q_zu_new, 8)"), "2");
}

TEST_F(SelectTest, ParcelSelectionSumsRoundedAreasAndBoundsPerGroup) {
  // ID_участка is neither grouped nor aggregated, yet it is selected and sorted by, so a group has
  // to supply a value from one of its rows. The precision of Round is passed as the string "0.01"
  // and must be taken as a number.
  Do("Select ID_участка, Квартал, Номер_участка, (Квартал+\":\"+Номер_участка) \"Кад_номер\", Тип_участка, Статус_участка, "
     "Тип_контура, Формула_погрешности, Вид_права, Val(Mid$(Номер_участка, InStr(1,UCase$(Номер_участка),\"У\")+1, "
     "Len(Номер_участка))) \"Порядковый_номер\", Count(*) \"Количество\", Sum(Round(CartesianArea(obj, \"sq m\"), \"0.01\")) "
     "\"Площадь\", Sum(Round(Площадь_декл, \"0.01\")) \"Площадь_декл\", Mt, Sum(ObjectGeography(obj, 3)-ObjectGeography(obj, 1)) "
     "\"K1\", Sum(ObjectGeography(obj, 4)-ObjectGeography(obj, 2)) \"K2\" From Участки Where Тип_участка in (\"ЗУ\",\"ЕЗ\") "
     "and Статус_участка in (\"образ\",\"уточн\",\"измен\") Group By Квартал, Номер_участка, Статус_участка "
     "Order By ID_участка Into q_zu_new NoSelect");
  EXPECT_EQ(Rows("q_zu_new", "ID_участка"), (Strings{"u1", "u2"}));
  // Each contour is rounded before it is added: 9600 + 100 = 9700 for ЗУ1, the two areas that the
  // contour query below lists separately.
  EXPECT_EQ(Rows("q_zu_new", "Площадь"), (Strings{"9700", "5000"}));
  EXPECT_EQ(Rows("q_zu_new", "Площадь_декл"), (Strings{"9700", "5000"}));
  // K1 and K2 add up the width and the height of each contour on its own; they do not measure the
  // extent of the whole group.
  EXPECT_EQ(Rows("q_zu_new", "K1"), (Strings{"110", "100"}));
  EXPECT_EQ(Rows("q_zu_new", "K2"), (Strings{"110", "50"}));
}

TEST_F(SelectTest, ContourQueryTakesIntoBeforeOrderByAndSortsDescending) {
  // Gives u3 a contour type different from that of u1, so that the second sort key has something
  // to decide.
  Do("Update Участки Set Тип_контура = \"учтен\" Where ID_участка = \"u3\"");
  Do("Select ID_участка, Статус_участка, Тип_контура, Квартал, Номер_участка, Номер_контура, Система_координат, Mt,  "
     "Round(CartesianArea(obj, \"sq m\"), \"0.01\") \"Площадь\", Round(Площадь_декл, \"0.01\") \"Площадь_декл\", "
     "(ObjectGeography(obj, 3)-ObjectGeography(obj, 1)) \"K1\", (ObjectGeography(obj, 4)-ObjectGeography(obj, 2)) \"K2\", "
     "Len(Тип_контура) \"Длина_типа\", Формула_погрешности From Участки Where Квартал = \"50:01:0101001\" and "
     "Номер_участка = \"ЗУ1\" and Статус_участка = \"образ\" and Тип_контура in(\"образ\",\"учтен\") Into q_cnt "
     "Order By Длина_типа Desc, Тип_контура, Номер_контура NoSelect");
  // Both types are 5 characters long, so the descending key ties and the type name, ascending,
  // sets the order. Len has to count characters, not bytes, for this.
  EXPECT_EQ(Rows("q_cnt", "Тип_контура"), (Strings{"образ", "учтен"}));
  EXPECT_EQ(Rows("q_cnt", "Площадь"), (Strings{"9600", "100"}));
  EXPECT_EQ(Rows("q_cnt", "Площадь_декл"), (Strings{"9600", "100"}));
  EXPECT_EQ(Rows("q_cnt", "Длина_типа"), (Strings{"5", "5"}));
}

TEST_F(SelectTest, RingsAndLinksOfAContour) {
  Do("Select Номер_полигона From Участки_связи Where ID_участка = \"u1\" Group By Номер_полигона Order By Номер_полигона "
     "Into q_lnk_pol NoSelect");
  EXPECT_EQ(Rows("q_lnk_pol", "Col1"), (Strings{"1"}));
  // Both tables have an ID_участка, so the condition names its table; columns such as Статус_точки
  // are left unqualified and are looked up in both. The join on ID_точки1 brings in the number of
  // the point where each link starts.
  Do("Select Номер_связи, Статус_связи, Номер_полигона, Участки_связи.ID_точки1, Участки_точки.Номер_точки,       "
     "Участки_связи.ID_точки2, Статус_точки, Номер_в_схеме, Примечание, Прохождение, Mt, Nпп From  Участки_связи, "
     "Участки_точки Where Участки_связи.ID_участка = \"u1\" and Участки_связи.Номер_полигона = 1   and "
     "Участки_точки.ID_точки = Участки_связи.ID_точки1 Order By Номер_связи Desc Into q_lnk NoSelect");
  EXPECT_EQ(Rows("q_lnk", "ID_точки1"), (Strings{"p4", "p3", "p2", "p1"}));
  EXPECT_EQ(Rows("q_lnk", "Номер_точки"), (Strings{"н4", "н3", "н2", "н1"}));
  // COL6 means the sixth column of the list, ID_точки2, whatever the letter case. The links form a
  // closed ring: the last one, listed first, runs from p4 back to p1.
  EXPECT_EQ(Rows("q_lnk", "COL6"), (Strings{"p1", "p4", "p3", "p2"}));
}

TEST_F(SelectTest, SubqueriesInAndIntoFromAQueryTable) {
  Do("Select * From Участки_связи Where ID_участка in (Select ID_участка From Участки Where Тип_участка in (\"ЗУ\") and "
     "Статус_участка in (\"образ\") and Номер_участка = \"ЗУ1\") Into q_lnk NoSelect");
  EXPECT_EQ(Eval("TableInfo(q_lnk, 8)"), "4");
  // Removes the link that starts at p3 from the base table after q_lnk was made. The subquery over
  // q_lnk must no longer yield p3, so the next Select finds p1, p2 and p4.
  Do("Delete From Участки_связи Where Номер_связи = 3");
  Do("Select * From Участки_точки Where ID_точки in (Select ID_точки1 From q_lnk) Into q_pnt NoSelect");
  EXPECT_EQ(Rows("q_pnt", "ID_точки"), (Strings{"p1", "p2", "p4"}));
  Do("Select * From Участки_точки Where Nпол = 2 Order By Nпп Into q_pnt noSelect");
  EXPECT_EQ(Rows("q_pnt", "ID_точки"), (Strings{"p6", "p5"}));
  Do("Select * From Участки_точки Where not(ID_точки in (\"p1\",\"p2\")) and RowID > 3 Into q_pnt NoSelect");
  EXPECT_EQ(Rows("q_pnt", "ID_точки"), (Strings{"p4", "p5", "p6"}));
}

TEST_F(SelectTest, OrderByBeforeGroupByWithColumnNumbersAndContainsAny) {
  // Order By stands before Group By here, and Col1 and Col2 mean columns of the Select list.
  // Contains Any holds when at least one point lies in the region, which leaves u3 out.
  Do("Select ID_участка \"Номер\", Квартал From Участки Where Str$(obj) = \"Region\" and Obj Contains Any(Select Obj "
     "From Участки_точки) Order By Col1 Desc Group By Col1, Col2 Into q_zu NoSelect");
  EXPECT_EQ(Rows("q_zu", "Номер"), (Strings{"u2", "u1"})) << "a point on a border counts as contained";
  // An expression without an alias can be reached as Col1; grouping by it merges the two contours
  // of ЗУ1 into one row.
  Do("Select Квартал+\":\"+Номер_участка From Участки Order By Col1 Group By Col1 Into q_tmp1 NoSelect");
  EXPECT_EQ(Rows("q_tmp1", "Col1"), (Strings{"50:01:0101001:ЗУ1", "50:01:0101001:ЗУ2"}));
}

TEST_F(SelectTest, AggregatesWithoutGroupGiveOneRowEvenWhenNothingMatches) {
  // One statement and the value expected in its single row. The fixture has six points, so
  // Count(*) * 2 is 12; with Nпол = 1 there are four points numbered up to 4, and 4 * 2 + 4 is 12
  // as well.
  struct TCase {
    const char* statement;
    const char* expression;  // evaluated on the one row of q_tmp
    const char* expected;
  } cases[] = {
      {"Select Min(ObjectGeography(obj, 1)) From Участки Into q_tmp NoSelect", "q_tmp.Col1", "0"},
      {"Select Max(ObjectGeography(obj, 3)) From Участки Into q_tmp NoSelect", "q_tmp.Col1", "310"},
      {"Select Count(*), Max(Nпп) From Участки_точки Where Nпол = 7 Into q_tmp NoSelect", "q_tmp.Col1", "0"},
      // An aggregate inside an expression is still an aggregate.
      {"Select Count(*) * 2 From Участки_точки Into q_tmp NoSelect", "q_tmp.Col1", "12"},
      {"Select Count(*) * 2 + Max(Nпп) From Участки_точки Where Nпол = 1 Into q_tmp NoSelect", "q_tmp.Col1", "12"},
      // A plain column beside an aggregate over no rows: the one row, the column empty.
      {"Select Номер_точки, Count(*) From Участки_точки Where Nпол = 7 Into q_tmp NoSelect", "q_tmp.Col2", "0"},
      {"Select Номер_точки, Count(*) From Участки_точки Where Nпол = 7 Into q_tmp NoSelect", "q_tmp.Col1", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.statement);
    Do(c.statement);
    // Without Group By an aggregate query has exactly one row, even when the Where matches
    // nothing.
    EXPECT_EQ(Eval("TableInfo(q_tmp, 8)"), "1");
    Do("Fetch First From q_tmp");
    EXPECT_EQ(Eval(c.expression), c.expected);
  }
  Do("Select Count(*), Max(Nпп) From Участки_точки Where Nпол = 7 Into q_tmp NoSelect");
  EXPECT_EQ(Eval("ColumnInfo(q_tmp, \"Col2\", 1)"), "Max(Nпп)") << "a column without alias is named by its text";
}

TEST_F(SelectTest, WithinTestsTheCentroidOfTheRowObject) {
  // A region half outside the contour: its centroid (150, 50) is outside, so it is not
  // within; one whose centroid is inside counts although it sticks out.
  Do("Dim v As Object");
  Do("Create Region Into Variable v 1 4 (50,0) (250,0) (250,100) (50,100)");
  // The row must keep its own object: v is given another region next, and if the row followed it,
  // "half" would wrongly turn up in q_in.
  Do("Insert Into Участки (ID_участка, obj) Values (\"half\", v)");
  Do("Create Region Into Variable v 1 4 (-5,-5) (30,-5) (30,30) (-5,30)");
  Do("Insert Into Участки (ID_участка, obj) Values (\"c_in\", v)");
  Do("Select * From Участки Where ID_участка = \"u1\" Into q_cnt NoSelect");
  // u1 is within itself, and c_in has its centroid at (12.5, 12.5), inside u1.
  Do("Select * From Участки Where Obj Within Any (Select Obj From q_cnt) Into q_in NoSelect");
  EXPECT_EQ(Rows("q_in", "ID_участка"), (Strings{"u1", "c_in"}));
  // v still holds the second region, the same shape as the object of c_in, so a region counts as
  // entirely within an equal one.
  Do("Select * From Участки Where obj Entirely Within v Into q_in NoSelect");
  EXPECT_EQ(Rows("q_in", "ID_участка"), (Strings{"c_in"}));
  Do("Select * From Участки_точки Where obj Within v Into q_in NoSelect");
  EXPECT_EQ(Rows("q_in", "ID_точки"), (Strings{"p1"})) << "a point on the region's border is within it";
}

TEST_F(SelectTest, IntersectsWithABufferedPointFindsTheNode) {
  // The column is written ID_Участка here and ID_участка elsewhere: names match regardless of
  // case, Cyrillic letters included.
  Do("Select * From Участки_точки Where ID_Участка = \"u1\" and Статус_точки in(\"образ\",\"уточн\",\"учтен\") Into q_pnt_all noSelect");
  // The buffer is a circle of 0.01 m drawn with 6 segments, so in effect it asks for the node at
  // (100, 100). It reads a query table, whose rows must still offer their objects.
  Do("Select * From q_pnt_all Where obj Intersects Buffer(CreatePoint(100.00,100.00), 6, 0.01, \"m\") Into q_tmp noSelect");
  EXPECT_EQ(Rows("q_tmp", "ID_точки"), (Strings{"p3"}));
}

TEST_F(SelectTest, QueryTablesAreViewsOverTheirBaseRows) {
  Do("Select * From Участки Where Номер_участка = \"ЗУ2\" Into q_tmp NoSelect");
  // Writes through the query into the base row. Turning the region into a polyline and back must
  // keep its shape, which the area check on 5000 confirms.
  Do("Update q_tmp Set Площадь_декл = 4999.999, obj = ConvertToRegion(ConvertToPLine(obj))");
  Do("Fetch First From q_tmp");
  EXPECT_EQ(Eval("TableInfo(q_tmp, 12)"), "Участки");
  EXPECT_EQ(Eval("Str$(q_tmp.obj)"), "Region");
  // Reads the same row straight from the base table, where it is row 3, to show that the update
  // went beyond q_tmp.
  Do("Select * From Участки Where RowID = 3 Into q_base NoSelect");
  EXPECT_EQ(Eval("q_base.Площадь_декл"), "5000") << "Decimal(12,2) rounds the stored value";
  EXPECT_EQ(Eval("Round(CartesianArea(q_base.obj, \"sq m\"), \"0.01\")"), "5000");
  // Deleting through the query removes the base row too: three parcels become two.
  Do("Delete From q_tmp");
  EXPECT_EQ(Eval("TableInfo(Участки, 8)"), "2");
}

// A table whose rows wait with their source (a server link) is not read for an Update: each row
// is changed as it streams, with the styles the session had when the Update ran.
TEST_F(SelectTest, UpdateOfRowsStillWithTheirSourceChangesThemAsTheyStream) {
  const std::string cs = "CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)";
  auto table = std::make_unique<gis::TBaseTable>(
      "Связь", std::vector<gis::TColumn>{{"Номер", gis::TColumnType::Integer}, {"Имя", gis::TColumnType::Char, 10}}, cs);
  int reads = 0;
  // The callback is kept and run later, when rows are first needed. It counts its runs through a
  // reference to reads, so it may only run while this test body is active.
  table->DeferRows([&reads](const gis::TRowSink& sink) {
    ++reads;
    for (int n = 1; n <= 3; ++n) {
      // Row 2 is a polyline, so the Where of the Update must pass it by and change rows 1 and 3
      // only.
      auto shape = std::make_shared<gis::TGeoObject>(n == 2 ? gis::TObjectType::Polyline : gis::TObjectType::Region);
      // A triangle of three points whose first point is not repeated at the end; the node count of
      // 3 checked below shows that the conversions add none.
      shape->sections = {{{0, 0}, {10.0 * n, 0}, {0, 10}}};
      shape->pen = "Pen (1,2,0)";
      if (n != 2) shape->brush = "Brush (2,255,0)";
      sink({gis::TValue::Integer(n), gis::TValue::String("к" + std::to_string(n))}, shape);
    }
  });
  gis::TBaseTable& linked = engine.AddTable(std::move(table));
  // Converting to a polyline drops the region's own brush, so converting back takes the session's.
  // Pattern 5 is current for the Update, and pattern 7 is set before any row is read: a conversion
  // that looked at the session only while streaming would give 7.
  Do("Set Style Brush MakeBrush(5, 16711680, 0)");
  Do("Update Связь Set obj = ConvertToRegion(ConvertToPLine(obj)), Имя = Имя + \"!\" Where Str$(obj) = \"Region\"");
  Do("Set Style Brush MakeBrush(7, 65280, 0)");
  // Neither the Update nor the style changes have asked the source for rows; the reading by Rows
  // below is the first to do so.
  EXPECT_EQ(reads, 0);
  EXPECT_TRUE(linked.DeferredRows());
  EXPECT_EQ(Rows("Связь", "Имя"), (Strings{"к1!", "к2", "к3!"}));
  EXPECT_EQ(Values("Связь", "Str$(Связь.obj)"), (Strings{"Region", "Polyline", "Region"}));
  // Rows and Values have both gone through the table by now, yet the source was asked once: the
  // rows are kept after the first reading.
  EXPECT_EQ(reads, 1);
  Do("Select * From Связь Where Str$(obj) = \"Region\" Into q_region NoSelect");
  EXPECT_EQ(Values("q_region", "StyleAttr(ObjectInfo(q_region.obj, 3), 1)"), (Strings{"5", "5"}))
      << "the regions are filled with the brush current when the Update ran";
  EXPECT_EQ(Values("q_region", "ObjectInfo(q_region.obj, 20)"), (Strings{"3", "3"}));
}

TEST_F(SelectTest, InsertSelectCopiesRowsWithTheirObjects) {
  Do("Create Table Копия (ID Char(10), Номер Char(10))");
  // Create Map lets the table hold objects; the Insert that names obj relies on it.
  Do("Create Map For Копия CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)");
  Do("Insert Into Копия (ID, Номер, obj) Select ID_точки, Номер_точки, obj From Участки_точки Where Nпол = 2");
  EXPECT_EQ(Rows("Копия", "Номер"), (Strings{"н5", "н6"}));
  EXPECT_EQ(Values("Копия", "Str$(Копия.obj)"), (Strings{"Point", "Point"}));
  // With no column list the values go in by position: ID_участка into ID and Номер_участка into
  // Номер.
  Do("Insert Into Копия Select ID_участка, Номер_участка From Участки Where Номер_участка = \"ЗУ2\"");
  EXPECT_EQ(Rows("Копия", "ID"), (Strings{"p5", "p6", "u2"}));
  Do("Fetch Last From Копия");
  EXPECT_EQ(Eval("CartesianArea(Копия.obj, \"sq m\")"), "5000") << "a Select list without obj still brings the row's object";
  // Two values for one column must be refused, as must an Insert into a table that is not open.
  EXPECT_NE(DoError("Insert Into Копия (ID) Values (1, 2)"), "");
  EXPECT_NE(DoError("Insert Into q_нет (ID) Values (1)"), "");
}

TEST_F(SelectTest, AQueryMayReplaceTheQueryItReads) {
  Do("Select * From Участки_точки Where Nпол = 1 Into q_tmp NoSelect");
  // The source and the target have the same name, so the old q_tmp has to be read before the new
  // one takes its place.
  Do("Select * From q_tmp Where Nпп > 2 Into q_tmp NoSelect");
  EXPECT_EQ(Rows("q_tmp", "ID_точки"), (Strings{"p3", "p4"}));
  // The replaced query still leads to the base rows: the status of p3 and p4 changes in
  // Участки_точки, where the next Select finds two.
  Do("Update q_tmp Set Статус_точки = \"уточн\"");
  Do("Select * From Участки_точки Where Статус_точки = \"уточн\" Into q_check NoSelect");
  EXPECT_EQ(Eval("TableInfo(q_check, 8)"), "2");
  // The three project tables, q_tmp and q_check make 5; the q_tmp that was replaced must not stay
  // in the count.
  EXPECT_EQ(Eval("NumTables()"), "5");
}

TEST_F(SelectTest, SelectWithoutNoSelectBecomesTheSelection) {
  // With neither Into nor NoSelect the result becomes Selection, which later statements can read
  // like a table.
  Do("Select * From Участки_точки Where RowID in (2, 3)");
  EXPECT_EQ(Eval("SelectionInfo(1)"), "Участки_точки");
  EXPECT_EQ(Eval("SelectionInfo(3)"), "2");
  Do("Select * From Selection Into q_tmp NoSelect");
  EXPECT_EQ(Rows("q_tmp", "ID_точки"), (Strings{"p2", "p3"}));
  // A bare Obj serves as a condition. This query and the one before it say NoSelect, so the
  // selection stays as it was and both ways of asking its name agree.
  Do("Select * From Участки Where Obj Into q_tmp2 NoSelect");
  EXPECT_EQ(Eval("SelectionInfo(2)"), Eval("TableInfo(Selection, 1)"));
}

TEST_F(SelectTest, TwoTableIntersectsJoinWithQualifiedObjects) {
  // The tables are joined by geometry alone, with no equal key. Point p2 meets regions of both
  // parcels, so both cadastral numbers come out.
  Do("Select Квартал+\":\"+Номер_участка from Участки, Участки_точки Where Участки.Obj Intersects Участки_точки.Obj and "
     "Участки_точки.ID_точки=\"p2\" Order By Col1 Group By Col1 Into q_tmp1 NoSelect");
  EXPECT_EQ(Rows("q_tmp1", "Col1"), (Strings{"50:01:0101001:ЗУ1", "50:01:0101001:ЗУ2"}));
}

TEST_F(SelectTest, UnknownNamesAndClausesFailNamingTheStatement) {
  const std::string bad = "Select Нет_такой From Участки Into q NoSelect";
  // The message has to carry both the unknown name and the whole statement, so that a failure can
  // be traced to its text.
  const std::string message = DoError(bad);
  EXPECT_NE(message.find("Нет_такой"), std::string::npos) << message;
  EXPECT_NE(message.find(bad), std::string::npos) << message;
  EXPECT_NE(DoError("Select * From Нет_таблицы Into q"), "");
  EXPECT_NE(DoError("Select * From Участки Into q Having 1"), "");
  EXPECT_NE(DoError("Select * From Участки Group By Col99 Into q"), "");
  EXPECT_NE(DoError("Frobnicate Table Участки"), "");
}

// An equality of a column with a constant looks the rows up in the table's index: the same rows
// in the same order as reading every row, before and after the table changes.
TEST_F(SelectTest, EqualityOnAColumnFindsWhatReadingEveryRowFinds) {
  Do("Create Table Т (Имя Char(10), Номер Integer, Доля Float)");
  // The names differ by case, alphabet and a trailing space, and one is the digit string "5", so
  // that an index lookup has to follow the same comparison rules as a full reading.
  for (const char* row : {"\"ab\", 5, 0.5", "\"Аб\", 7, 5", "\"AB\", 5, 5", "\"5\", 6, 0", "\"аБ\", 7, 0.5", "\"ab \", 5, 1"}) {
    Do(std::string("Insert Into Т (Имя, Номер, Доля) Values (") + row + ")");
  }
  Do("Dim v As String");
  Do("v = \"АБ\"");
  // Each Where on the column, and the same through an expression of the column, which the index
  // cannot serve.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Имя = \"AB\"", "Имя + \"\" = \"AB\""},     {"\"аб\" = Имя", "\"аб\" = Имя + \"\""},
      {"Имя = v", "Имя + \"\" = v"},                 {"Имя = 5", "Имя + \"\" = 5"},
      {"Номер = 5", "Номер + 0 = 5"},                 {"Номер = \"7\"", "Номер + 0 = \"7\""},
      {"Номер = 5.0", "Номер + 0 = 5.0"},             {"Номер = 4", "Номер + 0 = 4"},
      {"Имя = \"ab\" and Номер = 5", "Имя + \"\" = \"ab\" and Номер + 0 = 5"},
      {"Номер = 7 and Доля = 5", "Номер + 0 = 7 and Доля = 5"}};
  // Returns the names in row order, each in brackets, so that "ab " can be told from "ab" and a
  // changed order shows as a difference.
  const auto found = [&](const std::string& where) {
    Do("Select * From Т Where " + where + " Into q NoSelect");
    std::string rows;
    for (const std::string& name : Rows("q", "Имя")) rows += "[" + name + "]";
    return rows;
  };
  const auto expectSame = [&](const char* when) {
    for (const auto& [indexed, scanned] : cases) EXPECT_EQ(found(indexed), found(scanned)) << when << ": " << indexed;
  };
  expectSame("as inserted");
  // Case is ignored but the trailing space counts, so "ab " is not found.
  EXPECT_EQ(found("Имя = \"ab\""), "[ab][AB]");
  // Earlier queries have already looked up both columns. Row 4 now gets values other rows have,
  // and it must appear in its table position, between "AB" and "ab ", not at the end.
  Do("Update Т Set Имя = \"ab\", Номер = 5 Where Номер = 6");
  expectSame("after an update");
  EXPECT_EQ(found("Имя = \"ab\""), "[ab][AB][ab]");
  Do("Insert Into Т (Имя, Номер) Values (\"Ab\", 5)");
  // Takes out the two Cyrillic rows, so lookups must neither return deleted rows nor lose those
  // around them. Number 5 is then left in rows 1, 3, 4, 6 and the newly inserted one.
  Do("Delete From Т Where Номер = 7");
  expectSame("after an insert and a delete");
  EXPECT_EQ(found("Номер = 5"), "[ab][AB][ab][ab ][Ab]");
}

}  // namespace
}  // namespace gistest
