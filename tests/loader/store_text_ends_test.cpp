// A text at the end of its store column's width: one of exactly the width is kept whole and told of
// nowhere; one character more is cut and told, naming its object.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loader/store_fixture.h"

namespace {

using ::testing::HasSubstr;
using regfeed_test::TStoreTest;

TEST_F(TStoreTest, ATextOfExactlyItsColumnsWidthIsKeptWholeAndOneMoreIsCut) {
  const size_t width = store.TextWidth("ZONES_CONTOURS", "NAME");
  std::string whole;
  for (size_t i = 0; i < width; ++i) whole += "ж";
  store.TakeTextChanges();
  EXPECT_EQ(store.InsertZone("36:04:0103072", "36.04.2.14", whole, "", {}), "36.04.2.14");
  EXPECT_EQ(store.InsertZone("36:04:0103072", "36.04.2.15", whole + "ж", "", {}), "36.04.2.15");
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_EQ(Rows("select \"NAME\" from ZONES_CONTOURS order by ID"), (std::vector<std::vector<std::string>>{{whole}, {whole}}));
  const std::vector<std::string> told = store.TakeTextChanges();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_THAT(told[0], HasSubstr("не поместился в столбец NAME"));
  EXPECT_THAT(told[0], HasSubstr("36.04.2.15"));
  EXPECT_THAT(told[0], ::testing::Not(HasSubstr("36.04.2.14")));
}

}  // namespace
