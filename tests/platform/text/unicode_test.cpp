// Cutting a UTF-8 text to a number of characters.
#include "platform/text/unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zemdesk::text::FirstChars;

TEST(FirstChars, CutsAfterTheCountedCharactersAndLeavesAShorterTextAsItIs) {
  struct TCase {
    std::string text;
    size_t count;
    std::string expected;
  };
  const TCase cases[] = {
      {"Участок", 3, "Уча"},
      {"Участок", 7, "Участок"},
      {"Участок", 0, ""},
      {"abc", 5, "abc"},
      {"", 0, ""},
      // A stray continuation byte is no character of its own when counting, but comes out of a
      // cut text as U+FFFD.
      {"a\x80" "bc", 2, "a\xEF\xBF\xBD"},
      {"a\x80" "b", 2, "a\x80" "b"},
  };
  for (const TCase& c : cases) EXPECT_EQ(FirstChars(c.text, c.count), c.expected) << c.text << " " << c.count;
}

}  // namespace
