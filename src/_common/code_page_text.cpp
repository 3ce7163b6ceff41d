#include "_common/code_page_text.h"

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <map>
#include <string_view>
#include <utility>

#include "platform/text/codepage.h"
#include "platform/text/unicode.h"

namespace zemdesk {
namespace {

// The characters Windows-1251 holds beyond ASCII, read from the code page itself.
const std::bitset<0x10000>& CodePageChars() {
  static const std::bitset<0x10000> chars = [] {
    std::bitset<0x10000> set;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
      const std::u32string c = text::DecodeUtf8(text::AnsiToUtf8(std::string(1, static_cast<char>(byte))));
      if (c.size() == 1 && c[0] != U'?' && c[0] < 0x10000) set.set(c[0]);
    }
    return set;
  }();
  return chars;
}

bool InCodePage(char32_t c) { return c < 0x80 || (c < 0x10000 && CodePageChars().test(c)); }

// Whether the code page holds every character of the text, read without a copy: a store's load
// asks it of every text of every object. Bytes that are no character are not held.
bool AllInCodePage(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    const size_t length = lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3 : 0;
    if (length == 0 || i + length > s.size()) return false;
    char32_t c = lead & (length == 2 ? 0x1F : 0x0F);
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    if (!InCodePage(c)) return false;
    i += length;
  }
  return true;
}

// A mark that only accents the letter before it, a character that only joins or selects the look
// of its neighbours, or one that only sets the direction of the text around it: none stands for
// anything of its own.
bool Invisible(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200F) || c == 0x061C || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF || (c >= 0xFE00 && c <= 0xFE0F);
}

// What the register's texts are seen to hold beyond the code page, by the nearest text it holds.
const std::map<char32_t, std::string>& Nearest() {
  static const std::map<char32_t, std::string> table = [] {
    std::map<char32_t, std::string> t = {
        {U'¹', "1"},   {U'²', "2"},   {U'³', "3"},   {U'⁰', "0"},   {U'¼', "1/4"}, {U'½', "1/2"}, {U'¾', "3/4"},
        {U'⅓', "1/3"}, {U'⅔', "2/3"}, {U'‐', "-"},   {U'‑', "-"},   {U'‒', "-"},   {U'−', "-"},   {U'―', "—"},
        {U'′', "'"},   {U'″', "\""},  {U'×', "x"},
        // The letters of the republics' alphabets in their names of places, by the Russian letter they look like.
        {U'Ә', "А"}, {U'ә', "а"}, {U'Ө', "О"}, {U'ө', "о"}, {U'Ү', "У"}, {U'ү', "у"}, {U'Ұ', "У"}, {U'ұ', "у"},
        {U'Ң', "Н"}, {U'ң', "н"}, {U'Һ', "Х"}, {U'һ', "х"}, {U'Җ', "Ж"}, {U'җ', "ж"}, {U'Ҙ', "З"}, {U'ҙ', "з"},
        {U'Ҫ', "С"}, {U'ҫ', "с"}, {U'Қ', "К"}, {U'қ', "к"}, {U'Ғ', "Г"}, {U'ғ', "г"}};
    for (char32_t digit = 4; digit <= 9; ++digit) t[U'⁰' + digit] = std::string(1, static_cast<char>('0' + digit));
    for (char32_t digit = 0; digit <= 9; ++digit) t[U'₀' + digit] = std::string(1, static_cast<char>('0' + digit));
    for (char32_t space = 0x2002; space <= 0x200A; ++space) t[space] = " ";
    for (char32_t space : {0x202F, 0x205F, 0x3000}) t[space] = " ";
    return t;
  }();
  return table;
}

std::string StandIn(char32_t c) {
  if (Invisible(c)) return {};
  const auto nearest = Nearest().find(c);
  return nearest == Nearest().end() ? "?" : nearest->second;
}

// A character as the user is shown it: an invisible one by its code.
std::string Shown(const std::string& from) {
  const std::u32string c = text::DecodeUtf8(from);
  if (c.size() != 1 || !Invisible(c[0])) return "\"" + from + "\"";
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c[0]));
  return code;
}

}  // namespace

std::vector<TCharSwap> FitCodePage(std::string& text) {
  std::vector<TCharSwap> swaps;
  if (AllInCodePage(text)) return swaps;
  const std::u32string chars = text::DecodeUtf8(text);
  std::string fitted;
  fitted.reserve(text.size());
  for (const char32_t c : chars) {
    if (InCodePage(c)) {
      text::AppendUtf8(fitted, c);
      continue;
    }
    TCharSwap swap{text::EncodeUtf8(std::u32string(1, c)), StandIn(c)};
    fitted += swap.to;
    if (std::find(swaps.begin(), swaps.end(), swap) == swaps.end()) swaps.push_back(std::move(swap));
  }
  text = std::move(fitted);
  return swaps;
}

TColumnFit FitColumn(std::string& text, size_t width) {
  TColumnFit fit;
  fit.swaps = FitCodePage(text);
  // A text no longer in bytes than the width in characters has nothing to cut.
  if (text.size() <= width) return fit;
  std::string kept = text::FirstChars(text, width);
  fit.cut = kept.size() < text.size();
  text = std::move(kept);
  return fit;
}

TFittedStart FirstFittedChars(const std::string& text, size_t count) {
  if (AllInCodePage(text)) return {text::FirstChars(text, count), text::Utf8Length(text) > count};
  const std::u32string chars = text::DecodeUtf8(text);
  size_t fitted = 0, kept = 0;
  for (; kept < chars.size(); ++kept) {
    const char32_t c = chars[kept];
    const size_t width = InCodePage(c) ? 1 : text::Utf8Length(StandIn(c));
    if (fitted + width > count) break;
    fitted += width;
  }
  return {text::EncodeUtf8(std::u32string_view(chars).substr(0, kept)), kept < chars.size()};
}

void TSwappedObjects::Note(const std::string& object, const std::vector<TCharSwap>& swaps) {
  if (swaps.empty()) return;
  auto known = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.first == object; });
  if (known == objects_.end()) known = objects_.insert(objects_.end(), {object, {}});
  for (const TCharSwap& swap : swaps) {
    if (std::find(known->second.begin(), known->second.end(), swap) == known->second.end()) known->second.push_back(swap);
  }
}

std::string TSwappedObjects::Text() const {
  std::string out;
  for (const auto& [object, swaps] : objects_) {
    std::string told;
    for (const TCharSwap& swap : swaps) {
      told += (told.empty() ? "" : ", ") + Shown(swap.from) + (swap.to.empty() ? " убран" : " на \"" + swap.to + "\"");
    }
    out += (out.empty() ? "" : ", ") + object + " (" + told + ")";
  }
  return out;
}

}  // namespace zemdesk
