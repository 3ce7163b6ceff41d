// Expressions as the wrapper evaluates them: texts come back with "." decimals and T/F.
#include "gis_fixture.h"

namespace gistest {
namespace {

class ExpressionTest : public TEngineTest {
 protected:
  void SetUp() override {
    MakeProjectTables();
    Do("Dim r As Object");
    Do("Fetch First From Участки");
    Do("r = Участки.obj");
    Do("Dim l As Object");
    Do("Create Pline Into Variable l Multiple 2 3 (0,0) (3,4) (3,10) 2 (10,10) (10,20) Pen (2,2,255)");
  }
};

struct TCase {
  const char* expression;
  const char* value;
};

TEST_F(ExpressionTest, ValuesComeBackAsTheGisWritesThem) {
  const TCase cases[] = {
      // Round to a step: halves go away from zero on the decimal form the user sees.
      {"Round(2.675, \"0.01\")", "2.68"},
      {"Round(-2.675, \"0.01\")", "-2.68"},
      {"Round(0.125, \"0.01\")", "0.13"},
      {"Round(12.5, \"1\")", "13"},
      {"Round(1234.5678, \"0.1\")", "1234.6"},
      {"Round(7, 5)", "5"},
      // texts are counted in characters, Cyrillic included
      {"Len(\"Участок\")", "7"},
      {"Mid$(\"ЗУ12\", 3, 10)", "12"},
      {"InStr(1, UCase$(\"зу12\"), \"У\")", "2"},
      {"InStr(3, \"абвабв\", \"б\")", "5"},
      {"Val(Mid$(\"ЗУ15\", InStr(1,UCase$(\"ЗУ15\"),\"У\")+1, Len(\"ЗУ15\")))", "15"},
      {"Val(\"12.5abc\")", "12.5"},
      {"Val(\"\")", "0"},
      {"UCase$(\"мир Ёж\")", "МИР ЁЖ"},
      {"\"50:01\" + \":\" + \"ЗУ1\"", "50:01:ЗУ1"},
      {"\"N\" + 5", "N5"},
      {"Chr$(65)", "A"},
      {"Str$(1.5)", "1.5"},
      {"7 \\ 2", "3"},
      {"7 / 2", "3.5"},
      {"7 Mod 4", "3"},
      {"2 ^ 10", "1024"},
      {"1 = 1", "T"},
      {"\"abc\" = \"ABC\"", "T"},
      {"1 <> 1 or not (2 > 3)", "T"},
      {"3 in (1, 2)", "F"},
      // objects
      {"Str$(r)", "Region"},
      {"Str$(l)", "Polyline"},
      {"ObjectInfo(r, 1)", "7"},
      {"ObjectInfo(r, 21)", "2"},
      {"ObjectInfo(r, 23)", "4"},
      {"ObjectInfo(l, 2)", "Pen (2,2,255)"},
      {"ObjectInfo(r, 3)", "Brush (2,16777215,16777215)"},
      {"ObjectGeography(r, 3) - ObjectGeography(r, 1)", "100"},
      {"ObjectNodeX(r, 2, 3)", "60"},
      {"ObjectNodeY(l, 1, 2)", "4"},
      {"CartesianArea(r, \"sq m\")", "9600"},
      {"Area(r, \"hectare\")", "0.96"},
      {"CartesianObjectLen(l, \"m\")", "21"},
      {"ObjectLen(l, \"km\")", "0.021"},
      {"CartesianObjectLen(r, \"m\")", "0"},
      {"CartesianDistance(0, 0, 3, 4, \"m\")", "5"},
      {"CentroidX(CreatePoint(5, 6))", "5"},
      {"CentroidY(Участки_точки.obj)", "40"},  // the row inserted last is the current one
      {"ObjectInfo(ConvertToPline(r), 1)", "4"},
      {"ObjectInfo(ConvertToPline(r), 22)", "5"},
      {"ObjectInfo(ExtractNodes(r, 1, 1, 3, 1), 1)", "7"},
      {"CartesianArea(ExtractNodes(r, 1, 1, 3, 1), \"sq m\")", "5000"},
      {"Buffer(CreatePoint(0, 0), 6, 0.01, \"m\") Intersects CreatePoint(0.005, 0)", "T"},
      {"StyleAttr(MakeFont(\"Arial\", 1, 9, 0, 16777215), 3)", "9"},
      {"\"Make\" + ObjectInfo(r, 2)", "MakePen (1,2,0)"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(Eval(c.expression), c.value) << c.expression;
  }
}

// Whole numbers stay integers up to the 64-bit range's ends; a result beyond them is the real
// number, never one wrapped round to the other end. The literals are short, so the ends are made.
TEST_F(ExpressionTest, IntegerArithmeticGivesTheRealResultBeyondTheIntegerRange) {
  const std::string max = "(4294967296 * 2147483647 + 4294967295)";
  const std::string min = "(-" + max + " - 1)";
  const struct {
    std::string expression;
    const char* value;
  } cases[] = {
      {"3037000499 * 3037000499", "9223372030926249001"},
      {"3037000500 * 3037000500", "9.22337203700025E18"},
      {"-3037000500 * 3037000500", "-9.22337203700025E18"},
      {"4294967296 * 2147483648", "9.22337203685478E18"},
      {max, "9223372036854775807"},
      {max + " + 1", "9.22337203685478E18"},
      {min, "-9223372036854775808"},
      {min + " - 1", "-9.22337203685478E18"},
      {max + " - " + min, "1.84467440737096E19"},
      {"-" + min, "9.22337203685478E18"},
      {"Abs(" + min + ")", "9.22337203685478E18"},
      {min + " \\ -1", "9.22337203685478E18"},
      {min + " Mod -1", "0"},
      {min + " \\ 2", "-4611686018427387904"},
      {"1e30 \\ 7", "1.42857142857143E29"},
      {"7 \\ 1e30", "0"},
      {"Int(1e30)", "1E30"},
      {"Fix(-1e19)", "-1E19"},
      {"Int(-2.5)", "-3"},
      {"Left$(\"абв\", 1e30)", "абв"},
      // A text is the number it spells, beyond the range as within it.
      {"\"9999999999999999999\" \\ 1", "1E19"},
      {"\"-9999999999999999999\" \\ 1", "-1E19"},
      {"\"9999999999999999999\" Mod 7", "3"},
      {"\"9999999999999999999\" * 1", "1E19"},
      {"Int(\"1e30\")", "1E30"},
      // Mod with an operand beyond the range keeps the sign of the dividend, and a dividend
      // within it, smaller than the divisor, whole.
      {"1e30 Mod 7", "5"},
      {"-1e30 Mod 7", "-5"},
      {"1e30 Mod -7", "5"},
      {"7 Mod 1e30", "7"},
      {"-7 Mod 1e30", "-7"},
      {"-7 \\ 1e30", "0"},
      {max + " Mod 1e19", "9223372036854775807"},
      {min + " Mod 1e19", "-9223372036854775808"},
      {max + " \\ 1e19", "0"},
      // Exactly 2^63: the first whole number beyond the range, its negative the range's end.
      {"9223372036854775808", "9.22337203685478E18"},
      {"Int(9223372036854775808)", "9.22337203685478E18"},
      {"Fix(-9223372036854775808)", "-9223372036854775808"},
      {"-9223372036854775808 \\ 1", "-9223372036854775808"},
      {"9223372036854775808 \\ 2", "4611686018427387904"},
      {max + " Mod 9223372036854775808", "9223372036854775807"},
      {min + " Mod 9223372036854775808", "0"},
      {min + " \\ 9223372036854775808", "-1"},
      // A count beyond the range's negative end is no count: nothing is taken.
      {"Left$(\"абв\", -1e30)", ""},
      {"Right$(\"абв\", -1e30)", ""},
      {"Mid$(\"абв\", 2, -1e30)", ""},
      {"Mid$(\"абв\", -1e30, 2)", "аб"},
      {"Mid$(\"абв\", 2, 1e30)", "бв"},
      {"Len(Space$(-1e30))", "0"},
      {"Len(Space$(" + min + "))", "0"},
      // Space$ up to its limit of 2^24 characters, a count rounded first.
      {"Len(Space$(16777216))", "16777216"},
      {"Len(Space$(16777216.4))", "16777216"},
      // Not a number: no count, equal to nothing but itself, after every number.
      {"Sqr(-1)", "NAN"},
      {"Int(Sqr(-1))", "NAN"},
      {"Sqr(-1) \\ 2", "NAN"},
      {"Sqr(-1) Mod 2", "NAN"},
      {"7 Mod Sqr(-1)", "NAN"},
      {"Len(Space$(Sqr(-1)))", "0"},
      {"Left$(\"абв\", Sqr(-1))", ""},
      {"Sqr(-1) = 0", "F"},
      {"Sqr(-1) <> 0", "T"},
      {"Sqr(-1) = Sqr(-1)", "T"},
      {"Sqr(-1) > 1e308", "T"},
      {"Minimum(Sqr(-1), 1)", "1"},
      {"1e308 * 10", "INF"},
      {"Int(-1e308 * 10)", "-INF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Eval(c.expression), c.value) << c.expression;
  }
}

TEST_F(ExpressionTest, CentroidOfARegionLiesOnIt) {
  // An L-shaped region whose centre of mass falls outside it.
  Do("Create Region Into Variable r 1 6 (0,0) (100,0) (100,10) (10,10) (10,100) (0,100)");
  EXPECT_EQ(Eval("CreatePoint(CentroidX(r), CentroidY(r)) Within r"), "T");
}

TEST_F(ExpressionTest, FailuresNameTheProblem) {
  const struct {
    const char* expression;
    const char* fragment;
  } cases[] = {
      {"Нет_переменной + 1", "Нет_переменной"},
      {"Нет_таблицы.Col1", "Нет_таблицы.Col1"},
      {"Frob(1)", "Frob"},
      {"Len(1, 2)", "Len"},
      {"ObjectInfo(5, 1)", "ObjectInfo"},
      {"Mid$(\"a\", 1", "statement ended"},
      {"\"open", "Unterminated"},
      {"1 / 0", "Division by zero"},
      {"CartesianArea(r, \"acres of gold\")", "acres of gold"},
      {"Sum(1)", "Select list"},
      {"Space$(1e30)", "Space$"},
      {"Space$(16777217)", "Space$: 16777217 characters exceed a string's 16777216"},
      {"Space$(16777216.5)", "Space$: 16777217 characters"},
      {"Space$(\"1e30\")", "Space$"},
      {"Space$(9223372036854775808)", "Space$"},
      {"InStr(-1e30, \"абв\", \"б\")", "InStr"},
      {"1e30 \\ 0.4", "Division by zero"},
      {"1e30 Mod 0", "Division by zero"},
      {"Chr$(1e30)", "Chr$"},
      {"Chr$(-1)", "Chr$"},
  };
  for (const auto& c : cases) {
    try {
      Eval(c.expression);
      ADD_FAILURE() << c.expression << " did not fail";
    } catch (const gis::TGisError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << c.expression << ": " << e.what();
    }
  }
}

TEST_F(ExpressionTest, CursorsMoveWithFetchAndStopAtTheEnd) {
  Do("Select * From Участки_точки Where Nпол = 1 Into q NoSelect");
  Do("Fetch Last From q");
  EXPECT_EQ(Eval("q.ID_точки"), "p4");
  EXPECT_EQ(Eval("q.RowID"), "4");
  Do("Fetch Prev From q");
  EXPECT_EQ(Eval("q.COL1"), "p3");
  Do("Fetch Rec 2 From q");
  EXPECT_EQ(Eval("q.ID_точки"), "p2");
  Do("Fetch Next From q");
  Do("Fetch Next From q");
  Do("Fetch Next From q");
  EXPECT_EQ(Eval("EOT(q)"), "T");
  EXPECT_THROW(Eval("q.ID_точки"), gis::TGisError);
  Do("Fetch Rec 9 From q");
  EXPECT_EQ(Eval("EOT(q)"), "T");
}

}  // namespace
}  // namespace gistest
