/*
 * Checks the routines that turn stored values into the texts of documents: padding, cleaning,
 * dates, quoting, addresses and checks by pattern. Most tests call a function directly and compare
 * its result, with bad input expected to give an empty or zero result instead of an exception. The
 * address tests build up parts and compare the joined line, down to where it is cut. The pattern
 * tests record message boxes, because a failed check reports through a flag and a box.
 */
#include "_common/text_routines.h"

#include <gtest/gtest.h>

#include "_common/address_text.h"
#include "_common/field_check.h"
#include "platform/text/datetime.h"
#include "support/message_boxes.h"

namespace zemdesk {
namespace {

// The last argument of RepeatStr puts the filler after the text when true and before it when
// false. In TextOrUnderscores the number is the length of the blank and no minimum width: a name
// shorter than 35 is not padded, and a single space counts as text.
TEST(TextRoutines, RepeatAndUnderscores) {
  EXPECT_EQ(RepeatStr("7", " ", 3, false), "   7");
  EXPECT_EQ(RepeatStr("ab", "-", 2, true), "ab--");
  EXPECT_EQ(RepeatStr("x", "-", 0, true), "x");
  EXPECT_EQ(TextOrUnderscores("", 20), std::string(20, '_'));
  EXPECT_EQ(TextOrUnderscores(" ", 20), " ");
  EXPECT_EQ(TextOrUnderscores("Иванов", 35), "Иванов");
}

// Line breaks at both ends go, while the one between b and c stays. ReplaceNameChars replaces
// character by character, so the quote and the slash side by side become two underscores.
TEST(TextRoutines, ControlAndNameCharacters) {
  EXPECT_EQ(ReplaceControlChars("\r\na\tb\nc\x01\r\n", ""), "ab\nc");
  EXPECT_EQ(ReplaceControlChars("a\tb", " "), "a b");
  EXPECT_EQ(ReplaceNameChars("\"План\"/листы\\1", "_"), "_План__листы_1");
  EXPECT_EQ(ReplaceNameChars("a/b", ""), "ab");
}

// The three escaped bytes are an en dash in UTF-8, which becomes a hyphen. Spaces after a tab are
// dropped and the tab itself is kept.
TEST(TextRoutines, NormalizeText) {
  EXPECT_EQ(NormalizeText("  Участок \xE2\x80\x93 1  двор  "), "Участок - 1 двор");
  EXPECT_EQ(NormalizeText("a\t  b"), "a\tb");
  EXPECT_EQ(NormalizeText("\xE2\x80\x93начало"), "-начало");
}

// Day and month need two digits each, a slash serves as well as a dot, and text after the year is
// ignored. The result 0 stands for no date, also for a day the calendar lacks, such as 30
// February.
TEST(TextRoutines, ParseDateTextGivesNoDateForBadTexts) {
  EXPECT_EQ(ParseDateText("31.12.2021"), text::EncodeDate(2021, 12, 31));
  EXPECT_EQ(ParseDateText("31/12/2021 и далее"), text::EncodeDate(2021, 12, 31));
  for (const char* bad : {"1.1.2021", "2021-12-31", "31.13.2021", "30.02.2021", "ab.cd.efgh", ""}) {
    EXPECT_EQ(ParseDateText(bad), 0) << bad;
  }
}

struct TAngleCase {
  double n2, e2, expected;
};

// The angle runs from the first axis towards the second and stays positive: the point 10, -10
// gives 315, not -45. Two equal points have no direction, and the result for them is fixed at 90.
TEST(TextRoutines, DirectionAngleByQuadrant) {
  const TAngleCase cases[] = {{10, 10, 45},   {-10, 10, 135}, {-10, -10, 225}, {10, -10, 315},
                              {0, 5, 90},     {0, -5, 270},   {0, 0, 90},      {10, 0, 0},
                              {-10, 0, 180}};
  for (const auto& c : cases) {
    EXPECT_NEAR(DirectionAngle(0, 0, c.n2, c.e2), c.expected, 1e-12) << c.n2 << "," << c.e2;
  }
}

// Inner quotes are doubled before the text is wrapped. UrlEncode works on UTF-8 bytes, so one
// Cyrillic letter gives two escapes; a space becomes %20 and a dot is escaped too, while a hyphen
// is not.
TEST(TextRoutines, QuoteAndUrlEncode) {
  EXPECT_EQ(QuoteMI("ООО \"Ромашка\""), "\"ООО \"\"Ромашка\"\"\"");
  EXPECT_EQ(QuoteMI(""), "\"\"");
  EXPECT_EQ(UrlEncode("Я"), "%D0%AF");
  EXPECT_EQ(UrlEncode("a.b-c d&e=f@g%"), "a%2Eb-c%20d%26e%3Df%40g%25");
  EXPECT_EQ(UrlEncode("\r\n"), "%0D%0A");
}

TEST(ComposeAddressTest, FullTextWinsOtherwisePartsAreJoined) {
  TAddressParts a;
  a.streetType = "ул.";
  a.streetName = "Ленина";
  a.numberRoom = "5";
  EXPECT_EQ(ComposeAddress(a), "ул. Ленина, ком. 5");

  // These fields add to the street and room set above. The order of the line comes from
  // ComposeAddress, not from the assignments: the district's type follows its name, while the
  // types of street and house precede theirs.
  a.country = "Российская Федерация";
  a.region = "Московская обл.";
  a.districtName = "Истринский";
  a.districtType = "р-н";
  a.level1Type = "д.";
  a.level1Value = "7";
  a.other = "  участок 3 ";
  EXPECT_EQ(ComposeAddress(a),
            "Российская Федерация, Московская обл., Истринский р-н, ул. Ленина, д. 7, ком. 5, участок 3");

  a.fullText = "  полный адрес ";
  EXPECT_EQ(ComposeAddress(a), "полный адрес");
  EXPECT_EQ(ComposeAddress(TAddressParts{}), "");
}

TEST(ComposeRegisterPlaceTest, ReadyTextOrNamedPartsThenTheReferenceMark) {
  // Stands in for the region dictionary. An empty name means the code is unknown, and the region
  // is then left out of the line, code included.
  const TRegionName names = [](const std::string& code) { return code == "36" ? "Воронежская область" : ""; };
  TAddressParts parts;
  parts.region = "36";
  parts.districtName = "Борисоглебский";
  parts.districtType = "р-н";
  TAddressParts unknownRegion = parts;
  unknownRegion.region = "99";
  const std::string longText(300, 'a');
  const std::string a10(10, 'a'), joiner = "\u200D", accent = "\u0301";
  std::string cyrillic255;
  for (int i = 0; i < 255; ++i) cyrillic255 += "ж";
  struct TCase {
    const char* what;
    TRegisterPlace place;
    std::string expected;
    bool cut = false;
    size_t limit = kPlaceAddressLimit;
  };
  // The limit of 255 applies to the address alone; the mark is added after the cut. The sign "½"
  // counts as three characters: after 252 letters it ends exactly at 255 and stays, after 254 it
  // would reach 257 and is left out whole, so 254 remain. A joiner or an accent counts as nothing
  // but is still present in the returned text.
  const TCase cases[] = {
      {"parts with the region named", {"", parts, ""}, "Воронежская область, Борисоглебский р-н"},
      {"a region the dictionary lacks", {"", unknownRegion, ""}, "Борисоглебский р-н"},
      {"the ready text wins over the parts", {"край, ул. Советская", parts, ""}, "край, ул. Советская"},
      {"the mark follows the address", {"", parts, "  пос.Миролюбие "},
       "Воронежская область, Борисоглебский р-н, пос.Миролюбие"},
      {"the mark alone", {"", {}, "3,5 км на восток"}, "3,5 км на восток"},
      {"nothing at all", {"", {}, "  "}, ""},
      {"the address is cut before the mark", {longText, {}, "ориентир"}, std::string(255, 'a') + ", ориентир", true},
      {"the address kept whole", {longText, {}, "ориентир"}, longText + ", ориентир", false, kWholeAddress},
      // What the code page drops takes no room: the cut counts the text the table will hold.
      {"a joiner before the cut", {a10 + joiner + longText, {}, ""}, a10 + joiner + std::string(245, 'a'), true},
      {"an accent before the cut", {"е" + accent + longText, {}, ""}, "е" + accent + std::string(254, 'a'), true},
      {"a joiner in a text that fits once it is dropped", {a10 + joiner + std::string(245, 'a'), {}, ""},
       a10 + joiner + std::string(245, 'a')},
      {"a stand-in of three characters past the cut is left out", {std::string(254, 'a') + "½" + a10, {}, ""},
       std::string(254, 'a'), true},
      // A text of exactly the limit is whole; one character more is cut.
      {"a text of exactly the limit", {std::string(255, 'a'), {}, ""}, std::string(255, 'a')},
      {"a text one past the limit", {std::string(256, 'a'), {}, ""}, std::string(255, 'a'), true},
      {"a text of two-byte letters of exactly the limit", {cyrillic255, {}, ""}, cyrillic255},
      {"a text of two-byte letters one past the limit", {cyrillic255 + "ж", {}, ""}, cyrillic255, true},
      {"a stand-in that ends at the limit", {std::string(252, 'a') + "½", {}, ""}, std::string(252, 'a') + "½"},
  };
  for (const TCase& c : cases) {
    const TPlaceLine line = ComposeRegisterPlace(c.place, names, c.limit);
    EXPECT_EQ(line.text, c.expected) << c.what;
    EXPECT_EQ(line.cut, c.cut) << c.what;
  }
}

TEST(CheckByRegexTest, ClearsTheFlagAndShowsTheMessageOnlyWithoutMatch) {
  zdtest::TMessageBoxRecorder boxes;
  bool flag = true;
  CheckByRegex(0, flag, "77:01:0001001:15", "^\\d{2}:\\d{2}:\\d{6,7}:\\d+$", "Неверный номер %s");
  EXPECT_TRUE(flag);
  // The space at the end breaks the anchored pattern, and the message repeats the value with that
  // space in place of %s.
  CheckByRegex(0, flag, "77:01:0001001:15 ", "^\\d{2}:\\d{2}:\\d{6,7}:\\d+$", "Неверный номер %s");
  EXPECT_FALSE(flag);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
  EXPECT_EQ(boxes.Boxes()[0].text, "Неверный номер 77:01:0001001:15 ");

  // The failed check left the flag false, so it is set again by hand. From here on the message is
  // empty, and a failure clears the flag without a box: the count stays at 1.
  flag = true;
  CheckByRegex(0, flag, "участок 77:01 ", "\\d{2}:\\d{2}", "");  // unanchored: found inside
  EXPECT_TRUE(flag);
  CheckByRegex(0, flag, "Иванов", "^[А-ЯЁ][а-яё]+$", "");  // Cyrillic classes in UTF mode
  EXPECT_TRUE(flag);
  CheckByRegex(0, flag, "иванов", "^[А-ЯЁ][а-яё]+$", "");  // case-sensitive, no message
  EXPECT_FALSE(flag);
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// In "abc" the pattern can match nothing but empty text, which is no find. In "abx" the search
// goes on past the empty matches until it reaches the x.
TEST(CheckByRegexTest, EmptyMatchDoesNotCount) {
  EXPECT_FALSE(RegexFinds("abc", "x*"));
  EXPECT_TRUE(RegexFinds("abx", "x*"));
  EXPECT_FALSE(RegexFinds("abc", "("));  // an invalid pattern never matches
}

}  // namespace
}  // namespace zemdesk
