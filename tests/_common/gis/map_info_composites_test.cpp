// The composite methods over a scripted GIS (its tables, windows, layers and columns), the
// callback reader and the style readers. The same searches are run against the embedded GIS
// by its own tests.
#include "_common/files.h"
#include "_common/gis/text_measure.h"
#include "wrapper_fixture.h"

namespace {

using namespace zemdesk;
using Texts = std::vector<std::string>;

// Checks the wrapper's composite methods against a GIS that answers by the exact text of an
// expression. A fixture turns short lists of tables, windows, columns and layers into such
// answers, so a test first scripts its world, then calls a method and compares the returned value
// or the statements that reached the GIS. Scripted answers outlive a clearing of the log, which
// lets one script serve several calls while the statements are compared call by call. The style
// readers and the callback reader are static and need no scripted answers.
struct TGisTable {
  std::string name;
  int kind;  // 1 an ordinary table, 2 a query
  bool mappable;
  int rows;
};

// The helpers number things from 1, as the expressions do, while the vectors count from 0. The
// scripted world is fixed: a statement such as Close Table does not alter the list, so a test must
// include a temporary table from the start if the method is to find it.
class Composites : public zdtest::TWrapperTest {
 protected:
  // Some facts are scripted under the table's number and some under its name, since the methods
  // ask in both ways. For {"T", 1, true, 3} in first place, TableInfo(1,1) gives T, TableInfo(1,3)
  // gives 1, both TableInfo(1,5) and TableInfo(T,5) give T for true, and TableInfo(T,8) gives 3.
  void Tables(const std::vector<TGisTable>& tables) {
    gis.Answer("NumTables()", std::to_string(tables.size()));
    for (size_t i = 0; i < tables.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      const TGisTable& t = tables[i];
      gis.Answer("TableInfo(" + n + ",1)", t.name);
      gis.Answer("TableInfo(" + n + ",3)", std::to_string(t.kind));
      gis.Answer("TableInfo(" + n + ",5)", t.mappable ? "T" : "F");
      gis.Answer("TableInfo(" + t.name + ",5)", t.mappable ? "T" : "F");
      gis.Answer("TableInfo(" + t.name + ",8)", std::to_string(t.rows));
    }
  }
  // Titles are asked by window number, and so is the identifier that later calls take.
  void Windows(const Texts& titles) {
    gis.Answer("NumWindows()", std::to_string(titles.size()));
    for (size_t i = 0; i < titles.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      gis.Answer("WindowInfo(" + n + ",1)", titles[i]);
      // Identifiers start at 101, so a method that returned the window's number instead of its
      // identifier would be caught: window 3 has the identifier 103.
      gis.Answer("WindowID(" + n + ")", std::to_string(100 + i + 1));
    }
  }
  // Names are asked by position as Col1, Col2 and so on, so the position a search returns is the
  // number in that expression.
  void Columns(const std::string& table, const Texts& names) {
    gis.Answer("NumCols(" + table + ")", std::to_string(names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
      gis.Answer("ColumnInfo(" + table + ",Col" + std::to_string(i + 1) + ",1)", names[i]);
    }
  }
  // The first argument goes into the expressions unchanged. Layer positions begin at 1, which
  // leaves 0 free to mean that nothing was found.
  void Layers(int window, const Texts& names) {
    const std::string w = std::to_string(window);
    gis.Answer("MapperInfo(" + w + ",9)", std::to_string(names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
      gis.Answer("LayerInfo(" + w + "," + std::to_string(i + 1) + ",1)", names[i]);
    }
  }
};

// A difference in case alone makes another name, for Cyrillic and Latin letters alike, and an
// empty name matches no table.
TEST_F(Composites, FindTableComparesNamesExactly) {
  Tables({{"Участки", 1, true, 3}, {"q_zu", 2, true, 1}});
  EXPECT_TRUE(mi->FindTable("Участки"));
  EXPECT_TRUE(mi->FindTable("q_zu"));
  EXPECT_FALSE(mi->FindTable("участки"));
  EXPECT_FALSE(mi->FindTable("Q_ZU"));
  EXPECT_FALSE(mi->FindTable("Точки"));
  EXPECT_FALSE(mi->FindTable(""));
}

// The failure hits the first name of each list. The searches for a table and a layer compare whole
// names, the one for a column accepts a part, and an empty text would satisfy either comparison
// against an empty answer.
TEST_F(Composites, ASearchInterruptedByAFailureFindsNothing) {
  // After the failure every answer is empty: an empty name must not be "found" in it.
  gis.Answer("NumTables()", "2");
  gis.FailOn("TableInfo(1,1)", "no table 1");
  EXPECT_FALSE(mi->FindTable(""));
  // The state has to be cleared before the next search. Otherwise that search would send nothing,
  // return 0 for the wrong reason and show no box, and the count of three at the end would not be
  // reached.
  mi->ErrorState(false, "");
  Layers(3, {"Участки", "Точки"});
  gis.FailOn("LayerInfo(3,1,1)", "no layer");
  EXPECT_EQ(mi->FindLayer(3, ""), 0);
  mi->ErrorState(false, "");
  gis.Answer("NumCols(T)", "2");
  gis.FailOn("ColumnInfo(T,Col1,1)", "no column");
  EXPECT_EQ(mi->FindColumn("T", "", true), 0);
  EXPECT_EQ(boxes.Boxes().size(), 3u);
}

// The result is the window's identifier, and the flag chooses between a part of the title and the
// whole of it. "Участки" is part of titles 1 and 3, so the lower number wins and gives 101; as a
// whole title it matches none and gives 0. Case counts here, unlike in the search for a column.
TEST_F(Composites, FindWindowTakesTheFirstMatchByNumber) {
  Windows({"Участки Карта", "Список", "Участки,Точки Карта"});
  EXPECT_EQ(mi->FindWindow("Участки", true), 101);
  EXPECT_EQ(mi->FindWindow("Точки", true), 103);
  EXPECT_EQ(mi->FindWindow("Список", false), 102);
  EXPECT_EQ(mi->FindWindow("Участки", false), 0);
  EXPECT_EQ(mi->FindWindow("список", false), 0);
}

// The flag again admits a part of the name. "НОМЕР" is part of "Номер_участка" and gives 2, while
// "Номер" asked as a whole name gives 0.
TEST_F(Composites, FindColumnIgnoresCase) {
  Columns("T", {"ID", "Номер_участка", "Площадь"});
  EXPECT_EQ(mi->FindColumn("T", "номер_участка", false), 2);
  EXPECT_EQ(mi->FindColumn("T", "ПЛОЩАДЬ", false), 3);
  EXPECT_EQ(mi->FindColumn("T", "Номер", false), 0);
  EXPECT_EQ(mi->FindColumn("T", "НОМЕР", true), 2);
  EXPECT_EQ(mi->FindColumn("T", "Кадастр", true), 0);
}

// The position counts from 1 in the window's own order, and names must agree in case, as with
// tables.
TEST_F(Composites, FindLayerGivesThePositionInTheWindow) {
  Layers(3, {"Участки", "Точки"});
  EXPECT_EQ(mi->FindLayer(3, "Точки"), 2);
  EXPECT_EQ(mi->FindLayer(3, "точки"), 0);
  EXPECT_EQ(mi->FindLayer(3, "Границы"), 0);
}

// The selection is offered when SelectionInfo(3) reports rows; with 0 it is left out. Earlier
// content of the list is discarded, and a wanted name that is not listed gives index 0.
TEST_F(Composites, CreateLayersListWithOnlyFixedEntries) {
  Tables({});
  gis.Answer("SelectionInfo(3)", "0");
  Texts list{"old"};
  EXPECT_EQ(mi->CreateLayersList(list, "Участки", {lpNone, lpSelection}, {}), 0);
  EXPECT_EQ(list, Texts{"(нет)"});
}

// The index returned counts from 0 and the wanted name is compared without case: "Q_ZU" is found
// after "(нет)", "Selection", "Участки" and "Справка", hence 4. Kind 1 answers to lpTable, kind 2
// to lpQuery, and any mappable table to lpMap.
TEST_F(Composites, CreateLayersListPicksTablesByKind) {
  Tables({{"Участки", 1, true, 3}, {"Справка", 1, false, 2}, {"q_zu", 2, true, 1}, {"q_tmp", 2, false, 0}});
  gis.Answer("SelectionInfo(3)", "4");
  Texts list;
  // A mappable query qualifies twice over and is listed once.
  EXPECT_EQ(mi->CreateLayersList(list, "Q_ZU", {lpNone, lpSelection, lpTable, lpQuery, lpMap}, {}), 4);
  EXPECT_EQ(list, (Texts{"(нет)", "Selection", "Участки", "Справка", "q_zu", "q_tmp"}));

  // The last argument names tables to leave out: q_zu is mappable but excluded. "Справка" is not
  // mappable, so the wanted name is absent and the result is 0, the same value a match in first
  // place gives.
  EXPECT_EQ(mi->CreateLayersList(list, "справка", {lpMap}, {"q_zu"}), 0);
  EXPECT_EQ(list, Texts{"Участки"});
  EXPECT_EQ(mi->CreateLayersList(list, "справка", {lpTable}, {}), 1);
  EXPECT_EQ(list, (Texts{"Участки", "Справка"}));
  EXPECT_EQ(mi->CreateLayersList(list, "", {lpQuery}, {}), 0);
  EXPECT_EQ(list, (Texts{"q_zu", "q_tmp"}));
}

// "НОМЕР" is part of the names at indexes 1 and 2, and the later one is returned. With "(нет)" at
// the end, the index of a field stays its column number minus one whether or not that entry is
// asked for.
TEST_F(Composites, CreateFieldsListPutsNoneLast) {
  Columns("T", {"ID", "Номер_участка", "Номер_квартала"});
  Texts list{"old"};
  // A later match replaces an earlier one.
  EXPECT_EQ(mi->CreateFieldsList(list, "T", true, "НОМЕР"), 2);
  EXPECT_EQ(list, (Texts{"ID", "Номер_участка", "Номер_квартала", "(нет)"}));
  // An empty wanted name counts as no match. Were it treated as a part of every name, the last
  // match would make the result 2.
  EXPECT_EQ(mi->CreateFieldsList(list, "T", false, ""), 0);
  EXPECT_EQ(list, (Texts{"ID", "Номер_участка", "Номер_квартала"}));
  EXPECT_EQ(mi->CreateFieldsList(list, "T", false, "id"), 0);
}

// The new projection is applied while writing the copy, and the copy is then written back over the
// original path. T is closed before its file is overwritten and opened again at the end, so the
// caller finds it under the same path. Changing this order would have the file written while the
// table is still open.
TEST_F(Composites, SetNewProjectionRewritesAMappableTableThroughACopy) {
  Tables({{"T", 1, true, 3}, {"tmp_tab", 1, true, 3}});
  // The path is needed for the last statements, which come after T has been closed.
  gis.Answer("TableInfo(T,19)", "/p/T.TAB");
  mi->SetNewProjection("T", "CoordSys Earth Projection 1, 104");
  const std::string tmp = GetTempDir() + "tmp_tab.tab";
  EXPECT_EQ(gis.Statements(), (Texts{"Commit Table T As \"" + tmp + "\" CoordSys Earth Projection 1, 104",
                                     "Close Table T ", "Open Table \"" + tmp + "\" ",
                                     "Commit Table tmp_tab As \"/p/T.TAB\" ", "Close Table tmp_tab ",
                                     "Open Table \"/p/T.TAB\" "}));
}

// A table without a map has no coordinates to convert, so one Create Map statement is enough and
// no copy is made.
TEST_F(Composites, SetNewProjectionMakesAPlainTableMappable) {
  Tables({{"T", 1, false, 3}});
  mi->SetNewProjection("T", "CoordSys NonEarth Units \"m\"");
  EXPECT_EQ(gis.Statements(), Texts{"Create Map For T CoordSys NonEarth Units \"m\""});
}

// The coordinate system is set first because ObjectGeography answers in the session's current one.
// The smallest values are taken of attributes 1 and 2 and the largest of 3 and 4, which gives the
// box around all the objects.
TEST_F(Composites, GetTableBoundsByObjectsReadsTheFourExtremes) {
  Tables({{"T", 1, true, 3}, {"tmp_bounds", 2, false, 1}});
  // Each select replaces tmp_bounds, whose one value is read after it.
  gis.AnswerInTurn("tmp_bounds.Col1", {"10.5", "20", "30.25", "40"});
  // The starting values differ from the answers, so an output the method did not write would show.
  // The four answers differ too, so a swapped pair would be noticed.
  double minX = -1, minY = -1, maxX = -1, maxY = -1;
  mi->GetTableBoundsByObjects("T", minX, minY, maxX, maxY);
  EXPECT_EQ(gis.Statements(), (Texts{"Set CoordSys Table T",
                                     "Select Min(ObjectGeography(obj, 1)) From T Into tmp_bounds NoSelect",
                                     "Select Min(ObjectGeography(obj, 2)) From T Into tmp_bounds NoSelect",
                                     "Select Max(ObjectGeography(obj, 3)) From T Into tmp_bounds NoSelect",
                                     "Select Max(ObjectGeography(obj, 4)) From T Into tmp_bounds NoSelect",
                                     "Close Table tmp_bounds "}));
  EXPECT_DOUBLE_EQ(minX, 10.5);
  EXPECT_DOUBLE_EQ(minY, 20);
  EXPECT_DOUBLE_EQ(maxX, 30.25);
  EXPECT_DOUBLE_EQ(maxY, 40);
}

// With tmp_bounds missing from the list of open tables, no Close Table follows the last Select.
TEST_F(Composites, GetTableBoundsByObjectsLeavesAbsentTempTableAlone) {
  Tables({{"T", 1, true, 3}});
  gis.Answer("tmp_bounds.Col1", "1");
  double minX, minY, maxX, maxY;
  mi->GetTableBoundsByObjects("T", minX, minY, maxX, maxY);
  EXPECT_EQ(gis.Statements().back(), "Select Max(ObjectGeography(obj, 4)) From T Into tmp_bounds NoSelect");
}

// The text is split after "MI:" and the fields count from 1. A quoted field loses its outer quotes
// and each doubled quote inside becomes one. Field 0, a field past the end and a text without the
// prefix all read as empty.
TEST_F(Composites, CommandInfoFromStrReadsTheCallbackLocally) {
  struct TCase {
    const char* text;
    int32_t cmd;
    const char* asString;
    double asFloat;
    int32_t asInteger;
    bool asBoolean;
  };
  // Unlike the results of Eval, a fraction gives the integer 0 here: "12.5" has AsFloat 12.5 and
  // AsInteger 0, while "-7" gives -7 for both.
  const TCase cases[] = {
      {"MI:12.5,44.1,T", 1, "12.5", 12.5, 0, false},
      {"MI:12.5,44.1,T", 2, "44.1", 44.1, 0, false},
      {"MI:12.5,44.1,T", 3, "T", 0, 0, true},
      {"MI:12,-7,\"Дом \"\"1\"\"\"", 2, "-7", -7, -7, false},
      {"MI:12,-7,\"Дом \"\"1\"\"\"", 3, "Дом \"1\"", 0, 0, false},
      {"MI:12.5,44.1,T", 5, "", 0, 0, false},
      {"MI:1,inf,NaN", 2, "inf", 0, 0, false},
      {"MI:1,inf,NaN", 3, "NaN", 0, 0, false},
      {"MI:12.5,44.1,T", 9, "", 0, 0, false},
      {"MI:12.5,44.1,T", 0, "", 0, 0, false},
      {"12.5,44.1,T", 1, "", 0, 0, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.cmd));
    const TEvalResult r = TMapInfo::CommandInfoFromStr(c.text, c.cmd);
    // The variant must hold a text even for a missing field. An absent variant is what a failed
    // Eval returns, and that is a different outcome.
    EXPECT_EQ(r.AsVariant, std::optional<std::string>(c.asString));
    EXPECT_EQ(r.AsString, c.asString);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.AsFloat), c.asFloat);
    EXPECT_EQ(r.AsInteger, c.asInteger);
    EXPECT_EQ(r.AsBoolean, c.asBoolean);
  }
}

// The error state is set beforehand to show that the static reader does not depend on it. The
// middle field looks like a statement, yet it comes back as plain text and the log stays empty.
TEST_F(Composites, ACallbackValueIsNeverEvaluatedByTheGis) {
  mi->ErrorState(true, "earlier failure");
  const TEvalResult r = TMapInfo::CommandInfoFromStr("MI:1,Run Application \"x.mbx\",3", 2);
  EXPECT_EQ(r.AsString, "Run Application \"x.mbx\"");
  EXPECT_TRUE(gis.Log().empty());
}

namespace measured {
std::string text, font;
// The measure is passed as a plain function pointer and cannot capture anything, so it records its
// arguments in the namespace's variables. They are copied into strings because a view need not
// outlive the call. The fixed ratio 2 makes the expected widths easy to compute.
double Ratio(std::string_view t, std::string_view f) {
  text = t;
  font = f;
  return 2;
}
}  // namespace measured

// The corners are upper left, then lower right, with y growing upwards. With a width of 96 and a
// height of 48, centring on 1000 gives x from 952 to 1048 and y from 1024 down to 976. taTop puts
// the anchor on the upper edge, so the box reaches down to 952; taBottom makes it reach up to
// 1048.
TEST_F(Composites, CreateTextByFontSizesTheBoxFromTheFont) {
  // The measure is shared beyond this wrapper, so the previous one is kept and put back at the
  // end. The checks in between are EXPECT ones: a failing ASSERT would return early and leave the
  // test's measure installed.
  const TTextWidthRatio previous = SetTextWidthRatio(&measured::Ratio);
  gis.Answer("StyleAttr(fnt,3)", "10");
  gis.Answer("StyleAttr(fnt,1)", "Arial");
  struct TCase {
    TTextAlign h, v;
    const char* corners;
  };
  // Height 10 pt x 0.048 x scale 100 = 48 map units, width twice that.
  const TCase cases[] = {
      {taCenter, taCenter, BY_BUILD("(952,1024)(1048,976)", "(952.00,1024.00)(1048.00,976.00)")},
      {taLeft, taTop, BY_BUILD("(1000,1000)(1096,952)", "(1000.00,1000.00)(1096.00,952.00)")},
      {taRight, taBottom, BY_BUILD("(904,1048)(1000,1000)", "(904.00,1048.00)(1000.00,1000.00)")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.corners);
    gis.ClearLog();
    mi->CreateTextByFont("R", "Дом ü", "fnt", 1000, 1000, 100, c.h, c.v);
    EXPECT_EQ(gis.Statements(),
              Texts{std::string("Create Text Into Variable R \"Дом ü\" ") + c.corners + " Font fnt "});
  }
  // Measured as the GIS will draw it, in the ANSI code page: what it lacks becomes "?".
  EXPECT_EQ(measured::text, "Дом ?");
  EXPECT_EQ(measured::font, "Arial");
  // The anchored edges are the anchor itself, however far the box reaches from it.
  gis.ClearLog();
  // Deriving both edges from the far side would lose the tiny anchor: 1e-20 minus 96 is -96, and
  // adding 96 again gives 0. The first expected text therefore still shows 1E-20, while the form
  // with two decimals can show no more than 0.00.
  mi->CreateTextByFont("R", "x", "fnt", 1e-20, -1e-20, 100, taRight, taBottom);
  EXPECT_EQ(gis.Statements(), Texts{BY_BUILD("Create Text Into Variable R \"x\" (-96,48)(1E-20,-1E-20) Font fnt ",
                                             "Create Text Into Variable R \"x\" (-96.00,48.00)(0.00,0.00) Font fnt ")});
  SetTextWidthRatio(previous);
}

#ifndef ZEMDESK_GIS_REGFEED
// The library's build needs nobody to install a measure: its font metrics size the box.
TEST_F(Composites, CreateTextByFontMeasuresWithTheLibrarysFonts) {
  EXPECT_GT(TextWidthRatio("Участок", "Arial"), 1.0);
  gis.Answer("StyleAttr(fnt,3)", "10");
  gis.Answer("StyleAttr(fnt,1)", "Arial");
  mi->CreateTextByFont("R", "Участок", "fnt", 0, 0, 100, taLeft, taTop);
  ASSERT_EQ(gis.Statements().size(), 1u);
  // Anchored at the left on 0, the right edge equals the width. The text searched for would mean a
  // box of no width.
  EXPECT_EQ(gis.Statements()[0].find("(0,0)(0,"), std::string::npos) << gis.Statements()[0];
}
#endif

// An empty name gives a Zoom Entire statement without a Layer clause, provided some layer is an
// open table with rows; here that is "Участки" with 5.
TEST_F(Composites, ScaleWindowZoomsToTheLastRealLayerWithRows) {
  Tables({{"Участки", 1, true, 5}, {"Точки", 1, true, 0}});
  Layers(3, {"Участки", "Точки", "Косметический слой (1)"});
  mi->ScaleWindow(3, "");
  EXPECT_EQ(gis.Statements(), Texts{"Set Map Window 3 Zoom Entire "});

  gis.ClearLog();
  // A layer named by the caller is used as it is, although "Точки" has 0 rows.
  mi->ScaleWindow(3, "Точки");
  EXPECT_EQ(gis.Statements(), Texts{"Set Map Window 3 Zoom Entire Layer Точки "});

  gis.ClearLog();
  // Neither layer is in the list of open tables, so there is nothing to zoom to and no statement
  // is sent.
  Layers(4, {"Выборка (1)", "Косметический слой (1)"});
  mi->ScaleWindow(4, "");
  EXPECT_TRUE(gis.Statements().empty());
}

// The GIS's own window is read before it is replaced, and restored after the dialog. Its handle
// here exceeds 32 bits, so it must pass through without being narrowed. The projection's quotes
// are doubled inside the expression, and true is passed as 1.
TEST_F(Composites, ChooseProjectionLendsTheGisTheCallersWindowAndGivesItBack) {
  gis.Answer("SystemInfo(7)", "140733498807928");
  gis.Answer("ChooseProjection$(\"CoordSys Earth \"\"x\"\"\", 1)", "CoordSys Earth Projection 1, 104");
  EXPECT_EQ(mi->ChooseProjection(555, "CoordSys Earth \"x\"", true), "CoordSys Earth Projection 1, 104");
  EXPECT_EQ(gis.Statements(), (Texts{"Set Application Window 555", "Set Application Window 140733498807928"}));
}

// Pen, brush and font come back in capitals, including the font's name, while the symbol reader
// keeps the case and looks for its keyword with exact case. A custom symbol is preferred to the
// plain one before it. A style that is missing, unclosed or not made of plain arguments gives an
// empty text.
TEST(StyleReaders, TurnAStyleIntoTheCallThatMakesIt) {
  struct TCase {
    // All four readers are static and share this signature, so one loop can run them through a
    // plain function pointer.
    std::string (*reader)(std::string_view);
    const char* style;
    const char* expected;
  };
  const TCase cases[] = {
      {&TMapInfo::PenFromStr, "Pen (1,2,0) Brush (2,16777215,16777215)", "MAKEPEN (1,2,0)"},
      {&TMapInfo::BrushFromStr, "Pen (1,2,0) Brush (2,16777215,16777215)", "MAKEBRUSH (2,16777215,16777215)"},
      {&TMapInfo::FontFromStr, "Font (\"Arial\",1,9,0)", "MAKEFONT (\"ARIAL\",1,9,0)"},
      {&TMapInfo::FontFromStr, "Font (\"Times \"\"New\"\"\",0,9,-1)", "MAKEFONT (\"TIMES \"\"NEW\"\"\",0,9,-1)"},
      {&TMapInfo::SymbolFromStr, "Symbol (35,0,12)", "MakeSymbol (35,0,12)"},
      {&TMapInfo::SymbolFromStr, "FontSymbol (40,255,12,\"MapInfo Symbols\",0,0)",
       "MakeFontSymbol (40,255,12,\"MapInfo Symbols\",0,0)"},
      {&TMapInfo::SymbolFromStr, "Symbol (35,0,12) CustomSymbol (\"pin.bmp\",0,24,0)",
       "MakeCustomSymbol (\"pin.bmp\",0,24,0)"},
      {&TMapInfo::SymbolFromStr, "symbol (35,0,12)", ""},
      {&TMapInfo::PenFromStr, "Brush (2,0,0)", ""},
      {&TMapInfo::BrushFromStr, "Pen (1,2,0)", ""},
      {&TMapInfo::FontFromStr, "Pen (1,2,0)", ""},
      {&TMapInfo::PenFromStr, "Pen (1,2,0", ""},
      // Anything but numbers and quoted texts would be evaluated along with the style.
      {&TMapInfo::PenFromStr, "Pen (1,2,0+Run(1))", ""},
      {&TMapInfo::FontFromStr, "Font (\"a\"+Chr$(34),0,9,0)", ""},
      {&TMapInfo::FontFromStr, "Font (\"a)\",0,9,0)", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.style);
    EXPECT_EQ(c.reader(c.style), c.expected);
  }
}

}  // namespace
