/*
 * Runs one grouped Select over the fixture's tables and checks each result column, by position or
 * alias.
 */
#include "gis_fixture.h"

namespace gistest {
namespace {

class Smoke : public TEngineTest {};

TEST_F(Smoke, Basic) {
  MakeProjectTables();
  EXPECT_EQ(Eval("TableInfo(Участки, 8)"), "3");
  Do("Select Номер_участка, Count(*) \"N\", Sum(CartesianArea(obj, \"sq m\")) From Участки Group By Номер_участка Into q NoSelect");
  EXPECT_EQ(Rows("q", "Col1"), (std::vector<std::string>{"ЗУ1", "ЗУ2"}));
  EXPECT_EQ(Rows("q", "N"), (std::vector<std::string>{"2", "1"}));
  // The sum has no alias, so its position names it.
  EXPECT_EQ(Rows("q", "Col3"), (std::vector<std::string>{"9700", "5000"}));
}

}  // namespace
}  // namespace gistest
