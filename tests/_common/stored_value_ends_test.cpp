// Stored values at the ends of the ranges they are read in, and texts that a reader of numbers
// takes beyond the forms a column's value has: each is a value of its own or no value, never
// another one in its place.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "_common/stored_values.h"
#include "platform/db/db.h"
#include "platform/db/db_fixture.h"

namespace zdtest {
namespace {

using zemdesk::db::TQuery;

class StoredValueEnds : public ::testing::Test {
 protected:
  StoredValueEnds() : db_("CREATE TABLE T (ID INTEGER PRIMARY KEY, D DATETIME, N DOUBLE);") {}

  // The value of `literal` as the column `column` stores it, read back.
  std::unique_ptr<TQuery> Read(const char* column, const std::string& literal) {
    db_.Connection()->Execute("DELETE FROM T; INSERT INTO T (ID, " + std::string(column) + ") VALUES (1, " + literal +
                              ")");
    auto q = std::make_unique<TQuery>(db_.Connection());
    q->SetSQL("Select D, N From T");
    q->Open();
    return q;
  }

  TScratchDatabase db_;
};

TEST_F(StoredValueEnds, ADateIsADayOfTheCalendarAndATimeOfTheDayOrNoDate) {
  const struct {
    const char* literal;
    const char* text;  // "" : no date
  } cases[] = {
      // Day counts: from 1 January 1901 to the last day of 9999; a smaller count is a number typed
      // where a date belongs.
      {"0.999", ""},
      {"1", ""},
      {"1.75", ""},
      {"2", ""},
      {"366.999", ""},
      {"367", "1901-01-01"},
      {"367.5", "1901-01-01"},
      {"2958465", "9999-12-31"},
      {"2958465.999", "9999-12-31"},
      {"2958466", ""},
      {"-1", ""},
      // Texts: the first day and the moment before it, a year long past, the last day, the last
      // moment of a day, and the first moment past it.
      {"'1901-01-01'", "1901-01-01"},
      {"'1900-12-31 23:59'", ""},
      {"'0001-01-01'", ""},
      {"'9999-12-31'", "9999-12-31"},
      {"'2024-02-29 23:59:59'", "2024-02-29"},
      {"'2024-02-29 00:00'", "2024-02-29"},
      {"'2024-02-29 24:00'", ""},
      {"'2024-02-29 10:60'", ""},
      {"'2024-02-29 10:30:60'", ""},
      {"'2024-02-29 -1:00'", ""},
      {"'2024-02-29 10:-5'", ""},
      // A time cut short, or text after it.
      {"'2024-02-29 10:30:'", ""},
      {"'2024-02-29 10:'", ""},
      {"'2024-02-29 10'", ""},
      {"'2024-02-29 10:30x'", ""},
      {"'2024-02-29 10:30:05x'", ""},
      {"'2024-02-29 10:30:05:00'", ""},
      {"'2024-02-29 10:305'", ""},
      {"'2024-02-29x'", ""},
      {"'2024-02-29 10:30:05'", "2024-02-29"},
      // Signs and spaces a reader of numbers would take inside the parts.
      {"'2024-+2-29'", ""},
      {"'+2024-02-29'", ""},
      {"'2024-02-29 +1:00'", ""},
      {"'2024- 2- 9'", ""},
      {"'2024-02-29 -0:00'", ""},
      {"'2024-02-29T10:30'", ""},
      {"'2024-12-32'", ""},
      {"'2024-13-01'", ""},
      {"'2024-00-10'", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    const auto q = Read("D", c.literal);
    const zemdesk::TStoredDate date = zemdesk::StoredDate(q->FieldByName("D"), "yyyy-mm-dd");
    EXPECT_EQ(date.text, c.text);
    EXPECT_EQ(date.isDate, *c.text != '\0');
  }
}

TEST_F(StoredValueEnds, ANumberIsAFiniteNumberWrittenAsOneOrNoNumber) {
  const struct {
    const char* literal;
    double number;
    bool isNumber;
  } cases[] = {
      {"1.7976931348623157e308", 1.7976931348623157e308, true},
      {"-1.7976931348623157e308", -1.7976931348623157e308, true},
      {"'1e308'", 1e308, true},
      {"'9e999'", 0, false},
      {"'-9e999'", 0, false},
      {"'inf'", 0, false},
      {"'-Infinity'", 0, false},
      {"'nan'", 0, false},
      {"' 12.5 '", 12.5, true},
      {"'+12.5'", 12.5, true},
      {"'-0'", 0, true},
      {"'.5'", 0.5, true},
      {"'+-5'", 0, false},
      {"'++5'", 0, false},
      {"'+ 5'", 0, false},
      {"'0x10'", 0, false},
      {"'1,5'", 0, false},
      {"'5 5'", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    const auto q = Read("N", c.literal);
    const zemdesk::TStoredNumber number = zemdesk::StoredNumber(q->FieldByName("N"));
    EXPECT_TRUE(number.given);
    EXPECT_EQ(number.isNumber, c.isNumber);
    EXPECT_EQ(number.number, c.number);
  }
}

}  // namespace
}  // namespace zdtest
