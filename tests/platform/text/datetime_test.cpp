/*
 * Checks conversion between calendar dates and a day count, and the picture strings that turn a
 * moment into text.
 */
#include "platform/text/datetime.h"

#include <gtest/gtest.h>

namespace zemdesk::text {
namespace {

TEST(DateTime, DayCountStartsOn30December1899) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  // 31 December 1899 is day 1, so the new year begins at 2.
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(EncodeDate(2021, 12, 31), 44561);
  // 2021 is no leap year: EncodeDate throws for a day that does not exist, while the Try form
  // reports by its result.
  EXPECT_THROW(EncodeDate(2021, 2, 29), std::invalid_argument);
  TDateTime d;
  EXPECT_TRUE(TryEncodeDate(2024, 2, 29, d));
}

TEST(DateTime, LogAndExchangeFormats) {
  const TDateTime t = EncodeDateTime({2024, 5, 17, 9, 41, 7, 52});
  EXPECT_EQ(FormatDateTime("yy.mm.dd hh:nn:ss zzz", t), "24.05.17 09:41:07 052");
  EXPECT_EQ(FormatDateTime("yy.mm.dd hh:nn:ss", t), "24.05.17 09:41:07");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", t), "2024-05-17");
  EXPECT_EQ(FormatDateTime("dd.mm.yyyy", t), "17.05.2024");
  EXPECT_EQ(FormatDateTime("hh:mm", t), "09:41");  // m after h means minutes
  // A single d or m writes no leading zero, and text in single quotes is copied as it stands.
  EXPECT_EQ(FormatDateTime("d/m/yyyy 'г.'", t), "17.5.2024 г.");
}

TEST(DateTime, LongMonthNamesAreGenitive) {
  EXPECT_EQ(FormatDateTime("dd mmmm yyyy", EncodeDate(2024, 5, 7)), "07 мая 2024");
  EXPECT_EQ(FormatDateTime("dd mmmm yyyy", EncodeDate(2024, 1, 31)), "31 января 2024");
  EXPECT_EQ(FormatDateTime("dd mmmm yyyy", EncodeDate(2023, 12, 1)), "01 декабря 2023");
}

TEST(DateTime, DecodeIsTheInverseOfEncode) {
  // The last millisecond of a year: rounding up by one would change every field.
  const TDateParts p = DecodeDateTime(EncodeDateTime({1999, 12, 31, 23, 59, 59, 999}));
  EXPECT_EQ(p.year, 1999);
  EXPECT_EQ(p.month, 12);
  EXPECT_EQ(p.day, 31);
  EXPECT_EQ(p.hour, 23);
  EXPECT_EQ(p.minute, 59);
  EXPECT_EQ(p.second, 59);
  EXPECT_EQ(p.millisecond, 999);
}

}  // namespace
}  // namespace zemdesk::text
