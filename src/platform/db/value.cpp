#include "platform/db/value.h"

#include <cmath>

#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zemdesk::db {

std::string TValue::AsString() const {
  if (IsInteger()) return std::to_string(std::get<int64_t>(v_));
  if (IsFloat()) return text::FloatToGeneral(std::get<double>(v_));
  if (IsText()) return std::get<std::string>(v_);
  if (IsBlob()) {
    const TBlob& b = std::get<TBlob>(v_);
    return std::string(b.begin(), b.end());
  }
  return {};
}

int64_t TValue::AsInteger() const {
  if (IsInteger()) return std::get<int64_t>(v_);
  if (IsFloat()) return static_cast<int64_t>(std::llround(std::get<double>(v_)));
  if (IsText()) {
    double d = 0;
    if (text::TryStrToFloat(std::get<std::string>(v_), d)) return static_cast<int64_t>(std::llround(d));
  }
  return 0;
}

double TValue::AsFloat() const {
  if (IsInteger()) return static_cast<double>(std::get<int64_t>(v_));
  if (IsFloat()) return std::get<double>(v_);
  if (IsText()) {
    double d = 0;
    if (text::TryStrToFloat(std::get<std::string>(v_), d)) return d;
  }
  return 0;
}

bool TValue::AsBoolean() const {
  if (IsInteger()) return std::get<int64_t>(v_) != 0;
  if (IsFloat()) return std::get<double>(v_) != 0;
  if (IsText()) {
    const std::string s = text::LowerCase(text::Trim(std::get<std::string>(v_)));
    return s == "true" || s == "да" || s == "-1" || s == "1" || s == "t";
  }
  return false;
}

namespace {

bool HasTime(text::TDateTime value) { return value != std::floor(value); }

// The number of at most `most` digits at the start of `s`, taken off it; false when none stands
// there. Digits only: the number readers would take a sign or blanks before a part, which no
// date is written with.
bool TakeDigits(std::string_view& s, size_t most, int& value) {
  size_t n = 0;
  value = 0;
  for (; n < s.size() && n < most && s[n] >= '0' && s[n] <= '9'; ++n) value = value * 10 + (s[n] - '0');
  s.remove_prefix(n);
  return n > 0;
}

bool Take(std::string_view& s, char c) {
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}

// The shape of a date form: its parts' widths, in the order written, and their separator.
struct TDateShape {
  size_t widths[3];
  char separator;
};

// Reads "<a><sep><b><sep><c>[ hh:nn[:ss]]" with nothing after it.
bool ReadDateParts(std::string_view s, const TDateShape& shape, int& a, int& b, int& c, double& seconds) {
  if (!TakeDigits(s, shape.widths[0], a) || !Take(s, shape.separator) || !TakeDigits(s, shape.widths[1], b) ||
      !Take(s, shape.separator) || !TakeDigits(s, shape.widths[2], c)) {
    return false;
  }
  int h = 0, n = 0, sec = 0;
  if (!s.empty()) {
    if (!Take(s, ' ')) return false;
    while (Take(s, ' ')) {
    }
    if (!TakeDigits(s, 2, h) || !Take(s, ':') || !TakeDigits(s, 2, n)) return false;
    if (Take(s, ':') && !TakeDigits(s, 2, sec)) return false;
    if (!s.empty()) return false;
  }
  // A time past the day's end would stand for a moment of another day.
  if (h > 23 || n > 59 || sec > 59) return false;
  seconds = h * 3600 + n * 60 + sec;
  return true;
}

// A date in one of the two forms; `dayFirst` for the shown form (day, month, year).
bool ParseDate(std::string_view s, const TDateShape& shape, bool dayFirst, text::TDateTime& value) {
  int a = 0, m = 0, c = 0;
  double seconds = 0;
  if (!ReadDateParts(s, shape, a, m, c, seconds)) return false;
  if (!text::TryEncodeDate(dayFirst ? c : a, m, dayFirst ? a : c, value)) return false;
  value += seconds / 86400.0;
  return true;
}

}  // namespace

bool TryParseStoredDate(std::string_view stored, text::TDateTime& value) {
  return ParseDate(stored, {{4, 2, 2}, '-'}, false, value);
}

bool TryParseDisplayDate(std::string_view shown, text::TDateTime& value) {
  return ParseDate(shown, {{2, 2, 4}, '.'}, true, value);
}

std::string DisplayDate(text::TDateTime value) {
  return text::FormatDateTime(HasTime(value) ? "dd.mm.yyyy hh:nn:ss" : "dd.mm.yyyy", value);
}

TValue TValue::FromDateTime(text::TDateTime value) {
  return TValue(text::FormatDateTime(HasTime(value) ? "yyyy-mm-dd hh:nn:ss" : "yyyy-mm-dd", value));
}

text::TDateTime TValue::AsDateTime() const {
  text::TDateTime date = 0;
  if (IsText() && TryParseStoredDate(std::get<std::string>(v_), date)) return date;
  return AsFloat();
}

const TBlob& TValue::AsBlob() const {
  static const TBlob empty;
  return IsBlob() ? std::get<TBlob>(v_) : empty;
}

}  // namespace zemdesk::db
