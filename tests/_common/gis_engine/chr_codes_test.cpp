// Chr$ of the embedded GIS at the ends of the codes of characters: every code of a character gives
// it (the first, 0, too), a number rounded to such a code too, and every other number (a half of a
// surrogate, one past the last, below zero, however it is written) is refused rather than written
// as bytes no text reader takes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/errors.h"
#include "platform/text/unicode.h"

namespace {

TEST(ChrCodes, EveryCodeOfACharacterGivesItAndNoOtherNumberDoes) {
  const struct {
    const char* argument;
    std::optional<char32_t> code;  // none: refused
  } cases[] = {
      {"0", 0},                 {"0.4", 0},             {"-0.4", 0},           {"-0.5", {}},
      {"65", U'A'},             {"127", 0x7F},          {"128", 0x80},         {"2047", 0x7FF},
      {"2048", 0x800},          {"55295", 0xD7FF},      {"55296", {}},         {"57343", {}},
      {"57344", 0xE000},        {"65535", 0xFFFF},      {"65536", 0x10000},    {"1114111", 0x10FFFF},
      {"1114112", {}},          {"-1", {}},             {"1114111.4", 0x10FFFF}, {"1114111.5", {}},
      {"55295.5", {}},          {"57343.5", 0xE000},    {"\"1103\"", U'я'},    {"\" 1103 \"", U'я'},
      {"\"1.103e3\"", U'я'},    {"9223372036854775808", {}}, {"-9223372036854775809", {}},
  };
  gis::TEngine engine;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    const std::string expression = std::string("Chr$(") + c.argument + ")";
    if (!c.code) {
      EXPECT_THROW(engine.Eval(expression), gis::TGisError);
      continue;
    }
    EXPECT_EQ(engine.Eval(expression), zemdesk::text::EncodeUtf8(std::u32string(1, *c.code)));
  }
}

}  // namespace
