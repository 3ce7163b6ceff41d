#include "platform/db/value.h"

#include <cmath>
#include <cstdio>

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

// Reads "<a><sep><b><sep><c>[ hh:nn[:ss]]" with nothing after it.
bool ReadDateParts(std::string_view s, const char* format, int& a, int& b, int& c, double& seconds) {
  // The reader of numbers takes a sign before each part, which no date is written with.
  if (s.find('+') != std::string_view::npos) return false;
  int h = 0, n = 0, sec = 0, used = 0;
  const std::string text(s);
  const int read = std::sscanf(text.c_str(), format, &a, &b, &c, &used);
  if (read < 3) return false;
  std::string_view rest = std::string_view(text).substr(static_cast<size_t>(used));
  if (!rest.empty()) {
    const std::string time(rest);
    int tail = 0;
    const int parts = std::sscanf(time.c_str(), " %d:%d%n:%d%n", &h, &n, &tail, &sec, &tail);
    if (parts < 2 || static_cast<size_t>(tail) != time.size()) return false;
  }
  // A time past the day's end would stand for a moment of another day.
  if (h < 0 || h > 23 || n < 0 || n > 59 || sec < 0 || sec > 59) return false;
  seconds = h * 3600 + n * 60 + sec;
  return true;
}

// A date in one of the two forms; `dayFirst` for the shown form (day, month, year).
bool ParseDate(std::string_view s, const char* format, bool dayFirst, text::TDateTime& value) {
  int a = 0, m = 0, c = 0;
  double seconds = 0;
  if (!ReadDateParts(s, format, a, m, c, seconds)) return false;
  if (!text::TryEncodeDate(dayFirst ? c : a, m, dayFirst ? a : c, value)) return false;
  value += seconds / 86400.0;
  return true;
}

}  // namespace

bool TryParseStoredDate(std::string_view stored, text::TDateTime& value) {
  return ParseDate(stored, "%4d-%2d-%2d%n", false, value);
}

bool TryParseDisplayDate(std::string_view shown, text::TDateTime& value) {
  return ParseDate(shown, "%2d.%2d.%4d%n", true, value);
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
