// The wrapper's core: connecting, the sticky error state, its one box per failure, results and
// their conversions, numbers independent of the process's locale, and the GIS variables.
#include <limits>
#include <memory>
#include <regex>

#include "support/comma_locale.h"
#include "wrapper_fixture.h"

namespace {

using namespace zemdesk;
using zdtest::MakeWrapper;
using zdtest::TWrapperTest;
using Texts = std::vector<std::string>;

// Runs the wrapper against a recording GIS that logs what it is asked and fails on request, with a
// recorder in place of message boxes. A failure puts the wrapper into an error state in which
// ordinary calls return empty values without reaching the object, until ErrorState(false, "") is
// called. Tests that go on after a failure therefore clear the wrapper's state, and also the
// scripted failure where the next call would hit it again. Releasing a variable and setting the
// callback are exceptions that reach the object in any state. The last fixture repeats the
// exchange of numbers under a locale with a decimal comma.
TEST_F(TWrapperTest, CreateConnectsClearsTheStateAndSwitchesProgressBarsOff) {
  zdtest::TRecordingGis other;
  auto wrapper = MakeWrapper(other.Object());
  EXPECT_TRUE(wrapper->IsConnect);
  EXPECT_TRUE(wrapper->IsSuccess);
  EXPECT_EQ(wrapper->ErrorStr, "");
  EXPECT_EQ(wrapper->VarCount, 0);
  EXPECT_EQ(wrapper->FMI, other.Object());
  EXPECT_EQ(other.Log(), Texts{"Do: Set ProgressBars Off"});
#ifdef ZEMDESK_GIS_REGFEED
  EXPECT_FALSE(wrapper->IsNewEntry);
#else
  EXPECT_TRUE(wrapper->IsNewEntry);
  EXPECT_EQ(wrapper->FLogPath, "/program/");
#endif
  // A GIS that was handed in is the host's: its tables stay open.
  wrapper.reset();
  EXPECT_EQ(other.Log(), Texts{"Do: Set ProgressBars Off"});
}

// Four unusable objects are tried: none at all, one without a function table, one whose table has
// the current version but empty entries, and one with another version. Creation must notice each
// of them before calling through the table, since any call would go through a null pointer.
TEST(TMapInfoCreate, AnUnusableObjectLeavesTheWrapperUnconnectedAndSilent) {
  static const ZdGisAutomationVtbl noDo = {ZD_GIS_AUTOMATION_VERSION, nullptr, nullptr, nullptr, nullptr};
  static const ZdGisAutomationVtbl oldVersion = {0, nullptr, nullptr, nullptr, nullptr};
  ZdGisAutomation withoutTable{nullptr};
  ZdGisAutomation withoutDo{&noDo};
  ZdGisAutomation tooOld{&oldVersion};
  // The cast gives the list one element type; nullptr beside typed pointers would not let the type
  // be deduced.
  for (ZdGisAutomation* object : {static_cast<ZdGisAutomation*>(nullptr), &withoutTable, &withoutDo, &tooOld}) {
    // The recorder is made before the wrapper, so a box shown during creation would be caught as
    // well. A fresh one for each object keeps the counts apart.
    zdtest::TMessageBoxRecorder boxes;
    auto mi = MakeWrapper(object);
    EXPECT_FALSE(mi->IsConnect);
    EXPECT_FALSE(mi->IsSuccess);
    EXPECT_FALSE(mi->ErrorStr.empty());
    // Clearing the state does not make an unconnected wrapper talk, and fetch loops still end.
    mi->ErrorState(false, "");
    mi->DropTable("T");
    mi->UnDim("v");
    mi->SetCallBack(nullptr);
    EXPECT_TRUE(mi->EOT("T"));
    EXPECT_EQ(mi->NumTables(), 0);
    EXPECT_TRUE(boxes.Boxes().empty());
  }
}

// For a statement, both the box and ErrorStr hold the GIS's message, a blank line and the
// statement. That first failure accounts for the single box, however many calls follow it.
TEST_F(TWrapperTest, AfterAFailedStatementNothingMoreIsSentAndOneBoxIsShown) {
  gis.FailOn("Drop Table", "Table T not found");
  mi->DropTable("T");
  ASSERT_FALSE(mi->IsSuccess);
  EXPECT_EQ(mi->ErrorStr, "Table T not found\r\n\r\nDrop Table T");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
  EXPECT_EQ(boxes.Boxes()[0].text, "Table T not found\r\n\r\nDrop Table T");
  EXPECT_EQ(boxes.Boxes()[0].buttons, ui::TMsgButtons::mbOK);

  gis.ClearLog();
  // A typical fetch loop is imitated: fifty more statements leave no trace in the log, and EOT
  // then answers true even for a table that had no part in the failure.
  for (int i = 0; i < 50; ++i) mi->Exec("Fetch Next From %s", {"T"});
  EXPECT_TRUE(mi->EOT("T"));
  EXPECT_TRUE(mi->EOT("Участки"));
  EXPECT_EQ(mi->FrontWindow(), 0);
  const TEvalResult r = mi->Eval("NumTables()");
  // A missing variant tells a failed question from one answered with an empty text, since AsString
  // is "" in both cases.
  EXPECT_FALSE(r.AsVariant.has_value());
  EXPECT_EQ(r.AsString, "");
  EXPECT_TRUE(gis.Log().empty());
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// Two things have to be undone: the recorder's scripted failure and the wrapper's own state. With
// only the first cleared the statement would not be sent; with only the second it would fail
// again.
TEST_F(TWrapperTest, ClearingTheErrorStateLetsTheNextStatementThrough) {
  gis.FailOn("Drop Table", "Table T not found");
  mi->DropTable("T");
  gis.ClearFailures();
  mi->ErrorState(false, "");
  EXPECT_EQ(mi->ErrorStr, "");
  gis.ClearLog();
  mi->DropTable("T");
  EXPECT_EQ(gis.Statements(), Texts{"Drop Table T"});
  EXPECT_TRUE(mi->IsSuccess);

  mi->ErrorState(true, "set by a caller");
  EXPECT_FALSE(mi->IsSuccess);
  EXPECT_EQ(mi->ErrorStr, "set by a caller");
}

// The error state and its text are set as for any other statement, but showing the failure is left
// to the caller.
TEST_F(TWrapperTest, StartingAnApplicationFailsWithoutABox) {
  gis.FailOn("Run Application", "no such file");
  mi->RunApplication("/p/a.mbx");
  EXPECT_FALSE(mi->IsSuccess);
  EXPECT_EQ(mi->ErrorStr, "no such file\r\n\r\nRun Application \"/p/a.mbx\"");
  // Without this reset IsSuccess would still be false from the first call and would prove nothing
  // about the second.
  mi->ErrorState(false, "");
  // The failure scripted for Run Application also stops this call, because a workspace is loaded
  // with that same statement.
  mi->LoadWorkspace("/w/a.wor");
  EXPECT_FALSE(mi->IsSuccess);
  EXPECT_TRUE(boxes.Boxes().empty());
}

// A failed expression is not appended to the message, unlike a failed statement. The result is
// still usable: its variant is absent and its number is 0.
TEST_F(TWrapperTest, AFailedExpressionShowsTheMessageAloneAndGivesTheEmptyResult) {
  gis.FailOn("NumCols", "Table X is not open");
  const TEvalResult r = mi->Eval("NumCols(%s)", {"X"});
  EXPECT_FALSE(r.AsVariant.has_value());
  EXPECT_EQ(r.AsInteger, 0);
  EXPECT_EQ(mi->ErrorStr, "Table X is not open");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Table X is not open");
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
}

// The GIS gives no message at all, and the wrapper must still put some words before the statement.
// The length check proves that the box holds more than the blank line and the statement.
TEST_F(TWrapperTest, AFailureWithoutMessageStillReadsAsAFailure) {
  gis.FailOn("Drop Table", "");
  mi->DropTable("T");
  EXPECT_FALSE(mi->IsSuccess);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  const std::string& text = boxes.Boxes()[0].text;
  const std::string statement = "\r\n\r\nDrop Table T";
  ASSERT_GT(text.size(), statement.size());
  EXPECT_EQ(text.substr(text.size() - statement.size()), statement);
}

// The GIS's own message may quote the failed statement: the box shows it once.
TEST_F(TWrapperTest, AStatementTheGisQuotesIsShownOnce) {
  // The message already contains the statement, so the blank line and the second copy are left
  // out.
  gis.FailOn("Drop Table", "Table T is not open.\nStatement: Drop Table T");
  mi->DropTable("T");
  EXPECT_FALSE(mi->IsSuccess);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Table T is not open.\nStatement: Drop Table T");
}

// %d cannot take the text "T", so no statement can be built and nothing is sent. The box still has
// the form for a statement, and ends right after the blank line because the statement is empty.
TEST_F(TWrapperTest, AFormatThatDoesNotFitItsArgumentsIsAFailureWithAnEmptyStatement) {
  mi->Exec("Drop Table %d", {"T"});
  EXPECT_FALSE(mi->IsSuccess);
  EXPECT_TRUE(gis.Log().empty());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  const std::string& text = boxes.Boxes()[0].text;
  EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
}

// AsBoolean is true for "T" and "t" alone. A number must fill the whole text: "12,5" gives 0, not
// 12. The original text is kept in AsString and the variant whatever the conversions make of it.
TEST_F(TWrapperTest, EvalResultConversions) {
  struct TCase {
    const char* value;
    bool asBoolean;
    TMIFloat asFloat;
    int32_t asInteger;
  };
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while 2.51 gives
  // 3. A value beyond the integer range stops at its limit, as 1e12 does, instead of wrapping
  // around.
  const TCase cases[] = {
      {"T", true, 0, 0},
      {"t", true, 0, 0},
      {"F", false, 0, 0},
      {"2.5", false, 2.5, 2},
      {"3.5", false, 3.5, 4},
      {"-2.5", false, -2.5, -2},
      {"2.51", false, 2.51, 3},
      {"1E3", false, 1000, 1000},
      {"12,5", false, 0, 0},
      {"Участки", false, 0, 0},
      {"", false, 0, 0},
      {"1e12", false, 1e12, std::numeric_limits<int32_t>::max()},
      // Words the number reader of the C++ library would take for numbers are texts here.
      {"nan", false, 0, 0},
      {"Infinity", false, 0, 0},
      {"-inf", false, 0, 0},
      {"+-5", false, 0, 0},
      {"+5", false, 5, 5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.value);
    gis.Answer("Value()", c.value);
    const TEvalResult r = mi->Eval("Value()");
    EXPECT_EQ(r.AsVariant, std::optional<std::string>(c.value));
    EXPECT_EQ(r.AsString, c.value);
    EXPECT_EQ(r.AsBoolean, c.asBoolean);
    EXPECT_NEAR(static_cast<double>(r.AsFloat), static_cast<double>(c.asFloat), 1e-12);
    EXPECT_EQ(r.AsInteger, c.asInteger);
  }
}

// StrToMI doubles the quotes, and QuotedStr also puts the text between quotes. Exec inserts a %s
// argument as it stands, so the caller has to quote a text before passing it.
TEST_F(TWrapperTest, QuotedTextsReachTheGisWithTheirQuotesDoubled) {
  EXPECT_EQ(TMapInfo::StrToMI("Дом \"1\""), "Дом \"\"1\"\"");
  EXPECT_EQ(TMapInfo::QuotedStr("Дом \"1\""), "\"Дом \"\"1\"\"\"");
  EXPECT_EQ(TMapInfo::QuotedStr(""), "\"\"");
  mi->Exec("Update T Set Name=%s", {TMapInfo::QuotedStr("a\"b")});
  EXPECT_EQ(gis.Statements(), Texts{"Update T Set Name=\"a\"\"b\""});
}

TEST_F(TWrapperTest, RoundMIAndValMIAskTheGis) {
  // One of the two forms writes the number with two decimals, so 12.345 is already 12.35 in the
  // expression. The scripted answer is the same for both.
  gis.Answer(BY_BUILD("Round(12.345,\"0.01\")", "Round(12.35,\"0.01\")"), "12.35");
  EXPECT_DOUBLE_EQ(mi->RoundMI(12.345, "0.01"), 12.35);
  gis.Answer("Val(\"1.5\")", "1.5");
  EXPECT_DOUBLE_EQ(mi->ValMI("1.5"), 1.5);
  // A text from data stays one string of the expression.
  gis.Answer("Val(\"2\")+Val(\"3\")", "5");
  gis.Answer("Val(\"2\"\")+Val(\"\"3\")", "2");
  // The two scripted answers tell the cases apart: 2 comes back when the inner quotes are doubled
  // and the text stays one string, 5 when it breaks up into a sum.
  EXPECT_DOUBLE_EQ(mi->ValMI("2\")+Val(\"3"), 2);
  EXPECT_TRUE(mi->IsSuccess) << mi->ErrorStr;
}

// The bound's decimals set the least number of digits after the point. With "0.01", 12 becomes
// "12.00" and 12.5 becomes "12.50", but 12.3456 is not cut. A bound without decimals adds nothing,
// so 12.5 stays "12.5".
TEST_F(TWrapperTest, RoundMIStrPadsToTheDecimalsOfTheBound) {
  struct TCase {
    double value;
    const char* bound;
    const char* gisAnswer;
    const char* expected;
  };
  const TCase cases[] = {
      {12, "0.01", "12", "12.00"},     {12.5, "0.01", "12.5", "12.50"}, {12.345, "0.1", "12.3", "12.3"},
      {12.3456, "0.01", "12.3456", "12.3456"}, {12, "1", "12", "12"},   {12.5, "1", "12.5", "12.5"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.expected);
    gis.Answer(text::Format("Round(%g,\"%s\")", {c.value, c.bound}), c.gisAnswer);
    EXPECT_EQ(mi->RoundMIStr(c.value, c.bound), c.expected);
  }
  EXPECT_TRUE(mi->IsSuccess) << mi->ErrorStr;
  mi->ErrorState(true, "earlier failure");
  // In the error state the answer is empty and is padded all the same, so two decimals give ".00"
  // and none give an empty text. A caller must check IsSuccess before using the result as a
  // number.
  EXPECT_EQ(mi->RoundMIStr(12, "0.01"), ".00");
  EXPECT_EQ(mi->RoundMIStr(12, "1"), "");
}

// 3725 is 1 x 3600 + 2 x 60 + 5. Hours are not carried into days: 90061 is 25 x 3600 + 61 and is
// written as 25 hours, 1 minute and 1 second.
TEST_F(TWrapperTest, TimerCountsInWholeSeconds) {
  gis.Answer("Timer()", "3725");
  EXPECT_EQ(mi->Timer(), 3725);
  EXPECT_EQ(TMapInfo::TimerToStr(3725), "1ч. 2м. 5с.");
  EXPECT_EQ(TMapInfo::TimerToStr(0), "0ч. 0м. 0с.");
  EXPECT_EQ(TMapInfo::TimerToStr(90061), "25ч. 1м. 1с.");
}

// The count of variables declared so far goes into the name after "Var", followed by more digits.
// A declaration that fails or is not sent returns an empty name and leaves the count alone, so the
// second success starts with "Var1".
TEST_F(TWrapperTest, DimNamesCountOnlySuccessfulDeclarations) {
  const std::string first = mi->Dim("Object");
  EXPECT_TRUE(std::regex_match(first, std::regex("Var0[0-9]+"))) << first;
  EXPECT_EQ(gis.Statements(), Texts{"Dim " + first + " As Object"});
  EXPECT_EQ(mi->VarCount, 1);

  mi->ErrorState(true, "earlier failure");
  gis.ClearLog();
  EXPECT_EQ(mi->Dim("Object"), "");
  EXPECT_EQ(mi->VarCount, 1);
  EXPECT_TRUE(gis.Log().empty());

  mi->ErrorState(false, "");
  gis.FailOn("Dim", "out of memory");
  EXPECT_EQ(mi->Dim("Object"), "");
  EXPECT_EQ(mi->VarCount, 1);

  gis.ClearFailures();
  mi->ErrorState(false, "");
  EXPECT_TRUE(std::regex_match(mi->Dim("Object"), std::regex("Var1[0-9]+")));
  EXPECT_EQ(mi->VarCount, 2);
}

// An empty name is ignored, which suits the empty name a failed Dim returns, so cleanup can run
// without a check. A variable declared before a failure is still released after it, and the
// earlier error text survives.
TEST_F(TWrapperTest, UnDimReleasesEvenInTheErrorStateAndLeavesTheStateAlone) {
  mi->UnDim("");
  EXPECT_TRUE(gis.Log().empty());

  mi->ErrorState(true, "earlier failure");
  mi->UnDim("Var01");
  EXPECT_EQ(gis.Statements(), Texts{"Undim Var01"});
  EXPECT_EQ(mi->ErrorStr, "earlier failure");

  mi->ErrorState(false, "");
  gis.FailOn("Undim", "Variable Var02 not defined");
  mi->UnDim("Var02");
  // The failed release is shown in a box but does not set the error state, so cleanup cannot stop
  // the statements that follow.
  EXPECT_TRUE(mi->IsSuccess);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Variable Var02 not defined");
}

// The callback is handed straight to the object, so it can be set or withdrawn after a failure
// too.
TEST_F(TWrapperTest, SetCallBackReachesTheObjectInAnyState) {
  int callback = 0;
  mi->ErrorState(true, "earlier failure");
  mi->SetCallBack(&callback);
  EXPECT_EQ(gis.CallBack(), &callback);
}

// The texts come from an answer, a refused statement, an expression with no script and a refused
// release. The state is cleared before Eval, which would not reach the object otherwise.
TEST_F(TWrapperTest, EveryTextTheObjectHandsOutIsGivenBack) {
  gis.Answer("NumTables()", "1");
  mi->NumTables();
  gis.FailOn("Drop", "refused");
  mi->DropTable("T");
  mi->ErrorState(false, "");
  mi->Eval("Unscripted()");
  // The variable is called Drop so that the failure scripted for that word also hits this
  // statement.
  mi->UnDim("Drop");
  EXPECT_EQ(gis.OutstandingTexts(), 0);
}

// A process whose numbers are written with "," (a Russian desktop) must still speak "." to the
// GIS, read "." back, and keep its own setting on every path.
class CommaLocale : public TWrapperTest {
 protected:
  // The wrapper is made first, under the usual locale, and the comma is switched on afterwards. If
  // no such locale can be set, the skip here also keeps the test's body from running.
  void SetUp() override {
    TWrapperTest::SetUp();
    locale = std::make_unique<zdtest::TCommaLocale>();
    if (!locale->Active()) GTEST_SKIP() << locale->Why();
  }
  void TearDown() override { locale.reset(); }
  static std::string Separator() { return zdtest::TCommaLocale::Separator(); }

  // Held by pointer so that it can be created after the base SetUp and released in TearDown,
  // before the fixture's own members are destroyed.
  std::unique_ptr<zdtest::TCommaLocale> locale;
};

// The separator is checked again after a statement, an answer, a failed statement, an expression
// and the static reader, because a path that changed the locale and returned early would leave the
// process with a point.
TEST_F(CommaLocale, NumbersGoWithAPointAndTheSeparatorIsKept) {
  ASSERT_EQ(Separator(), ",");
  mi->CreatePoint(iiVariable, "v", 12.5, 3, "");
  EXPECT_EQ(gis.Statements(), Texts{BY_BUILD("Create Point Into Variable v (12.5, 3) ",
                                             "Create Point Into Variable v (12.50, 3.00) ")});
  gis.Answer("CentroidX(obj)", "2.5");
  EXPECT_DOUBLE_EQ(mi->CentroidX("obj"), 2.5);
  EXPECT_EQ(Separator(), ",");

  gis.FailOn("Drop", "refused");
  mi->DropTable("T");
  EXPECT_FALSE(mi->IsSuccess);
  EXPECT_EQ(Separator(), ",");
  mi->ErrorState(false, "");
  mi->Eval("Unscripted(%g)", {1.5});
  EXPECT_EQ(gis.Expressions().back(), "Unscripted(1.5)");
  EXPECT_EQ(Separator(), ",");
  EXPECT_DOUBLE_EQ(TMapInfo::CommandInfoFromStr("MI:2.5", 1).AsFloat, 2.5);
  EXPECT_EQ(Separator(), ",");
}

}  // namespace
