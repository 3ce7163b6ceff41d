// The engine through the C automation interface, as the library's wrapper drives it.
#include "engine/automation.h"
#include "gis_fixture.h"

namespace gistest {
namespace {

// Drives the engine through the function table of the automation object, where results come back
// as a return code and texts the caller must free. CallEval and CallDo fold these into one string
// for the tests to compare. The fixture's own Do and Eval work on the same engine, so tables and
// variables set up through them are visible to the interface calls. Each test builds its tables
// first, as the statements name them.
class AutomationTest : public TEngineTest {
 protected:
  // Eval through the vtable: the value, or "!" followed by the error.
  std::string CallEval(const std::string& expression) {
    // Both texts go to FreeText whatever the outcome, so a pointer the call leaves unset must be
    // null, not garbage.
    char* value = nullptr;
    char* error = nullptr;
    const int rc = gis.vtbl->Eval(&gis, expression.c_str(), &value, &error);
    // Copied before the texts are freed. A failure without a message still gives "!", so it can't
    // pass for an empty value.
    std::string out = rc == 0 ? std::string(value) : "!" + std::string(error ? error : "");
    gis.vtbl->FreeText(&gis, value);
    gis.vtbl->FreeText(&gis, error);
    return out;
  }
  std::string CallDo(const std::string& statement) {
    char* error = nullptr;
    const int rc = gis.vtbl->Do(&gis, statement.c_str(), &error);
    std::string out = rc == 0 ? "" : "!" + std::string(error ? error : "");
    gis.vtbl->FreeText(&gis, error);
    return out;
  }

  gis::TAutomation gis{engine};
};

TEST_F(AutomationTest, DoAndEvalAnswerWithTextsAndMessages) {
  MakeProjectTables();
  EXPECT_EQ(gis.vtbl->version, ZD_GIS_AUTOMATION_VERSION);
  EXPECT_EQ(CallDo("Select * From Участки Where Номер_участка = \"ЗУ1\" Into q_tmp NoSelect"), "");
  EXPECT_EQ(CallEval("q_tmp.Номер_контура"), "1");
  EXPECT_EQ(CallEval("q_tmp.RowID = 1"), "T");
  const std::string failed = CallDo("Selekt * From Участки");
  // rfind from position 0 matches only a prefix, so the text after the command's name may vary.
  EXPECT_EQ(failed.rfind("!Unrecognized command: Selekt.", 0), 0u) << failed;
  EXPECT_NE(failed.find("Selekt * From Участки"), std::string::npos) << "the message names the statement";
  EXPECT_EQ(CallEval("q_tmp.Нет").substr(0, 1), "!");
  // Starts as a non-null junk pointer: null afterwards proves the call itself cleared it.
  char* error = reinterpret_cast<char*>(1);
  EXPECT_EQ(gis.vtbl->SetCallBack(&gis, nullptr, &error), 0);
  EXPECT_EQ(error, nullptr);
}

TEST_F(AutomationTest, TableAndColumnInformation) {
  MakeProjectTables();
  // The query becomes the fourth open table, which NumTables() and TableInfo(4, 1) below rely on.
  Do("Select Номер_участка, Count(*) From Участки Group By Номер_участка Into q NoSelect");
  const struct {
    const char* expression;
    const char* value;
  } cases[] = {
      {"NumTables()", "4"},
      {"TableInfo(4, 1)", "q"},
      {"TableInfo(q, 3)", "2"},
      {"TableInfo(Участки, 3)", "1"},
      {"TableInfo(\"участки\", 1)", "Участки"},
      {"TableInfo(Участки, 4)", "12"},
      {"TableInfo(Участки, 5)", "T"},
      {"TableInfo(Участки, 8)", "3"},
      {"TableInfo(Участки, 20)", "0"},
      {"TableInfo(Участки, 22)", "310"},
      {"TableInfo(Участки, 27)", "10000"},
      {"TableInfo(Участки, 29)", "CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)"},
      {"TableInfo(q, 12)", "Участки"},
      {"NumCols(q)", "2"},
      {"ColumnInfo(Участки, \"Col2\", 1)", "Квартал"},
      {"ColumnInfo(Участки, \"Номер_Участка\", 3)", "1"},
      {"ColumnInfo(Участки, \"Площадь_декл\", 3)", "2"},
      {"ColumnInfo(Участки, \"Площадь_декл\", 4)", "12"},
      {"ColumnInfo(Участки, \"Номер_контура\", 3)", "5"},
      {"ColumnInfo(q, \"Col2\", 3)", "4"},
      {"SystemInfo(7)", "0"},
      {"UnitName$(\"m\")", "meters"},
  };
  for (const auto& c : cases) EXPECT_EQ(CallEval(c.expression), c.value) << c.expression;
  // Comes after the loop, whose cases need both tables: Участки and q go, leaving 2 of 4.
  Do("Close Table Участки");
  EXPECT_EQ(CallEval("NumTables()"), "2") << "the query over the closed table closes with it";
  Do("Close All");
  EXPECT_EQ(CallEval("NumTables()"), "0");
}

TEST_F(AutomationTest, MetadataKeysAreKeptPerTable) {
  MakeProjectTables();
  Do("MetaData Table Участки SetKey \"\\Проект\\Версия\" To \"2\"");
  // Set with capitals and found in lower case: keys match whatever their case.
  EXPECT_EQ(CallEval("GetMetadata$(Участки, \"\\проект\\версия\")"), "2");
  EXPECT_EQ(CallEval("GetMetadata$(Участки, \"\\нет\")"), "");

  Do("MetaData Table Участки SetKey \"\\Проект\\Автор\" To \"Образцов\"");
  Do("MetaData Table Участки SetKey \"\\Слой\" To \"Участки\"");
  Do("Dim id As Integer");
  Do("Dim k, v As String");
  const auto walk = [&](const std::string& setTraverse) {
    Do(setTraverse);
    std::vector<std::string> seen;
    for (;;) {
      Do("MetaData Traverse id Next Into Key k Into Value v");
      // An empty key marks the end of the walk.
      if (Eval("k").empty()) break;
      seen.push_back(Eval("k") + "=" + Eval("v"));
    }
    Do("MetaData Traverse id Destroy");
    return seen;
  };
  // Keys come sorted, not in the order set: Версия was set before Автор but follows it.
  EXPECT_EQ(walk("MetaData Table Участки SetTraverse \"\\\" Hierarchical Into ID id"),
            (std::vector<std::string>{"\\Проект\\Автор=Образцов", "\\Проект\\Версия=2", "\\Слой=Участки"}));
  EXPECT_EQ(walk("MetaData Table Участки SetTraverse \"\\Проект\" Into ID id"),
            (std::vector<std::string>{"\\Проект\\Автор=Образцов", "\\Проект\\Версия=2"}));
  // The variable id still holds the number of the last walk's traverse.
  EXPECT_NE(DoError("MetaData Traverse id Next Into Key k Into Value v"), "") << "a destroyed traverse is gone";
  // Takes both keys under \Проект, so only \Слой is left to walk.
  Do("MetaData Table Участки DropKey \"\\Проект\" Hierarchical");
  EXPECT_EQ(walk("MetaData Table Участки SetTraverse \"\\\" Hierarchical Into ID id"), (std::vector<std::string>{"\\Слой=Участки"}));
}

}  // namespace
}  // namespace gistest
