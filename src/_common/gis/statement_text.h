// Pieces of statement text that several methods of the wrapper write the same way.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// One expression whose text gives the texts of all `expressions` at once, each framed by its
// length in characters: "5:abcde3:xyz". A text may hold any character, a separator among them,
// and still comes back whole.
std::string CountedTexts(const std::vector<std::string>& expressions);

// The `count` texts of an answer to CountedTexts; none when the answer is not made of exactly
// that many framed texts. Characters are counted as the GIS counts them (a byte that continues
// a UTF-8 character is no character of its own), so the texts come back byte for byte.
std::optional<std::vector<std::string>> SplitCountedTexts(std::string_view answer, size_t count);

}  // namespace mi_text
}  // namespace ZEMDESK_GIS_BUILD
}  // namespace zemdesk
