// A value of the project's store read as what its column claims to hold: a date column's date, a
// number column's number. The store takes any value in any column, so a column may hold a text
// that is no date ("2024-02-30", "abc") or no number; such a value is told as it is stored and
// never stands in for another (a day count of 0, a number 0).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/datetime.h"

namespace zemdesk {

namespace db {
class TField;
}

// A date column's value in the form a file writes it.
struct TStoredDate {
  std::string text;    // the date in the format; "" when none is given or the value is no date
  std::string stored;  // what the column holds, as text
  bool isDate = true;  // false when the column holds something that is not a date
  text::TDateTime day = 0;  // the date itself, for the forms a format cannot write; 0 with `text` ""
};

// NULL or a blank text is no date given. A text "yyyy-mm-dd[ hh:nn[:ss]]" of a day that exists, or
// a day count, from 1 January 1901 to the end of the year 9999, is a date. Anything else is not.
TStoredDate StoredDate(const db::TField& field, std::string_view format);

// A number column's value.
struct TStoredNumber {
  double number = 0;     // 0 when none is given or the value is no number
  std::string stored;    // what the column holds, as text
  bool given = false;    // a value is stored
  bool isNumber = true;  // false when the column holds something that is not a number
};

// NULL or a blank text is no number given; a number, or a text that reads as one, is a number;
// anything else is not.
TStoredNumber StoredNumber(const db::TField& field);

// Why a stored value is refused: "<Field>: значение "<stored>" не является датой." (or числом), the
// field as a refusal names it ("поле \"…\" окна \"…\""), its first letter capitalised.
std::string NotADateFault(std::string_view field, std::string_view stored);
std::string NotANumberFault(std::string_view field, std::string_view stored);
// Why a stored value is refused, in the words of the faults above: "<Field>: значение "<stored>" <what>.".
std::string StoredValueFault(std::string_view field, std::string_view stored, std::string_view what);
// A value the file needs that is not stored: "<Field> не заполнено."
std::string NotGivenFault(std::string_view field);
// A text longer than the window's field holds: "<Field>: значение из <length> символов длиннее,
// чем вмещает поле (<limit>), и показано не целиком."
std::string TooLongToShowFault(std::string_view field, size_t length, size_t limit);
// A number below zero where only a size can stand: "<Field>: значение "<stored>" меньше нуля."
std::string BelowZeroFault(std::string_view field, std::string_view stored);

// A value that is not stored where the file takes 0 for none: "<Field> не заполнено: <written>."
std::string NotGivenNote(std::string_view field, std::string_view written);
// A stored 0 where a real size is wanted, written as it is: "<Field> равно нулю: <written>."
std::string ZeroNote(std::string_view field, std::string_view written);

// Whether a size (an area, a limit of one) can go to the register, whose number for it holds
// `wholeDigits` digits before the point: zero or more, and below 10 to that power.
bool SizeInRange(double size, int wholeDigits);
// Why a stored size cannot go to the register (no number, below zero, more digits than it takes),
// in the words of NotANumberFault; empty when it can or when none is stored.
std::string SizeFault(const TStoredNumber& size, std::string_view field, int wholeDigits);

}  // namespace zemdesk
