/*
 * Reads a database field as a date or a number and words the messages about values that do not
 * fit. StoredDate and StoredNumber keep the stored text beside the parsed value, with flags that
 * tell "nothing given" from "given but wrong". A caller checks the flags and passes the stored
 * text to one of the fault functions, most of which go through StoredValueFault. SizeFault does
 * both steps for a size already read by StoredNumber.
 */
#include "_common/stored_values.h"

#include <cmath>

#include "platform/db/dataset.h"
#include "platform/text/datetime.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zemdesk {

namespace {

// The first day a stored date may be, 1901-01-01 as a day count. A smaller count (1 to 366, read as
// 31 December 1899 to the end of 1900) or an earlier year is a number typed where a date belongs
// or the date type's empty value, never the date of a survey, a contract or a register's document.
constexpr double kFirstDay = 367;
// The last day the date routines write: 9999-12-31 as a day count.
constexpr double kLastDay = 2958465;

// Works on decoded characters because a Cyrillic letter takes two bytes in UTF-8, and changing the
// first byte alone would break it. Empty words stay empty.
std::string Capitalised(std::string_view words) {
  std::u32string chars = text::DecodeUtf8(words);
  if (!chars.empty()) chars[0] = text::ToUpperChar(chars[0]);
  return text::EncodeUtf8(chars);
}

// The text of a value a column holds; "" for NULL.
std::string StoredText(const db::TValue& value) { return value.IsNull() ? std::string() : value.AsString(); }

}  // namespace

std::string StoredValueFault(std::string_view field, std::string_view stored, std::string_view what) {
  return text::Format("%s: значение \"%s\" %s.", {Capitalised(field), std::string(stored), std::string(what)});
}

std::string NotGivenFault(std::string_view field) { return text::Format("%s не заполнено.", {Capitalised(field)}); }

TStoredDate StoredDate(const db::TField& field, std::string_view format) {
  const db::TValue& value = field.Value();
  // Starts as "no date given": empty text with isDate true. NULL and blank text return in this
  // state, so a missing date is not taken for a wrong one.
  TStoredDate date{"", StoredText(value), true};
  if (value.IsNull()) return date;
  text::TDateTime day = 0;
  if (value.IsText()) {
    const std::string trimmed = text::Trim(date.stored);
    if (trimmed.empty()) return date;
    date.isDate = db::TryParseStoredDate(trimmed, day);
  } else {
    day = value.AsFloat();
    // A value that is neither text, integer nor float is no date, whatever its conversion to a
    // float gives.
    date.isDate = (value.IsInteger() || value.IsFloat()) && std::isfinite(day);
  }
  // The range applies to parsed texts and day counts alike. The upper bound is the start of the
  // following day, so a time on the last day still passes: 2958465.75 is accepted and 2958466 is
  // not.
  date.isDate = date.isDate && day >= kFirstDay && day < kLastDay + 1;
  // A refused value leaves text empty and day 0, with only the stored text to report.
  if (!date.isDate) return date;
  date.day = day;
  date.text = text::FormatDateTime(format, day);
  return date;
}

TStoredNumber StoredNumber(const db::TField& field) {
  const db::TValue& value = field.Value();
  TStoredNumber number{0, StoredText(value), false, true};
  if (value.IsNull()) return number;
  if (value.IsInteger() || value.IsFloat()) {
    number.given = true;
    number.number = value.AsFloat();
    // An infinity or NaN counts as given but not as a number, and the number goes back to 0 so
    // that it cannot spread into later arithmetic.
    number.isNumber = std::isfinite(number.number);
    if (!number.isNumber) number.number = 0;
    return number;
  }
  const std::string trimmed = text::Trim(number.stored);
  if (trimmed.empty()) return number;
  number.given = true;
  number.isNumber = value.IsText() && text::TryStrToFloat(trimmed, number.number) && std::isfinite(number.number);
  // Keeps the rule that number is 0 whenever isNumber is false, whatever the parse left there.
  if (!number.isNumber) number.number = 0;
  return number;
}

std::string NotADateFault(std::string_view field, std::string_view stored) {
  return StoredValueFault(field, stored, "не является датой");
}

std::string NotANumberFault(std::string_view field, std::string_view stored) {
  return StoredValueFault(field, stored, "не является числом");
}

std::string TooLongToShowFault(std::string_view field, size_t length, size_t limit) {
  return text::Format("%s: значение из %d символов длиннее, чем вмещает поле (%d), и показано не целиком.",
                      {Capitalised(field), static_cast<int64_t>(length), static_cast<int64_t>(limit)});
}

std::string BelowZeroFault(std::string_view field, std::string_view stored) {
  return StoredValueFault(field, stored, "меньше нуля");
}

std::string NotGivenNote(std::string_view field, std::string_view written) {
  return text::Format("%s не заполнено: %s.", {Capitalised(field), std::string(written)});
}

std::string ZeroNote(std::string_view field, std::string_view written) {
  return text::Format("%s равно нулю: %s.", {Capitalised(field), std::string(written)});
}

// With wholeDigits 3, the range is 0 up to but not including 1000, so 999.99 fits and 1000 does
// not. NaN fails both comparisons and is out of range.
bool SizeInRange(double size, int wholeDigits) { return size >= 0 && size < std::pow(10.0, wholeDigits); }

// The order of checks picks the wording. A value not given arrives as 0 with isNumber true and so
// passes as in range; once text and negatives are ruled out, only a size that is too large reaches
// the last line.
std::string SizeFault(const TStoredNumber& size, std::string_view field, int wholeDigits) {
  if (!size.isNumber) return NotANumberFault(field, size.stored);
  if (size.number < 0) return BelowZeroFault(field, size.stored);
  if (SizeInRange(size.number, wholeDigits)) return {};
  return StoredValueFault(field, size.stored, text::Format("больше, чем принимает реестр (не более %d цифр до запятой)",
                                                {wholeDigits}));
}

}  // namespace zemdesk
