// The one formatter of the system's format texts ("%s", "%d", "%f", "%0.1f", "%g", "%0:s", ...).
// Numbers are always written with "." as decimal separator; the process's locale is neither
// read nor changed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace zemdesk::text {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument of a format text.
class FormatArg {
 public:
  FormatArg(const std::string& s) : value_(s) {}
  FormatArg(std::string_view s) : value_(std::string(s)) {}
  FormatArg(const char* s) : value_(std::string(s ? s : "")) {}
  FormatArg(bool b) : value_(static_cast<int64_t>(b ? 1 : 0)) {}
  FormatArg(int v) : value_(static_cast<int64_t>(v)) {}
  FormatArg(unsigned v) : value_(static_cast<int64_t>(v)) {}
  FormatArg(long v) : value_(static_cast<int64_t>(v)) {}
  FormatArg(long long v) : value_(static_cast<int64_t>(v)) {}
  FormatArg(unsigned long v) : value_(static_cast<int64_t>(v)) {}
  FormatArg(double v) : value_(v) {}

  const std::variant<int64_t, double, std::string>& Value() const { return value_; }

 private:
  std::variant<int64_t, double, std::string> value_;
};

// Formats `fmt` with `args`: "%" [index ":"] ["-"] [width] ["." precision] type, type one of
// d u x s f g e n; "%%" is a percent sign. A missing or mismatched argument throws FormatError.
std::string FormatList(std::string_view fmt, std::span<const FormatArg> args);

inline std::string Format(std::string_view fmt, std::initializer_list<FormatArg> args = {}) {
  return FormatList(fmt, std::span<const FormatArg>(args.begin(), args.size()));
}

// "%g": the shortest text with at most `digits` significant digits; scientific ("1.5E-6",
// "1E20") below 0.00001 or with more digits before the point than `digits`.
std::string FloatToGeneral(double value, int digits = 15);

// "%.Nf": fixed form with `decimals` decimals, halves rounded away from zero on the value's
// 15-digit decimal form (so 2.675 gives 2.68, as users read it).
std::string FloatToFixed(double value, int decimals);

// Reads a number written with "." (an exponent allowed); false when the whole text is not one.
bool TryStrToFloat(std::string_view s, double& value);

}  // namespace zemdesk::text
