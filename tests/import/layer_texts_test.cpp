// Every character column of the register layers, as wide as the sample project's tables make it,
// keeps no more of a text than its width and tells the object whose text it cut or changed for
// the code page: a text one character longer than the column, and one a replacement ("½" by
// "1/2") grows past it.
#include <gtest/gtest.h>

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

}  // namespace
