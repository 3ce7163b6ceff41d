// A lock of the store file's whole held by another program (as the store's lock once fell on it
// when its lock file was a hard link of the store) is another holder: the engine's guard and the
// queue marks refuse the store, naming it, rather than go on unguarded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "loader/lock_probe.h"
#include "loader/queue_marks.h"
#include "platform/firebird/firebird.h"
#include "support/command.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::HasSubstr;

TEST(StoreWholeLockTest, AStoreLockedWholeByAnotherProgramIsRefusedNamingIt) {
  const struct {
    const char* name;
    std::function<void(const std::string& store)> use;
  } cases[] = {
      {"the engine's guard", [](const std::string& store) {
         zemdesk::firebird::TFbDatabase database;
         database.Open(store);
       }},
      {"a queue mark", [](const std::string& store) {
         regfeed::TQueueMarks marks;
         marks.Mark(store, 7);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder folder;
    zdtest::CopyProgramFile("EGRN_Template.fdb", folder.Path());
    const std::string store = folder / "EGRN.fdb";
    fsys::rename(folder / "EGRN_Template.fdb", store);
    const int other = regfeed_test::LockAsAnotherProgram(store, false);
    ASSERT_GE(other, 0);
    try {
      c.use(store);
      ADD_FAILURE() << "went on beside the program that holds the store";
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), HasSubstr("\"" + store + "\" заперт"));
      EXPECT_THAT(e.what(), HasSubstr("Дождитесь, пока та программа закроет базу"));
    }
    ::close(other);
  }
}

}  // namespace
