// A stored value is read as what its column claims to hold, and one that is not is told as it is
// stored: never a day count of 0 in its place, nor the date encoder's own failure.
#include "_common/stored_values.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/db_fixture.h"
#include "_common/text_routines.h"
#include "platform/db/db.h"

namespace zdtest {
namespace {

using zemdesk::db::TQuery;

// One value as a DATETIME and a DOUBLE column store it (an SQL literal), read back.
class StoredValues : public ::testing::Test {
 protected:
  StoredValues() : db_("CREATE TABLE T (ID INTEGER PRIMARY KEY, D DATETIME, N DOUBLE);") {}

  std::unique_ptr<TQuery> Read(const std::string& literal) {
    db_.Connection()->Execute("DELETE FROM T; INSERT INTO T (ID, D, N) VALUES (1, " + literal + ", " + literal + ")");
    auto q = std::make_unique<TQuery>(db_.Connection());
    q->SetSQL("Select D, N From T");
    q->Open();
    return q;
  }

  TScratchDatabase db_;
};

TEST_F(StoredValues, ADateColumnHoldsADateNoneOrWhatIsNoDate) {
  struct TCase {
    const char* literal;
    const char* text;
    const char* stored;
    bool isDate;
  };
  const TCase cases[] = {
      {"'2024-02-29'", "2024-02-29", "2024-02-29", true},
      {"'2024-02-29 10:30:00'", "2024-02-29", "2024-02-29 10:30:00", true},
      {"45351", "2024-02-29", "45351", true},  // a day count
      {"NULL", "", "", true},
      {"''", "", "", true},
      {"'2024-02-30'", "", "2024-02-30", false},
      {"'2023-02-29'", "", "2023-02-29", false},
      {"'abc'", "", "abc", false},
      {"'29.02.2024'", "", "29.02.2024", false},
      {"0", "", "0", false},
      {"-3", "", "-3", false},
      {"X'01'", "", "\x01", false},
  };
  for (const TCase& c : cases) {
    const auto q = Read(c.literal);
    const zemdesk::TStoredDate date = zemdesk::StoredDate(q->FieldByName("D"), "yyyy-mm-dd");
    EXPECT_EQ(date.text, c.text) << c.literal;
    EXPECT_EQ(date.stored, c.stored) << c.literal;
    EXPECT_EQ(date.isDate, c.isDate) << c.literal;
    // Shown in a document, a value that is no date stays as it is stored, and nothing throws.
    EXPECT_EQ(zemdesk::FieldDateToStr(q->FieldByName("D"), "yyyy-mm-dd"), c.isDate ? c.text : c.stored) << c.literal;
  }
}

TEST_F(StoredValues, ANumberColumnHoldsANumberNoneOrWhatIsNoNumber) {
  struct TCase {
    const char* literal;
    double number;
    bool given;
    bool isNumber;
  };
  const TCase cases[] = {
      {"400", 400, true, true},   {"-5", -5, true, true},       {"'1500.5'", 1500.5, true, true},
      {"0", 0, true, true},       {"NULL", 0, false, true},     {"''", 0, false, true},
      {"'abc'", 0, true, false},  {"'12 кв.м'", 0, true, false},
  };
  for (const TCase& c : cases) {
    const auto q = Read(c.literal);
    const zemdesk::TStoredNumber number = zemdesk::StoredNumber(q->FieldByName("N"));
    EXPECT_EQ(number.number, c.number) << c.literal;
    EXPECT_EQ(number.given, c.given) << c.literal;
    EXPECT_EQ(number.isNumber, c.isNumber) << c.literal;
  }
}

TEST(StoredValueFaults, NameTheFieldAndTheValueAsStored) {
  EXPECT_EQ(zemdesk::NotADateFault("поле \"от\" окна \"Информация\"", "2024-02-30"),
            "Поле \"от\" окна \"Информация\": значение \"2024-02-30\" не является датой.");
  EXPECT_EQ(zemdesk::NotANumberFault("дата договора в поле \"от\"", "abc"),
            "Дата договора в поле \"от\": значение \"abc\" не является числом.");
  EXPECT_EQ(zemdesk::BelowZeroFault("поле \"Минимум\"", "-5"), "Поле \"Минимум\": значение \"-5\" меньше нуля.");
}

}  // namespace
}  // namespace zdtest
