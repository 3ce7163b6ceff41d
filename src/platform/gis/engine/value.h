// A MapBasic value: what a column holds, a variable keeps and an expression gives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/geometry.h"

namespace gis {

enum class TValueKind { Null, Logical, Integer, Float, String, Date, Object, Style };

class TValue {
 public:
  TValue() = default;
  static TValue Logical(bool b) { TValue v(TValueKind::Logical); v.i_ = b; return v; }
  static TValue Integer(int64_t i) { TValue v(TValueKind::Integer); v.i_ = i; return v; }
  static TValue Float(double d) { TValue v(TValueKind::Float); v.d_ = d; return v; }
  static TValue String(std::string s) { TValue v(TValueKind::String); v.s_ = std::move(s); return v; }
  // A date as a day number (YYYYMMDD); 0 is no date.
  static TValue Date(int64_t yyyymmdd) { TValue v(TValueKind::Date); v.i_ = yyyymmdd; return v; }
  static TValue Object(TObjectPtr o) { TValue v(TValueKind::Object); v.o_ = std::move(o); return v; }
  // A Pen, Brush, Symbol or Font clause, kept as the GIS writes it: "Pen (1,2,0)".
  static TValue Style(std::string clause) { TValue v(TValueKind::Style); v.s_ = std::move(clause); return v; }

  TValueKind Kind() const { return kind_; }
  bool IsNull() const { return kind_ == TValueKind::Null; }
  bool IsNumber() const { return kind_ == TValueKind::Integer || kind_ == TValueKind::Float || kind_ == TValueKind::Logical; }

  double AsFloat() const;
  int64_t AsInteger() const;
  bool AsLogical() const;
  // The value as MapBasic turns it into text (Str$ and string concatenation).
  std::string AsString() const;
  const TObjectPtr& AsObject() const { return o_; }
  const std::string& RawString() const { return s_; }

 private:
  explicit TValue(TValueKind k) : kind_(k) {}
  TValueKind kind_ = TValueKind::Null;
  int64_t i_ = 0;
  double d_ = 0;
  std::string s_;
  TObjectPtr o_;
};

// A number written as MapBasic writes it: no exponent for ordinary magnitudes, "." decimals.
std::string NumberText(double d);

// Three-way comparison as Where and Order By compare: numbers numerically, texts without
// letter case, Null before everything.
int CompareValues(const TValue& a, const TValue& b);
bool ValuesEqual(const TValue& a, const TValue& b);

}  // namespace gis
