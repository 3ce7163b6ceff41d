// The texts of the exchange bindings' simple values: unsigned 32-bit integers in decimal,
// Booleans as "true"/"false" and doubles as XML numbers, all independent of the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zemdesk::exchange {

// General form with at most 15 significant digits and "." ("512345.6", "0.1", "2", "1.5E-6");
// "NaN", "INF" and "-INF" for the special values.
std::string XmlDoubleText(double value);

// Blanks around the number are ignored and an empty text reads as 0; a text that is no number
// throws std::runtime_error.
double XmlDoubleValue(std::string_view text);

// Decimal digits only, within 32 bits; anything else (the empty text too) throws.
uint32_t XmlUnsignedValue(std::string_view text);

// "true"/"1" and "false"/"0"; anything else throws.
bool XmlBooleanValue(std::string_view text);
inline std::string XmlBooleanText(bool value) { return value ? "true" : "false"; }

}  // namespace zemdesk::exchange
