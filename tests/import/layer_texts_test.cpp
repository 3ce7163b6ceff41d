// Every character column of the register layers, as wide as the sample project's tables make it,
// keeps no more of a text than its width and tells the object whose text it cut or changed for
// the code page: a text one character longer than the column, and one a replacement ("½" by
// "1/2") grows past it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "_common/gis/map_info.h"
#include "both_paths.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "import/layer_writer.h"
#include "platform/text/unicode.h"
#include "support/repeated_text.h"
#include "support/message_boxes.h"

namespace {

using zemdesk::import::FitLayerText;
using zemdesk::import::TChangedTexts;

std::string Letters(size_t count) { return zdtest::Repeated("ж", count); }

TEST(LayerTexts, EveryCharacterColumnOfTheRegisterLayersCutsAndTellsATextLongerThanItIs) {
  gis::TEngine engine;
  gis::TAutomation automation{engine};
  zdtest::TMessageBoxRecorder boxes;
  zemdesk::TMapInfo mi(&automation, "/program/");
  ASSERT_TRUE(mi.IsConnect);
  size_t checked = 0;
  for (const std::string layer : zdtest::kRegisterLayers) {
    engine.Do("Open Table \"" + std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter/" + layer + ".TAB\"");
    const int columns = std::stoi(engine.Eval("TableInfo(" + layer + ", 4)"));
    for (int i = 1; i <= columns; ++i) {
      const std::string reference = layer + ", \"Col" + std::to_string(i) + "\", ";
      if (engine.Eval("ColumnInfo(" + reference + "3)") != "1") continue;
      const std::string column = engine.Eval("ColumnInfo(" + reference + "1)");
      const size_t width = std::stoul(engine.Eval("ColumnInfo(" + reference + "4)"));
      SCOPED_TRACE(layer + "." + column);
      TChangedTexts cuts;
      std::string longer = Letters(width + 1);
      FitLayerText(mi, layer, column, longer, &cuts, "объект 1");
      EXPECT_EQ(longer, Letters(width));
      std::string grown = Letters(width - 1) + "½";
      FitLayerText(mi, layer, column, grown, &cuts, "объект 2");
      EXPECT_EQ(grown, zemdesk::text::FirstChars(Letters(width - 1) + "1/2", width));
      const size_t shown = boxes.Boxes().size();
      cuts.Report();
      ASSERT_EQ(boxes.Boxes().size(), shown + 1);
      EXPECT_EQ(boxes.Boxes().back().text,
                "Текст не поместился в столбец \"" + column + "\" таблицы " + layer + " (знаков - " +
                    std::to_string(width) + ") и обрезан у объектов: объект 1, объект 2.\r\nВ столбце \"" + column +
                    "\" таблицы " + layer +
                    " знаки, которых нет в кодировке Windows-1251, заменены у объектов: объект 2 (\"½\" на \"1/2\").");
      ++checked;
    }
    engine.Do("Close Table " + layer);
  }
  // The layers' own columns were read, not none.
  EXPECT_GT(checked, 0u);
}

// The box names each object once per column that changed its text, in a line of that table and
// column (and width, and whether the text came cut or the column cut it): never under another
// column's line, never twice, never left out because another column or table cut it too.
TEST(LayerTexts, CutsAreToldPerTableColumnAndObjectEachObjectOnce) {
  const struct {
    const char* name;
    std::function<void(TChangedTexts&)> note;
    std::string told;  // none when no box is shown
  } cases[] = {
      {"nothing cut", [](TChangedTexts&) {}, ""},
      {"two objects in one column",
       [](TChangedTexts& t) {
         t.NoteCut("Участки", "Адрес", 100, false, "1");
         t.NoteCut("Участки", "Адрес", 100, false, "2");
       },
       "Текст не поместился в столбец \"Адрес\" таблицы Участки (знаков - 100) и обрезан у объектов: 1, 2."},
      {"one object cut twice in one column, however",
       [](TChangedTexts& t) {
         t.NoteCut("Участки", "Адрес", 100, false, "1");
         t.NoteCut("Участки", "Адрес", 100, false, "1");
         t.NoteCut("Участки", "Адрес", 255, true, "1");
       },
       "Текст не поместился в столбец \"Адрес\" таблицы Участки (знаков - 100) и обрезан у объектов: 1."},
      {"one object in two columns",
       [](TChangedTexts& t) {
         t.NoteCut("Участки", "Адрес", 100, false, "1");
         t.NoteCut("Участки", "Примечание", 50, false, "1");
       },
       "Текст не поместился в столбец \"Адрес\" таблицы Участки (знаков - 100) и обрезан у объектов: 1.\r\n"
       "Текст не поместился в столбец \"Примечание\" таблицы Участки (знаков - 50) и обрезан у объектов: 1."},
      {"one object in the same column of two tables",
       [](TChangedTexts& t) {
         t.NoteCut("Участки", "Адрес", 100, false, "1");
         t.NoteCut("Части", "Адрес", 100, false, "1");
       },
       "Текст не поместился в столбец \"Адрес\" таблицы Участки (знаков - 100) и обрезан у объектов: 1.\r\n"
       "Текст не поместился в столбец \"Адрес\" таблицы Части (знаков - 100) и обрезан у объектов: 1."},
      {"texts that came cut beside texts the column cut",
       [](TChangedTexts& t) {
         t.NoteCut("Участки", "Адрес", 255, true, "1");
         t.NoteCut("Участки", "Адрес", 255, false, "2");
         t.NoteCut("Участки", "Адрес", 255, true, "3");
       },
       "Адрес длиннее 255 знаков записан в столбец \"Адрес\" таблицы Участки обрезанным у объектов: 1, 3.\r\n"
       "Текст не поместился в столбец \"Адрес\" таблицы Участки (знаков - 255) и обрезан у объектов: 2."},
      {"a cut beside replaced characters",
       [](TChangedTexts& t) {
         t.NoteSwaps("Участки", "Адрес", {{"½", "1/2"}}, "2");
         t.NoteCut("Участки", "Адрес", 100, false, "1");
       },
       "Текст не поместился в столбец \"Адрес\" таблицы Участки (знаков - 100) и обрезан у объектов: 1.\r\n"
       "В столбце \"Адрес\" таблицы Участки знаки, которых нет в кодировке Windows-1251, заменены у объектов: 2 "
       "(\"½\" на \"1/2\")."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TMessageBoxRecorder boxes;
    TChangedTexts texts;
    c.note(texts);
    texts.Report();
    if (c.told.empty()) {
      EXPECT_TRUE(boxes.Boxes().empty());
      continue;
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, c.told);
  }
}

}  // namespace
