// A plan of two quarters through both loading paths: each boundary, zone and geodetic point lands
// in the quarter that holds it in the file, with its names as the file writes them, the same after
// regfeed's upload as after the import window's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "both_paths.h"
#include "engine/engine.h"
#include "engine_rows.h"

namespace {

using Texts = std::vector<std::string>;

// Each layer with its values of one row: the quarter, the object's number and names, every text
// in brackets so that a blank at its end shows.
const std::map<std::string, std::string> kRowValues = {
    {"ГКН_Пункты_ОМС", "\"[\" + L.Квартал + \"|\" + L.Номер + \"|\" + L.Название + \"|\" + L.Класс + \"]\""},
    {"ГКН_Границы", "\"[\" + L.Квартал + \"|\" + L.Учетный_номер + \"|\" + L.Наименование + \"]\""},
    {"ГКН_Зоны", "\"[\" + L.Квартал + \"|\" + L.Учетный_номер + \"|\" + L.Наименование + \"]\""},
};

class TwoQuarters : public zdtest::TBothPaths {
 protected:
  // The rows of the layers, sorted: the two paths need not write them in the same order.
  std::map<std::string, Texts> Rows() {
    gis::TEngine engine;
    std::map<std::string, Texts> rows;
    for (const auto& [layer, values] : kRowValues) {
      engine.Do("Open Table \"" + project + "/" + layer + "\" As L");
      Texts& texts = rows[layer] = zdtest::ColumnValues(engine, "L", values);
      std::sort(texts.begin(), texts.end());
      engine.Do("Close Table L");
    }
    return rows;
  }
};

TEST_F(TwoQuarters, EachObjectKeepsItsOwnQuarterAndItsNamesOnBothPaths) {
  const std::string plan = std::string(ZEMDESK_SOURCE_DIR) + "/tests/fixtures/loader/kpt10_two_quarters.xml";
  const zdtest::TProgramRun upload = Upload("Проект.mdb", plan);
  ASSERT_EQ(upload.exitCode, 0) << upload.err;
  const std::map<std::string, Texts> loaded = Rows();
  const std::string district = "Воронежская область, тер Борисоглебский городской округ";
  EXPECT_THAT(loaded.at("ГКН_Пункты_ОМС"),
              ::testing::ElementsAre("[36:04:0103072|3601|ОМЗ-0101; Борисоглебск |ОМС 1 класса]",
                                     "[36:04:2315014|3602|ОМЗ-0102; Губари |ОМС 1 класса]"));
  // The district's boundary crosses both quarters: the file gives it in each.
  EXPECT_THAT(loaded.at("ГКН_Границы"), ::testing::ElementsAre("[36:04:0103072|3444453|" + district + "]",
                                                               "[36:04:2315014|3444453|" + district + "]"));
  EXPECT_THAT(loaded.at("ГКН_Зоны"), ::testing::ElementsAre(::testing::StartsWith("[36:04:2315014|36.00.2.42|"),
                                                            ::testing::StartsWith("[36:04:2315014|36.04.2.14|")));

  // The import's rows are kept in the layers' files for reading them here.
  std::vector<std::string> commits;
  for (const auto& row : kRowValues) commits.push_back("Commit Table " + row.first);
  const zdtest::TProgramRun import = Import(plan, "ok:chDelete=1", commits);
  ASSERT_EQ(import.exitCode, 0) << import.out << import.err;
  EXPECT_EQ(Rows(), loaded);
}

}  // namespace
