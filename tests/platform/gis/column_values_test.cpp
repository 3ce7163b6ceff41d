// Values as a table's columns keep them.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/table.h"
#include "platform/text/format.h"

namespace {

// A decimal column keeps a number as its text with the column's decimals reads back: the store's
// hundredths come back as they are, anything finer is rounded at the last decimal, half away from
// zero, and the sign of a rounded zero stays the text's.
TEST(ColumnValues, ADecimalColumnKeepsANumberAsItsTextReadsBack) {
  std::mt19937_64 random(52);
  std::vector<double> numbers = {0.0, -0.0, 0.004, -0.004, 0.005, -0.005, 0.015, 1.005, 2.675, 1e-300, 123456789012.34,
                                 -98765432109.87, 9999999999999.99, 99999999999999.99, 1e15, 1e20, 0.1 + 0.2,
                                 537000.33, 25345011.17, 5e-324, std::nextafter(1.0, 2.0)};
  std::uniform_int_distribution<long long> hundredths(-1'000'000'000'000LL, 1'000'000'000'000LL);
  std::uniform_real_distribution<double> any(-1e7, 1e7);
  for (int i = 0; i < 20000; ++i) {
    numbers.push_back(static_cast<double>(hundredths(random)) / 100);
    numbers.push_back(any(random));
  }
  for (const int decimals : {0, 1, 2, 3, 6}) {
    gis::TColumn column;
    column.type = gis::TColumnType::Decimal;
    column.width = 20;
    column.decimals = decimals;
    for (const double number : numbers) {
      double expected = 0;
      zemdesk::text::TryStrToFloat(zemdesk::text::FloatToFixed(number, decimals), expected);
      const double kept = gis::Coerce(column, gis::TValue::Float(number)).AsFloat();
      ASSERT_EQ(std::signbit(kept), std::signbit(expected)) << number << " with " << decimals << " decimals";
      ASSERT_EQ(kept, expected) << number << " with " << decimals << " decimals";
    }
  }
}

}  // namespace
