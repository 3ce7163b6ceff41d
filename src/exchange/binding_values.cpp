#include "exchange/binding_values.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zemdesk::exchange {

std::string XmlDoubleText(double value) {
  if (std::isnan(value)) return "NaN";
  return text::FloatToGeneral(value, 15);  // "INF" and "-INF" as XML writes them
}

double XmlDoubleValue(std::string_view text) {
  const std::string t = text::Trim(text);
  if (t.empty()) return 0;
  if (t == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (t == "INF") return std::numeric_limits<double>::infinity();
  if (t == "-INF") return -std::numeric_limits<double>::infinity();
  double value = 0;
  // The C library would also take "nan" or "inf" in other spellings, which XML does not.
  const bool alpha = t.find_first_of("nNiI") != std::string::npos;
  if (alpha || !text::TryStrToFloat(t, value)) {
    throw std::runtime_error(text::Format("\"%s\" не является числом.", {std::string(text)}));
  }
  return value;
}

uint32_t XmlUnsignedValue(std::string_view text) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw std::runtime_error(text::Format("\"%s\" не является целым числом.", {std::string(text)}));
  }
  return value;
}

bool XmlBooleanValue(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  throw std::runtime_error(text::Format("\"%s\" не является логическим значением.", {std::string(text)}));
}

}  // namespace zemdesk::exchange
