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

TValue TValue::FromDateTime(text::TDateTime value) {
  const bool hasTime = value != std::floor(value);
  return TValue(text::FormatDateTime(hasTime ? "yyyy-mm-dd hh:nn:ss" : "yyyy-mm-dd", value));
}

text::TDateTime TValue::AsDateTime() const {
  if (!IsText()) return AsFloat();
  int y = 0, m = 0, d = 0, h = 0, n = 0, sec = 0;
  const int read = std::sscanf(std::get<std::string>(v_).c_str(), "%d-%d-%d %d:%d:%d", &y, &m, &d, &h, &n, &sec);
  text::TDateTime date = 0;
  if (read < 3 || !text::TryEncodeDate(y, m, d, date)) return AsFloat();
  return date + (h * 3600 + n * 60 + sec) / 86400.0;
}

const TBlob& TValue::AsBlob() const {
  static const TBlob empty;
  return IsBlob() ? std::get<TBlob>(v_) : empty;
}

}  // namespace zemdesk::db
