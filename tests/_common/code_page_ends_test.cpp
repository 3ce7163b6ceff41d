// Characters at the ends of the ranges the code page's fitting knows: the code page's own, the
// stand-ins of the table, the marks that go, and what lies just outside each range ("?").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_common/code_page_text.h"
#include "platform/text/unicode.h"

namespace {

using zemdesk::TCharSwap;

TEST(CodePageEnds, EachRangeHoldsItsEndsAndNothingPastThem) {
  const struct {
    char32_t code;
    const char* to;  // nullptr: kept as it is
  } cases[] = {
      // The code page's own, at the ends of the encodings a text is read in without a copy.
      {0x7F, nullptr}, {0xA0, nullptr}, {0x401, nullptr}, {0x45F, nullptr}, {0x490, nullptr}, {0x491, nullptr},
      {0x2116, nullptr}, {0x2122, nullptr}, {0x20AC, nullptr},
      {0x80, "?"}, {0x7FF, "?"}, {0x800, "?"}, {0xFFFF, "?"}, {0x10000, "?"}, {0x10FFFF, "?"},
      // Superscript and subscript digits, and their neighbours.
      {0xB9, "1"}, {0xB2, "2"}, {0xB3, "3"}, {0x2070, "0"}, {0x2071, "?"}, {0x2074, "4"}, {0x2079, "9"},
      {0x207A, "?"}, {0x207F, "?"}, {0x2080, "0"}, {0x2089, "9"}, {0x208A, "?"},
      // Spaces of other widths.
      {0x2002, " "}, {0x200A, " "}, {0x202F, " "}, {0x205F, " "}, {0x3000, " "},
      // Marks that only accent, join, select or set a direction: none stands for anything.
      {0x2FF, "?"}, {0x300, ""}, {0x36F, ""}, {0x370, "?"}, {0x200B, ""}, {0x200F, ""},
      {0x61B, "?"}, {0x61C, ""}, {0x61D, "?"}, {0x202A, ""}, {0x202E, ""},
      {0x2060, ""}, {0x2069, ""}, {0x206A, "?"}, {0xFE00, ""}, {0xFE0F, ""}, {0xFE10, "?"}, {0xFEFF, ""},
      // The table's first and last letters of the republics' alphabets.
      {0x4D8, "А"}, {0x493, "г"},
  };
  for (const auto& c : cases) {
    const std::string one = zemdesk::text::EncodeUtf8(std::u32string(1, c.code));
    SCOPED_TRACE(std::to_string(static_cast<unsigned>(c.code)));
    std::string text = "а" + one + "б";
    const std::vector<TCharSwap> swaps = zemdesk::FitCodePage(text);
    if (c.to == nullptr) {
      EXPECT_EQ(text, "а" + one + "б");
      EXPECT_TRUE(swaps.empty());
      continue;
    }
    EXPECT_EQ(text, "а" + std::string(c.to) + "б");
    EXPECT_EQ(swaps, (std::vector<TCharSwap>{{one, c.to}}));
  }
}

}  // namespace
