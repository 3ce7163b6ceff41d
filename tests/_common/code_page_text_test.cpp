// Register texts made fit for Windows-1251: what the code page holds stays byte for byte, every
// other character gets its nearest text or "?", and each replacement is told once per object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_common/code_page_text.h"
#include "platform/text/codepage.h"

namespace {

using zemdesk::TCharSwap;
using Swaps = std::vector<TCharSwap>;

TEST(FitCodePage, KeepsWhatTheCodePageHoldsAndReplacesTheRestByItsNearestText) {
  const struct {
    const char* what;
    std::string text, fitted;
    Swaps swaps;
  } cases[] = {
      {"Cyrillic, Latin and the code page's own signs", "ул. Ленина, д. 5 № 3 «Ёлка» – 10 °C ± 1 € ‰ … Ґ ї ў",
       "ул. Ленина, д. 5 № 3 «Ёлка» – 10 °C ± 1 € ‰ … Ґ ї ў", {}},
      {"a superscript", "площадь 1200 м²", "площадь 1200 м2", {{"²", "2"}}},
      {"each character once, in the order met", "½ доли, м², ещё ½", "1/2 доли, м2, ещё 1/2", {{"½", "1/2"}, {"²", "2"}}},
      {"a letter without a look-alike", "сопротивление 5 Ω", "сопротивление 5 ?", {{"Ω", "?"}}},
      {"a character beyond 16 bits", "дом 🏠 у реки", "дом ? у реки", {{"🏠", "?"}}},
      {"an accent mark", "за́мок", "замок", {{"\u0301", ""}}},
      // Marks that only set the direction of the text around them stand for nothing.
      {"direction marks", "ул. Мира\u200F 5\u202Bа\u202C", "ул. Мира 5а", {{"\u200F", ""}, {"\u202B", ""}, {"\u202C", ""}}},
      {"a dash and a space of other widths", "1\u20112\u2009км", "1-2 км", {{"\u2011", "-"}, {"\u2009", " "}}},
      {"bytes that are no character", "дом \xff 5", "дом ? 5", {{"\xef\xbf\xbd", "?"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = c.text;
    EXPECT_EQ(zemdesk::FitCodePage(text), c.swaps);
    EXPECT_EQ(text, c.fitted);
    // The code page takes the result whole: nothing is left for it to turn into "?".
    EXPECT_EQ(zemdesk::text::AnsiToUtf8(zemdesk::text::Utf8ToAnsi(text)), text);
  }
}

TEST(FitCodePage, TheRepublicsLettersTakeTheirRussianLookAlikes) {
  std::string text = "Әлмәт, Өфө, Үзәк, Ңа, Һава, Җир, Ҙур, Ҫу, Қала, Ғали, Ұлы";
  const Swaps swaps = zemdesk::FitCodePage(text);
  EXPECT_EQ(text, "Алмат, Офо, Узак, На, Хава, Жир, Зур, Су, Кала, Гали, Улы");
  // Each letter told once, whichever of its words it came in first.
  EXPECT_EQ(swaps.size(), 13u);
  EXPECT_EQ(swaps.front(), (TCharSwap{"Ә", "А"}));
}

TEST(SwappedObjects, NamesEachObjectOnceWithEveryReplacementOfItsTexts) {
  zemdesk::TSwappedObjects objects;
  EXPECT_TRUE(objects.Empty());
  objects.Note("26:05:1:7", {{"²", "2"}});
  objects.Note("26:05:1:8", {});
  objects.Note("26:05:1:9", {{"🏠", "?"}, {"\u0301", ""}, {"\u200F", ""}});
  objects.Note("26:05:1:7", {{"²", "2"}, {"½", "1/2"}});
  // A character that shows as nothing is named by its code, never quoted as it is.
  EXPECT_EQ(objects.Text(), "26:05:1:7 (\"²\" на \"2\", \"½\" на \"1/2\"), 26:05:1:9 (\"🏠\" на \"?\", U+0301 убран, "
                            "U+200F убран)");
}

}  // namespace
