/*
 * Checks a printf-like formatter whose arguments carry their own types, and the reading of numbers
 * back from text. Number texts must come out the same whatever the global locale is, since a
 * decimal comma would change them. A picture that does not fit its arguments throws instead of
 * printing something close.
 */
#include "platform/text/format.h"

#include <gtest/gtest.h>

#include <locale>

namespace zemdesk::text {
namespace {

struct TGeneralCase {
  double value;
  const char* expected;
};

// Fifteen significant digits hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and
// prints as 0.3. The exponent form starts at 1E15 and below 0.00001.
TEST(FormatGeneral, ShortestTextWithFifteenDigitsAndShortExponents) {
  const TGeneralCase cases[] = {
      {0, "0"},
      {100, "100"},
      {12.5, "12.5"},
      {-0.5, "-0.5"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {0.0001, "0.0001"},
      {0.00001, "0.00001"},
      {0.0000099, "9.9E-6"},
      {0.000001, "1E-6"},
      {-0.0000015, "-1.5E-6"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {1234567890123456.0, "1.23456789012346E15"},
      {2000000, "2000000"},
      {6543210.125, "6543210.125"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format("%g", {c.value}), c.expected) << c.value;
  }
}

TEST(FormatFixed, TwoDecimalsByDefaultAndGivenPrecision) {
  EXPECT_EQ(Format("%f", {12.0}), "12.00");
  // The double nearest to 2.675 lies slightly below it, yet the result is 2.68: rounding goes by
  // the decimal digits. Halves go away from zero (2.5 gives 3), and a negative that rounds to zero
  // loses its sign.
  EXPECT_EQ(Format("%f", {2.675}), "2.68");
  EXPECT_EQ(Format("%f", {-0.004}), "0.00");
  EXPECT_EQ(Format("%f", {999.995}), "1000.00");
  EXPECT_EQ(Format("%0.1f", {12.25}), "12.3");
  EXPECT_EQ(Format("%.3f", {0.5}), "0.500");
  EXPECT_EQ(Format("%.0f", {2.5}), "3");
  EXPECT_EQ(Format("%f", {7}), "7.00");  // a whole number where a float is asked
}

TEST(Format, IndexedArgumentsContinueAfterTheIndex) {
  // An index also moves the position: after %0:s the next plain %s takes argument 1.
  EXPECT_EQ(Format("%s-%0:s-%s", {"a", "b"}), "a-a-b");
  EXPECT_EQ(Format("%1:s %0:s", {"x", "y"}), "y x");
  EXPECT_EQ(Format("%0:s%0:s", {"ab"}), "abab");
}

TEST(Format, WidthsSignsPercentAndCyrillicText) {
  EXPECT_EQ(Format("%d", {-5}), "-5");
  // The lowest int64_t has no literal of its own, hence the subtraction.
  EXPECT_EQ(Format("%d", {int64_t{-9223372036854775807} - 1}), "-9223372036854775808");
  EXPECT_EQ(Format("%5d|%-5s|", {42, "ab"}), "   42|ab   |");
  EXPECT_EQ(Format("%.3d", {7}), "007");
  // Width counts characters, not bytes: the two-byte letter gets three blanks.
  EXPECT_EQ(Format("%4s", {"щ"}), "   щ");
  EXPECT_EQ(Format("100%%", {}), "100%");
  EXPECT_EQ(Format("%d", {true}), "1");
  EXPECT_EQ(Format("%x", {255}), "FF");
  EXPECT_EQ(Format("Квартал %s, участок %d", {"77:01", 3}), "Квартал 77:01, участок 3");
}

TEST(Format, MismatchedOrMissingArgumentsFail) {
  EXPECT_THROW(Format("%d", {"text"}), FormatError);
  EXPECT_THROW(Format("%s", {1.5}), FormatError);
  EXPECT_THROW(Format("%s %s", {"one"}), FormatError);
  EXPECT_THROW(Format("%", {1}), FormatError);
}

struct TCommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(Format, CommaLocaleIsNeitherUsedNorChanged) {
  // The locale owns the facet and deletes it with its last copy.
  const std::locale comma(std::locale::classic(), new TCommaPunct);
  const std::locale previous = std::locale::global(comma);
  EXPECT_EQ(Format("%g %f", {12.5, 12.5}), "12.5 12.50");
  EXPECT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
  // The global locale is shared by the whole test program, so the previous one is put back.
  std::locale::global(previous);
}

TEST(TryStrToFloat, ReadsPointDecimalsAndExponentsOnly) {
  double v = 0;
  EXPECT_TRUE(TryStrToFloat("2.5", v));
  EXPECT_EQ(v, 2.5);
  EXPECT_TRUE(TryStrToFloat(" 1E-6 ", v));
  EXPECT_EQ(v, 1e-6);
  EXPECT_FALSE(TryStrToFloat("2,5", v));
  EXPECT_FALSE(TryStrToFloat("T", v));
  EXPECT_FALSE(TryStrToFloat("", v));
}

}  // namespace
}  // namespace zemdesk::text
