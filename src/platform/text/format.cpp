#include "platform/text/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/text/unicode.h"

namespace zemdesk::text {
namespace {

// Significant decimal digits of |value| rounded to `digits` digits, and the decimal exponent of
// the first one (value = 0.d1d2d3... * 10^(exp+1)).
struct TDecimal {
  std::string digits;
  int exponent = 0;
  bool negative = false;
};

TDecimal ToDecimal(double value, int digits) {
  TDecimal d;
  d.negative = std::signbit(value) && value != 0;
  // to_chars never looks at the locale, unlike printf.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value),
                           std::chars_format::scientific, digits - 1);
  *res.ptr = 0;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  }
  d.exponent = std::atoi(p + 1);
  return d;
}

std::string StripTrailingZeros(std::string s) {
  while (!s.empty() && s.back() == '0') s.pop_back();
  return s;
}

std::string AddThousands(const std::string& fixed) {
  size_t start = fixed[0] == '-' ? 1 : 0;
  size_t point = fixed.find('.');
  if (point == std::string::npos) point = fixed.size();
  std::string intPart = fixed.substr(start, point - start);
  std::string grouped;
  for (size_t i = 0; i < intPart.size(); ++i) {
    if (i > 0 && (intPart.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(intPart[i]);
  }
  return fixed.substr(0, start) + grouped + fixed.substr(point);
}

std::string FloatToScientific(double value, int digits) {
  TDecimal d = ToDecimal(value, digits);
  std::string out = d.negative ? "-" : "";
  out += d.digits.substr(0, 1) + "." + d.digits.substr(1);
  out += "E";
  out += d.exponent < 0 ? "-" : "+";
  std::string e = std::to_string(std::abs(d.exponent));
  out += std::string(e.size() < 3 ? 3 - e.size() : 0, '0') + e;
  return out;
}

[[noreturn]] void Invalid(std::string_view fmt) {
  throw FormatError("Format '" + std::string(fmt) + "' invalid or incompatible with argument");
}

}  // namespace

std::string FloatToGeneral(double value, int digits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0) return "0";
  TDecimal d = ToDecimal(value, digits);
  std::string significant = StripTrailingZeros(d.digits);
  std::string out = d.negative ? "-" : "";
  if (std::fabs(value) < 0.00001 || d.exponent >= digits) {
    out += significant.substr(0, 1);
    if (significant.size() > 1) out += "." + significant.substr(1);
    out += "E";
    if (d.exponent < 0) out += "-";
    out += std::to_string(std::abs(d.exponent));
    return out;
  }
  if (d.exponent < 0) {
    out += "0." + std::string(-d.exponent - 1, '0') + significant;
    return out;
  }
  const size_t intDigits = static_cast<size_t>(d.exponent) + 1;
  if (significant.size() <= intDigits) {
    out += significant + std::string(intDigits - significant.size(), '0');
  } else {
    out += significant.substr(0, intDigits) + "." + significant.substr(intDigits);
  }
  return out;
}

std::string FloatToFixed(double value, int decimals) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  TDecimal d = ToDecimal(value, 15);
  // Place the 15 digits on a decimal grid and round half away from zero at `decimals`.
  const int intDigits = d.exponent + 1;
  std::string grid;  // digits with implied point after position intDigits (when >0)
  int pointPos = intDigits;
  if (intDigits <= 0) {
    grid = std::string(-intDigits + 1, '0') + d.digits;
    pointPos = 1;
  } else {
    grid = d.digits;
  }
  const size_t keep = static_cast<size_t>(pointPos + decimals);
  if (grid.size() < keep + 1) grid += std::string(keep + 1 - grid.size(), '0');
  const bool roundUp = grid[keep] >= '5';
  grid.resize(keep);
  if (roundUp) {
    int i = static_cast<int>(keep) - 1;
    for (; i >= 0; --i) {
      if (grid[i] == '9') {
        grid[i] = '0';
      } else {
        ++grid[i];
        break;
      }
    }
    if (i < 0) {
      grid.insert(grid.begin(), '1');
      ++pointPos;
    }
  }
  std::string intPart = grid.substr(0, pointPos);
  size_t nz = intPart.find_first_not_of('0');
  intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
  std::string frac = grid.substr(pointPos);
  const bool isZero = intPart == "0" && frac.find_first_not_of('0') == std::string::npos;
  std::string out = (d.negative && !isZero) ? "-" : "";
  out += intPart;
  if (decimals > 0) out += "." + frac;
  return out;
}

bool TryStrToFloat(std::string_view s, double& value) {
  std::string t = Trim(s);
  if (t.empty()) return false;
  const char* b = t.data();
  // One sign: "+-5" is no number.
  if (*b == '+' && ++b != t.data() + t.size() && *b == '-') return false;
  auto [ptr, ec] = std::from_chars(b, t.data() + t.size(), value);
  return ec == std::errc() && ptr == t.data() + t.size();
}

namespace {

using TArgValue = std::variant<int64_t, double, std::string>;

// One "%" item after the sign: [index ":"] ["-"] [width] ["." precision] type.
struct TFormatDirective {
  bool left = false;
  int width = 0;
  int precision = -1;
  char type = 0;
};

// Reads the digits at `i` into `n`; false when there are none.
bool ReadFormatNumber(std::string_view fmt, size_t& i, int& n) {
  bool any = false;
  n = 0;
  while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') {
    n = n * 10 + (fmt[i] - '0');
    ++i;
    any = true;
  }
  return any;
}

// Reads the item starting just after its "%"; an index moves `next`, the argument taken.
TFormatDirective ReadFormatDirective(std::string_view fmt, size_t& i, size_t& next) {
  TFormatDirective directive;
  int number = 0;
  const size_t save = i;
  if (ReadFormatNumber(fmt, i, number) && i < fmt.size() && fmt[i] == ':') {
    next = static_cast<size_t>(number);
    ++i;
  } else {
    i = save;
  }
  if (i < fmt.size() && fmt[i] == '-') {
    directive.left = true;
    ++i;
  }
  ReadFormatNumber(fmt, i, directive.width);
  if (i < fmt.size() && fmt[i] == '.') {
    ++i;
    ReadFormatNumber(fmt, i, directive.precision);
  }
  if (i >= fmt.size()) Invalid(fmt);
  directive.type = static_cast<char>(std::tolower(static_cast<unsigned char>(fmt[i])));
  ++i;
  return directive;
}

std::string FormatInteger(std::string_view fmt, const TArgValue& v, int precision) {
  if (!std::holds_alternative<int64_t>(v)) Invalid(fmt);
  const int64_t n = std::get<int64_t>(v);
  std::string digits = std::to_string(n < 0 ? -(n + 1) + 1ULL : static_cast<uint64_t>(n));
  if (precision > 0 && digits.size() < static_cast<size_t>(precision)) {
    digits.insert(0, precision - digits.size(), '0');
  }
  return (n < 0 ? "-" : "") + digits;
}

std::string FormatHex(std::string_view fmt, const TArgValue& v, int precision) {
  if (!std::holds_alternative<int64_t>(v)) Invalid(fmt);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(std::get<int64_t>(v)));
  std::string piece = buf;
  if (precision > 0 && piece.size() < static_cast<size_t>(precision)) {
    piece.insert(0, precision - piece.size(), '0');
  }
  return piece;
}

std::string FormatString(std::string_view fmt, const TArgValue& v, int precision) {
  if (!std::holds_alternative<std::string>(v)) Invalid(fmt);
  std::string piece = std::get<std::string>(v);
  if (precision >= 0) {
    std::u32string chars = DecodeUtf8(piece);
    if (chars.size() > static_cast<size_t>(precision)) {
      piece = EncodeUtf8(std::u32string_view(chars).substr(0, precision));
    }
  }
  return piece;
}

std::string FormatFloat(std::string_view fmt, const TArgValue& v, char type, int precision) {
  double d;
  if (std::holds_alternative<double>(v)) {
    d = std::get<double>(v);
  } else if (std::holds_alternative<int64_t>(v)) {
    d = static_cast<double>(std::get<int64_t>(v));
  } else {
    Invalid(fmt);
  }
  std::string piece;
  if (type == 'f') piece = FloatToFixed(d, precision < 0 ? 2 : precision);
  if (type == 'n') piece = AddThousands(FloatToFixed(d, precision < 0 ? 2 : precision));
  if (type == 'g') piece = FloatToGeneral(d, precision <= 0 ? 15 : precision);
  if (type == 'e') piece = FloatToScientific(d, precision <= 0 ? 15 : precision);
  return piece;
}

// The argument written as the item says, padded to its width in characters.
std::string FormatItem(std::string_view fmt, const TFormatDirective& directive, const TArgValue& v) {
  std::string piece;
  switch (directive.type) {
    case 'd':
    case 'u':
      piece = FormatInteger(fmt, v, directive.precision);
      break;
    case 'x':
      piece = FormatHex(fmt, v, directive.precision);
      break;
    case 's':
      piece = FormatString(fmt, v, directive.precision);
      break;
    case 'f':
    case 'g':
    case 'e':
    case 'n':
      piece = FormatFloat(fmt, v, directive.type, directive.precision);
      break;
    default:
      Invalid(fmt);
  }
  const size_t len = Utf8Length(piece);
  if (static_cast<size_t>(directive.width) > len) {
    const std::string pad(directive.width - len, ' ');
    piece = directive.left ? piece + pad : pad + piece;
  }
  return piece;
}

}  // namespace

std::string FormatList(std::string_view fmt, std::span<const FormatArg> args) {
  std::string out;
  size_t next = 0;
  size_t i = 0;
  while (i < fmt.size()) {
    const char c = fmt[i];
    if (c != '%') {
      out.push_back(c);
      ++i;
      continue;
    }
    ++i;
    if (i < fmt.size() && fmt[i] == '%') {
      out.push_back('%');
      ++i;
      continue;
    }
    const TFormatDirective directive = ReadFormatDirective(fmt, i, next);
    if (next >= args.size()) Invalid(fmt);
    out += FormatItem(fmt, directive, args[next++].Value());
  }
  return out;
}

}  // namespace zemdesk::text
