// The function methods: the exact expression each evaluates and the field of the result it
// hands back; and what they give while the error state is set.
#include <functional>

#include "wrapper_fixture.h"

namespace {

using namespace zemdesk;
using zdtest::TWrapperTest;

// Describes the function methods as one table, which two tests walk: once with a scripted answer
// for each expression, and once in the error state, where no expression may be sent. A case calls
// its method through a stored function and turns the result into text, so methods with different
// return types can be compared in the same loop. The overloads of Text do that conversion. A last
// test uses EOT in a real fetch loop.
std::string Text(double v) { return text::FloatToGeneral(v); }
std::string Text(int32_t v) { return std::to_string(v); }
// A bool matches this overload exactly. Without it the value would be converted to a number, and
// EOT would no longer read as "true" or "false".
std::string Text(bool v) { return v ? "true" : "false"; }
// The prefix shows that the method returned the whole result and not one field of it. An empty
// result reads as "result ", which the test of the error state accepts as empty.
std::string Text(const TEvalResult& v) { return "result " + v.AsString; }

struct TFunctionCase {
  // Serves both as the key of the scripted answer and as the text expected in the log, so even a
  // changed space in a method's expression fails the case.
  const char* expression;
  const char* answer;
  // The wrapper comes in as an argument because the table lives longer than a test, while the
  // fixture makes a wrapper for each one. A captured wrapper would be gone by the second use.
  std::function<std::string(TMapInfo&)> call;
  const char* expected;
};

// The table is built at the first call and shared by both tests. ColumnInfo appears with a number,
// which becomes Col2, and with a name, which is passed as it is. The second GetMetadata$ case
// shows a quote in the key being doubled.
const std::vector<TFunctionCase>& FunctionCases() {
  static const std::vector<TFunctionCase> cases = {
      {"T.RowID", "12", [](TMapInfo& m) { return Text(m.RowID("T")); }, "12"},
      {"Area(obj, \"sq m\")", "1500.25", [](TMapInfo& m) { return Text(m.Area("obj", "sq m")); }, "1500.25"},
      {BY_BUILD("CartesianDistance(1, 2.5, 3, 4, \"m\")", "CartesianDistance(1.00, 2.50, 3.00, 4.00, \"m\")"), "2.5",
       [](TMapInfo& m) { return Text(m.CartesianDistance(1, 2.5, 3, 4, "m")); }, "2.5"},
      {"CartesianObjectLen(obj,m)", "7", [](TMapInfo& m) { return Text(m.CartesianObjectLen("obj", "m")); }, "7"},
      {"CentroidX(obj)", "10.5", [](TMapInfo& m) { return Text(m.CentroidX("obj")); }, "10.5"},
      {"CentroidY(obj)", "-3", [](TMapInfo& m) { return Text(m.CentroidY("obj")); }, "-3"},
      {"ColumnInfo(T,Col2,1)", "Номер", [](TMapInfo& m) { return Text(m.ColumnInfo("T", 2, 1)); }, "result Номер"},
      {"ColumnInfo(T,Номер,3)", "1", [](TMapInfo& m) { return Text(m.ColumnInfo("T", "Номер", 3)); }, "result 1"},
      {"CommandInfo(1)", "5.5", [](TMapInfo& m) { return Text(m.CommandInfo(1)); }, "result 5.5"},
      {"CurrentBrush()", "Brush (2,0,0)", [](TMapInfo& m) { return m.CurrentBrush(); }, "Brush (2,0,0)"},
      {"CurrentFont()", "Font (\"Arial\",0,9,0)", [](TMapInfo& m) { return m.CurrentFont(); },
       "Font (\"Arial\",0,9,0)"},
      {"CurrentPen()", "Pen (1,2,0)", [](TMapInfo& m) { return m.CurrentPen(); }, "Pen (1,2,0)"},
      {"CurrentSymbol()", "Symbol (34,0,12)", [](TMapInfo& m) { return m.CurrentSymbol(); }, "Symbol (34,0,12)"},
      {"EOT(T)", "F", [](TMapInfo& m) { return Text(m.EOT("T")); }, "false"},
      {"EOT(U)", "T", [](TMapInfo& m) { return Text(m.EOT("U")); }, "true"},
      {"FrontWindow()", "3", [](TMapInfo& m) { return Text(m.FrontWindow()); }, "3"},
      {"GetMetadata$(T,\"\\Key\")", "v", [](TMapInfo& m) { return m.GetMetadata("T", "\\Key"); }, "v"},
      {"GetMetadata$(T,\"\\K\"\"ey\")", "w", [](TMapInfo& m) { return m.GetMetadata("T", "\\K\"ey"); }, "w"},
      {"LayerInfo(3,1,1)", "Участки", [](TMapInfo& m) { return Text(m.LayerInfo(3, 1, 1)); }, "result Участки"},
      {"MapperInfo(3,9)", "2", [](TMapInfo& m) { return Text(m.MapperInfo(3, 9)); }, "result 2"},
      {"NumCols(T)", "4", [](TMapInfo& m) { return Text(m.NumCols("T")); }, "4"},
      {"NumTables()", "5", [](TMapInfo& m) { return Text(m.NumTables()); }, "5"},
      {"NumWindows()", "1", [](TMapInfo& m) { return Text(m.NumWindows()); }, "1"},
      {"ObjectGeography(obj,1)", "1.5", [](TMapInfo& m) { return Text(m.ObjectGeography("obj", 1)); },
       "result 1.5"},
      {"ObjectInfo(obj,1)", "7", [](TMapInfo& m) { return Text(m.ObjectInfo("obj", 1)); }, "result 7"},
      {"ObjectLen(obj,m)", "9", [](TMapInfo& m) { return Text(m.ObjectLen("obj", "m")); }, "9"},
      {"ObjectNodeX(obj,1,2)", "100.125", [](TMapInfo& m) { return Text(m.ObjectNodeX("obj", 1, 2)); }, "100.125"},
      {"ObjectNodeY(obj,1,2)", "200.5", [](TMapInfo& m) { return Text(m.ObjectNodeY("obj", 1, 2)); }, "200.5"},
      {"ProgramDirectory$()", "/gis/", [](TMapInfo& m) { return m.ProgramDirectory(); }, "/gis/"},
      {"SelectionInfo(3)", "0", [](TMapInfo& m) { return Text(m.SelectionInfo(3)); }, "result 0"},
      {"StyleAttr(fnt,3)", "10", [](TMapInfo& m) { return Text(m.StyleAttr("fnt", 3)); }, "result 10"},
      {"SystemInfo(7)", "1234", [](TMapInfo& m) { return Text(m.SystemInfo(7)); }, "result 1234"},
      {"TableInfo(2,1)", "T", [](TMapInfo& m) { return Text(m.TableInfo(2, 1)); }, "result T"},
      {"TableInfo(T,8)", "3", [](TMapInfo& m) { return Text(m.TableInfo("T", 8)); }, "result 3"},
      {"UnitName$(\"m\")", "meters", [](TMapInfo& m) { return m.UnitName("m"); }, "meters"},
      {"WindowID(1)", "12", [](TMapInfo& m) { return Text(m.WindowID(1)); }, "12"},
      {"WindowInfo(1,1)", "Карта", [](TMapInfo& m) { return Text(m.WindowInfo(1, 1)); }, "result Карта"},
  };
  return cases;
}

TEST_F(TWrapperTest, EveryFunctionEvaluatesItsExactExpression) {
  for (const TFunctionCase& c : FunctionCases()) {
    SCOPED_TRACE(c.expression);
    // Clearing the log before the call is what lets the comparison below demand exactly one
    // expression. A method that asked twice, or asked something else first, would fail.
    gis.ClearLog();
    gis.Answer(c.expression, c.answer);
    EXPECT_EQ(c.call(*mi), c.expected);
    EXPECT_EQ(gis.Expressions(), std::vector<std::string>{c.expression});
  }
  EXPECT_TRUE(mi->IsSuccess) << mi->ErrorStr;
}

TEST_F(TWrapperTest, FunctionsGiveEmptyValuesInTheErrorStateWithoutAsking) {
  // The state is set once and holds through the whole loop, since none of these methods clears it.
  mi->ErrorState(true, "earlier failure");
  for (const TFunctionCase& c : FunctionCases()) {
    SCOPED_TRACE(c.expression);
    const std::string value = c.call(*mi);
    // EOT is true so that fetch loops end; every other value is empty.
    if (std::string(c.expression).starts_with("EOT")) {
      EXPECT_EQ(value, "true");
    } else {
      // The four texts are the empty forms of a string, a number, a bool and a whole result.
      // Anything else would mean that a method made up a value without asking.
      EXPECT_TRUE(value.empty() || value == "0" || value == "false" || value == "result ") << value;
    }
  }
  EXPECT_TRUE(gis.Log().empty());
}

// The first EOT call fails and answers true at once, so the body of the loop does not run and the
// count stays 0.
TEST_F(TWrapperTest, EotEndsAFetchLoopWhenTheGisFailsMidway) {
  gis.FailOn("EOT", "Table T is not open");
  // The limit of 10 rounds ends the loop if EOT should answer false after a failure, so the test
  // would fail instead of hanging.
  int rounds = 0;
  while (!mi->EOT("T") && rounds < 10) ++rounds;
  EXPECT_EQ(rounds, 0);
}

}  // namespace
