// A MapBasic value: what a column holds, a variable keeps and an expression gives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "engine/geometry.h"

namespace gis {

enum class TValueKind { Null, Logical, Integer, Float, String, Date, Object, Style };

class TValue {
 public:
  TValue() = default;
  static TValue Logical(bool b) { return TValue(TValueKind::Logical, int64_t{b}); }
  static TValue Integer(int64_t i) { return TValue(TValueKind::Integer, i); }
  static TValue Float(double d) { return TValue(TValueKind::Float, d); }
  static TValue String(std::string s) { return TValue(TValueKind::String, std::move(s)); }
  // A date as a day number (YYYYMMDD); 0 is no date.
  static TValue Date(int64_t yyyymmdd) { return TValue(TValueKind::Date, yyyymmdd); }
  static TValue Object(TObjectPtr o) { return TValue(TValueKind::Object, std::move(o)); }
  // A Pen, Brush, Symbol or Font clause, kept as the GIS writes it: "Pen (1,2,0)".
  static TValue Style(std::string clause) { return TValue(TValueKind::Style, std::move(clause)); }

  TValueKind Kind() const { return kind_; }
  bool IsNull() const { return kind_ == TValueKind::Null; }
  bool IsNumber() const { return kind_ == TValueKind::Integer || kind_ == TValueKind::Float || kind_ == TValueKind::Logical; }

  double AsFloat() const;
  int64_t AsInteger() const;
  bool AsLogical() const;
  // The value as MapBasic turns it into text (Str$ and string concatenation).
  std::string AsString() const;
  // The object of an object value; null for any other.
  const TObjectPtr& AsObject() const;
  // The text of a string or style value; empty for any other.
  const std::string& RawString() const;

 private:
  // A linked table is held as rows of these, so a value keeps only what its kind needs.
  using TData = std::variant<int64_t, double, std::string, TObjectPtr>;
  TValue(TValueKind k, TData data) : kind_(k), data_(std::move(data)) {}
  int64_t Whole() const;
  TValueKind kind_ = TValueKind::Null;
  TData data_;
};

// The GIS's arithmetic never wraps round: a whole number beyond the 64-bit range is given as a
// real number instead. A long double holds every integer of the range exactly, as a double does
// not: a result worked out from one stays whole.
bool FitsInteger(long double whole);
TValue WholeNumber(long double whole);
TValue Negated(int64_t i);

// A number written as MapBasic writes it: no exponent for ordinary magnitudes, "." decimals.
std::string NumberText(double d);

// Three-way comparison as Where and Order By compare: numbers numerically, texts without
// letter case, Null before everything. Not a number (the square root of a negative, say) equals
// nothing but itself and follows every number, so that it matches no number and sorts in one place.
int CompareValues(const TValue& a, const TValue& b);
bool ValuesEqual(const TValue& a, const TValue& b);

}  // namespace gis
