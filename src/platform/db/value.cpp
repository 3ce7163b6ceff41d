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

const TBlob& TValue::AsBlob() const {
  static const TBlob empty;
  return IsBlob() ? std::get<TBlob>(v_) : empty;
}

}  // namespace zemdesk::db
