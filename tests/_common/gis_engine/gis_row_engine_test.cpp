// A row's columns read in one call to the embedded GIS give what reading them one by one gives,
// whatever the values hold.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/gis_row.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "support/message_boxes.h"

namespace {

using namespace zemdesk;

const std::vector<std::string> kColumns = {"Номер_точки", "X", "Mt", "N", "Флаг"};

class GisRowEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.Do("Create Table Точки (Номер_точки Char(40), X Float, Mt Decimal(6,2), N Integer, Флаг Logical)");
    for (const char* values : {
             R"("н1", 412345.678901234, 0.1, 7, "T")",
             // What frames the values in the answer stands in a value too.
             R"("12:ab3:", -0.000001, 0, -3, "F")",
             R"("", 0, 12.5, 0, "F")",
             R"("Ёлка №5 ""в кавычках""", 1e20, 99.99, 2147483647, "T")",
         }) {
      engine.Do(std::string("Insert Into Точки (Номер_точки, X, Mt, N, Флаг) Values (") + values + ")");
    }
  }

  gis::TEngine engine;
  gis::TAutomation automation{engine};
  zdtest::TMessageBoxRecorder boxes;
  TMapInfo mi{&automation, "/program/"};
};

TEST_F(GisRowEngine, EveryColumnIsWhatItsOwnEvalGives) {
  int rows = 0;
  for (mi.Fetch("Точки", fdFirst); !mi.EOT("Точки"); mi.Fetch("Точки", fdNext), ++rows) {
    const TGisRow row(mi, "Точки", kColumns);
    for (const std::string& column : kColumns) {
      SCOPED_TRACE(std::to_string(rows) + " " + column);
      const TEvalResult one = mi.Eval("Точки.%s", {column});
      const TEvalResult& all = row[column];
      EXPECT_EQ(all.AsVariant.value_or("unassigned"), one.AsVariant.value_or("unassigned"));
      EXPECT_EQ(all.AsString, one.AsString);
      EXPECT_EQ(all.AsInteger, one.AsInteger);
      EXPECT_EQ(all.AsFloat, one.AsFloat);
      EXPECT_EQ(all.AsBoolean, one.AsBoolean);
    }
  }
  EXPECT_EQ(rows, 4);
  EXPECT_TRUE(mi.IsSuccess) << mi.ErrorStr;
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(GisRowEngine, AMissingColumnFailsTheRowAsItsEvalWould) {
  mi.Fetch("Точки", fdFirst);
  const TGisRow row(mi, "Точки", {"Номер_точки", "Нет_такого"});
  EXPECT_EQ(row.Text("Номер_точки"), "");
  EXPECT_FALSE(mi.IsSuccess);
  EXPECT_EQ(boxes.Boxes().size(), 1u);
  // A column the reader did not ask for is the reader's fault, never an empty value.
  EXPECT_THROW(row["X"], std::logic_error);
}

}  // namespace
