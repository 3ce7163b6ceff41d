// What a save leaves alone beside the table it writes (another program's save journal) is told in
// the message window, as an open tells it, and handed to the caller's callback object.
#include <gmock/gmock.h>

#include "engine/automation.h"
#include "table_save_fixture.h"

namespace gistest {
namespace {

using ::testing::HasSubstr;

struct TPrinted : ZdGisCallback {
  TPrinted() : ZdGisCallback{&kVtbl} {}
  static void Print(ZdGisCallback* self, const char* text) { static_cast<TPrinted*>(self)->lines.push_back(text); }
  static constexpr ZdGisCallbackVtbl kVtbl{&Print};
  std::vector<std::string> lines;
};

TEST_F(TableSaveTest, ASaveTellsTheJournalItLeftAloneBesideTheTable) {
  const std::string folder = FolderWithTheOldSet("stray");
  const std::string journal = folder + "~Точки.0123456789abcdef.save";
  stdfs::create_directory(journal);
  gis::TAutomation gis(engine);
  TPrinted printed;
  char* error = nullptr;
  ASSERT_EQ(gis.vtbl->SetCallBack(&gis, &printed, &error), 0);
  Do("Print Chr$(12)");

  Do("Commit Table Новые As \"" + folder + "Точки.TAB\"");

  ASSERT_EQ(gis.vtbl->SetCallBack(&gis, nullptr, &error), 0);
  const std::string told = "File " + journal + " is not a save journal of table " + folder + "Точки.TAB: it was left alone; once it is removed, the next open of the table undoes that save.";
  EXPECT_THAT(engine.Messages(), HasSubstr(told));
  EXPECT_EQ(printed.lines, std::vector<std::string>{told});
  EXPECT_TRUE(stdfs::is_directory(journal));
  Do("Print \"after\"");
  EXPECT_EQ(printed.lines.size(), 1u);
}

}  // namespace
}  // namespace gistest
