/*
 * Converts values from one kind to another and compares them. The readers built on std::get_if
 * give 0, an empty text or a null object when the stored data is of another type, and the
 * conversions rest on them. AsLogical falls back on AsFloat, and CompareValues chooses between
 * numbers, text and object identity by the kinds of its two sides. Arithmetic results outside the
 * 64-bit range become real numbers.
 */
#include "engine/value.h"

#include <cmath>
#include <limits>

#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

int64_t TValue::Whole() const {
  const int64_t* i = std::get_if<int64_t>(&data_);
  return i ? *i : 0;
}

const TObjectPtr& TValue::AsObject() const {
  // A reference is returned, so the empty result has to outlive the call.
  static const TObjectPtr none;
  const TObjectPtr* o = std::get_if<TObjectPtr>(&data_);
  return o ? *o : none;
}

const std::string& TValue::RawString() const {
  static const std::string none;
  const std::string* s = std::get_if<std::string>(&data_);
  return s ? *s : none;
}

double TValue::AsFloat() const {
  switch (kind_) {
    case TValueKind::Logical:
    case TValueKind::Integer:
    case TValueKind::Date:
      return static_cast<double>(Whole());
    case TValueKind::Float:
      return std::get<double>(data_);
    case TValueKind::String: {
      double d = 0;
      return text::TryStrToFloat(text::Trim(RawString()), d) ? d : 0.0;
    }
    default:
      return 0;
  }
}

int64_t TValue::AsInteger() const {
  // Whole kinds skip the double, which would turn 9007199254740993 into 9007199254740992.
  if (kind_ == TValueKind::Integer || kind_ == TValueKind::Logical || kind_ == TValueKind::Date) return Whole();
  // A count or a position taken from a real beyond the range stops at the range's end.
  const double d = std::round(AsFloat());
  if (std::isnan(d)) return 0;
  // Casting a double outside the target range is undefined, so the end is chosen first: 1e19 gives
  // the largest int64_t.
  if (!FitsInteger(d)) return d < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(d);
}

bool FitsInteger(long double whole) {
  // 2^63 is exact as a double, so the bounds are compared without rounding.
  return whole >= -9223372036854775808.0L && whole < 9223372036854775808.0L;
}

TValue WholeNumber(long double whole) {
  return FitsInteger(whole) ? TValue::Integer(static_cast<int64_t>(whole)) : TValue::Float(static_cast<double>(whole));
}

TValue Negated(int64_t i) {
  // The lowest integer has no positive counterpart and negating it would overflow, so it becomes
  // the real number 2^63.
  if (i == std::numeric_limits<int64_t>::min()) return TValue::Float(-static_cast<double>(i));
  return TValue::Integer(-i);
}

bool TValue::AsLogical() const {
  switch (kind_) {
    case TValueKind::Object: return AsObject() != nullptr;
    case TValueKind::String: return text::SameText(RawString(), "T") || text::SameText(RawString(), "True");
    case TValueKind::Null: return false;
    default: return AsFloat() != 0;
  }
}

std::string NumberText(double d) {
  if (d == std::floor(d) && std::fabs(d) < 1e15) return text::Format("%d", {static_cast<long long>(d)});
  return text::FloatToGeneral(d, 15);
}

std::string TValue::AsString() const {
  switch (kind_) {
    case TValueKind::Null: return "";
    case TValueKind::Logical: return Whole() ? "T" : "F";
    case TValueKind::Integer: return std::to_string(Whole());
    case TValueKind::Float: return NumberText(std::get<double>(data_));
    case TValueKind::String:
    case TValueKind::Style: return RawString();
    case TValueKind::Date: {
      // As the GIS shows dates in the Russian locale.
      const int64_t day = Whole();
      if (day == 0) return "";
      // 20240315 splits into 15, 3 and 2024 and gives "15.03.2024".
      return text::Format("%.2d.%.2d.%.4d", {static_cast<int>(day % 100), static_cast<int>(day / 100 % 100), static_cast<int>(day / 10000)});
    }
    case TValueKind::Object: return AsObject() ? AsObject()->TypeName() : "";
  }
  return "";
}

int CompareValues(const TValue& a, const TValue& b) {
  // One Null gives -1 or 1 and two give 0. This comes first because the later steps would read
  // Null as 0.
  if (a.IsNull() || b.IsNull()) return static_cast<int>(!a.IsNull()) - static_cast<int>(!b.IsNull());
  if (a.Kind() == TValueKind::String || b.Kind() == TValueKind::String) {
    if (a.Kind() == TValueKind::String && b.Kind() == TValueKind::String) {
      const int c = text::CompareText(a.RawString(), b.RawString());
      return (c > 0) - (c < 0);
    }
  }
  // Compared as integers, since 2^53 and 2^53 + 1 would be equal as doubles.
  if (a.Kind() == TValueKind::Integer && b.Kind() == TValueKind::Integer) {
    return (a.AsInteger() > b.AsInteger()) - (a.AsInteger() < b.AsInteger());
  }
  if (a.Kind() == TValueKind::Object || b.Kind() == TValueKind::Object) {
    return a.AsObject().get() == b.AsObject().get() ? 0 : (a.AsObject().get() < b.AsObject().get() ? -1 : 1);
  }
  // A string against a number lands here and the number is compared as its text, so 10 sorts
  // before "9".
  if (a.Kind() == TValueKind::String || b.Kind() == TValueKind::String || a.Kind() == TValueKind::Style) {
    const int c = text::CompareText(a.AsString(), b.AsString());
    return (c > 0) - (c < 0);
  }
  const double x = a.AsFloat(), y = b.AsFloat();
  // With NaN both comparisons below are false, which would make it equal to every number.
  if (std::isnan(x) || std::isnan(y)) return static_cast<int>(std::isnan(x)) - static_cast<int>(std::isnan(y));
  return (x > y) - (x < y);
}

bool ValuesEqual(const TValue& a, const TValue& b) { return CompareValues(a, b) == 0; }

}  // namespace gis
