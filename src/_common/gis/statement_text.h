// Pieces of statement text that several methods of the wrapper write the same way.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "_common/gis/map_info.h"
#include "platform/text/unicode.h"

namespace zemdesk {
inline namespace ZEMDESK_GIS_BUILD {
namespace mi_text {

// A designator as the GIS reads it: a name as it stands, a number in decimal ("." for a fraction).
std::string VariantText(const TMIVariant& value);

// The texts joined with `separator` between them.
std::string Join(const TTextList& texts, std::string_view separator);

// The whole text (blanks around it aside) read as a number in decimal, "." for a fraction.
// from_chars never looks at the locale, so a "," process reads "2.5" as 2.5 too. Only digits,
// a sign, a point and an exponent make a number: "nan", "inf" and the like are texts.
template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
  const std::string t = text::Trim(text);
  const char* begin = t.data();
  const char* end = t.data() + t.size();
  if (begin != end && *begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
  for (const char* p = begin; p != end; ++p) {
    const bool numeric = (*p >= '0' && *p <= '9') || *p == '.' || *p == '-' || *p == '+' || *p == 'e' || *p == 'E';
    if (!numeric) return false;
  }
  auto [ptr, ec] = std::from_chars(begin, end, value);
  return begin != end && ec == std::errc() && ptr == end;
}

// The text read as a number with "." (an exponent allowed); 0 when it is none.
TMIFloat ReadFloat(std::string_view text);

}  // namespace mi_text
}  // namespace ZEMDESK_GIS_BUILD
}  // namespace zemdesk
