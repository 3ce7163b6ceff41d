// One value of a database field or parameter, typed as the database layer reads it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/text/datetime.h"

namespace zemdesk::db {

using TBlob = std::vector<uint8_t>;

// Dates as the databases store them: text "yyyy-mm-dd", with " hh:nn:ss" when there is a time.
bool TryParseStoredDate(std::string_view stored, text::TDateTime& value);
// A date as the platform showed it: "dd.mm.yyyy", with " hh:nn:ss" when there is a time.
std::string DisplayDate(text::TDateTime value);
// A date typed as the platform showed it ("dd.mm.yyyy[ hh:nn[:ss]]").
bool TryParseDisplayDate(std::string_view shown, text::TDateTime& value);

class TValue {
 public:
  TValue() = default;
  TValue(std::nullptr_t) {}
  TValue(int64_t v) : v_(v) {}
  TValue(int v) : v_(static_cast<int64_t>(v)) {}
  // Yes is stored as -1, as the platform stored it.
  TValue(bool v) : v_(static_cast<int64_t>(v ? -1 : 0)) {}
  TValue(double v) : v_(v) {}
  TValue(std::string v) : v_(std::move(v)) {}
  TValue(const char* v) : v_(std::string(v)) {}
  TValue(TBlob v) : v_(std::move(v)) {}

  // A date as the databases store it: text "yyyy-mm-dd", with " hh:nn:ss" when it has a time.
  static TValue FromDateTime(text::TDateTime value);

  bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(v_); }
  bool IsFloat() const { return std::holds_alternative<double>(v_); }
  bool IsText() const { return std::holds_alternative<std::string>(v_); }
  bool IsBlob() const { return std::holds_alternative<TBlob>(v_); }

  // Conversions as the platform's fields made them: NULL reads as "" / 0 / false; numbers are
  // written with "."; a Boolean is true for any non-zero number and for "true"/"да"/"-1".
  std::string AsString() const;
  int64_t AsInteger() const;
  double AsFloat() const;
  bool AsBoolean() const;
  const TBlob& AsBlob() const;
  // A stored date (text as above, or a number of days) as a date; 0 for NULL or no date.
  text::TDateTime AsDateTime() const;

  const auto& Raw() const { return v_; }

 private:
  std::variant<std::monostate, int64_t, double, std::string, TBlob> v_;
};

}  // namespace zemdesk::db
