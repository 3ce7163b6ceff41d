// A file renamed to a name only while nothing stands there, on every file system the system meets:
// never over what another program put under the name, and never leaving the file under both names.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/fs/paths.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace zemdesk::fs {
namespace {

// Each way a file system lets a file take a free name: the system's rename that never replaces;
// without it a hard link and the old name's removal; without either a rename to the name looked at
// first.
enum class TRenameWay { NoReplace, HardLink, LookedAt };

struct TWayFaults {
  explicit TWayFaults(TRenameWay way) {
    if (way != TRenameWay::NoReplace) noSystemRename.emplace();
    if (way == TRenameWay::LookedAt) noLinks.emplace();
  }
  std::optional<zdtest::TNoRenameWithoutReplace> noSystemRename;
  std::optional<zdtest::TNoHardLinks> noLinks;
};

TEST(RenameToFree, TakesAFreeNameAndLeavesATakenOneAsItIs) {
  for (const TRenameWay way : {TRenameWay::NoReplace, TRenameWay::HardLink, TRenameWay::LookedAt}) {
    for (const bool taken : {false, true}) {
      SCOPED_TRACE("way " + std::to_string(static_cast<int>(way)) + (taken ? ", name taken" : ", name free"));
      zdtest::TTempFolder folder;
      const std::string from = folder / "EGRN.fdb";
      const std::string to = folder / "EGRN.fdb.прежняя";
      zdtest::WriteAll(from, "the store");
      if (taken) zdtest::WriteAll(to, "another program's");
      const TWayFaults faults(way);

      EXPECT_EQ(RenameToFree(from, to), !taken);

      EXPECT_EQ(std::filesystem::exists(from), taken);
      EXPECT_EQ(zdtest::ReadAll(to), taken ? "another program's" : "the store");
    }
  }
}

// Where the name is taken by a link and the old name cannot be removed (a share where another
// program holds the file), the rename did not happen: the file keeps its old name alone, and the
// caller learns why.
TEST(RenameToFree, AnOldNameThatCannotBeRemovedUndoesTheLinkAndIsTold) {
  zdtest::TTempFolder folder;
  const std::string from = folder / "EGRN.fdb";
  const std::string to = folder / "EGRN.fdb.прежняя";
  zdtest::WriteAll(from, "the store");
  const TWayFaults faults(TRenameWay::HardLink);
  const zdtest::TFailingRemove held("EGRN.fdb");

  try {
    RenameToFree(from, to);
    ADD_FAILURE() << "a rename that left the file under two names was taken as done";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code().value(), EIO);
  }
  EXPECT_TRUE(held.Failed());
  EXPECT_EQ(zdtest::ReadAll(from), "the store");
  EXPECT_FALSE(std::filesystem::exists(to));
}

}  // namespace
}  // namespace zemdesk::fs
