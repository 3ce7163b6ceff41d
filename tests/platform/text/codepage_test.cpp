/*
 * Checks that text crosses between UTF-8 and the Windows-1251 code page without loss where a
 * mapping exists and with a question mark where none does, and that letter case folds for Latin
 * and Cyrillic alike.
 */
#include "platform/text/codepage.h"

#include <gtest/gtest.h>

#include "platform/text/unicode.h"

namespace zemdesk::text {
namespace {

TEST(CodePage, CyrillicRoundTripsThroughWindows1251) {
  const std::string utf8 = "Справочники.mdb ЁёЪъ №";
  const std::string ansi = Utf8ToAnsi(utf8);
  // Ё, ё and № lie outside the unbroken run of letters from C0 to FF, so they prove more than
  // ordinary letters do.
  EXPECT_EQ(ansi, "\xD1\xEF\xF0\xE0\xE2\xEE\xF7\xED\xE8\xEA\xE8.mdb \xA8\xB8\xDA\xFA \xB9");
  EXPECT_EQ(AnsiToUtf8(ansi), utf8);
}

TEST(CodePage, CharactersWithoutMappingBecomeQuestionMarks) {
  // The mark replaces a character, not a byte: three bytes give one "?".
  EXPECT_EQ(Utf8ToAnsi("a\xE4\xB8\xADz"), "a?z");       // a CJK letter
  EXPECT_EQ(Utf8ToAnsi("x\xF0\x9F\x98\x80y"), "x?y");  // an emoji
  EXPECT_EQ(Utf8ToAnsi("bad\xFFtail"), "bad?tail");    // a malformed byte
  EXPECT_EQ(AnsiToUtf8("\x98"), "?");                  // the unassigned byte
}

TEST(LetterCase, FoldsLatinAndCyrillic) {
  EXPECT_EQ(UpperCase("ДА, ёж, abc"), "ДА, ЁЖ, ABC");
  EXPECT_EQ(LowerCase("ДА НЕТ Ёж ABC"), "да нет ёж abc");
  EXPECT_TRUE(SameText("КИ_Организация_Адрес", "ки_организация_адрес"));
  EXPECT_FALSE(SameText("Номер", "Номера"));
  EXPECT_LT(CompareText("абв", "АБГ"), 0);
  EXPECT_EQ(Utf8Length("Участки"), 7u);
  EXPECT_EQ(Trim("\t \r\nтекст \n"), "текст");
}

}  // namespace
}  // namespace zemdesk::text
