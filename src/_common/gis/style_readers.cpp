// The style readers: a style description ("Pen (1,2,0) Brush (2,16777215,16777215)") turned
// into the MapBasic call that makes the same style ("MAKEPEN (1,2,0)").
#include <string>

#include "_common/gis/map_info.h"
#include "platform/text/unicode.h"

namespace zemdesk {
inline namespace ZEMDESK_GIS_BUILD {

namespace {

// Style descriptions come from files users edit, and the call made from them is evaluated by
// the GIS: only an argument list of numbers and quoted texts is let through, so nothing else
// can ride along into the expression.
bool IsStyleArgumentList(std::string_view s) {
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < s.size() && s[i] == ' ') ++i;
  };
  skipBlanks();
  if (i >= s.size() || s[i] != '(') return false;
  ++i;
  for (;;) {
    skipBlanks();
    if (i < s.size() && s[i] == '"') {
      for (++i;; ++i) {
        if (i >= s.size()) return false;
        if (s[i] != '"') continue;
        if (i + 1 < s.size() && s[i + 1] == '"') {
          ++i;
          continue;
        }
        ++i;
        break;
      }
    } else {
      const size_t start = i;
      if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
      while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.')) ++i;
      if (i == start) return false;
    }
    skipBlanks();
    if (i >= s.size()) return false;
    if (s[i] == ')') return i + 1 == s.size();
    if (s[i] != ',') return false;
    ++i;
  }
}

std::string ReadStyle(const std::string& st, std::string_view keyword, std::string_view prefix) {
  const size_t at = st.find(keyword);
  if (at == std::string::npos) return {};
  const size_t close = st.find(')', at);
  if (close == std::string::npos) return {};
  const std::string clause = st.substr(at, close + 1 - at);
  if (!IsStyleArgumentList(std::string_view(clause).substr(keyword.size()))) return {};
  return std::string(prefix) + clause;
}

}  // namespace

std::string TMapInfo::PenFromStr(std::string_view st) { return ReadStyle(text::UpperCase(st), "PEN", "MAKE"); }

std::string TMapInfo::BrushFromStr(std::string_view st) { return ReadStyle(text::UpperCase(st), "BRUSH", "MAKE"); }

std::string TMapInfo::FontFromStr(std::string_view st) { return ReadStyle(text::UpperCase(st), "FONT", "MAKE"); }

std::string TMapInfo::SymbolFromStr(std::string_view st) {
  const std::string text(st);
  for (const char* keyword : {"CustomSymbol", "FontSymbol", "Symbol"}) {
    if (text.find(keyword) != std::string::npos) return ReadStyle(text, keyword, "Make");
  }
  return {};
}

}  // namespace ZEMDESK_GIS_BUILD
}  // namespace zemdesk
