// A disk without room says so in more than one way: ENOSPC, EDQUOT for a used up quota, or a write
// that takes nothing and says nothing. Each is told as a full disk by every writer of files that
// names one, at the file's first byte and part way, and leaves the earlier file as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "platform/fs/paths.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace zemdesk::fs {
namespace {

const struct {
  const char* name;
  zdtest::TNoRoom how;
} kNoRoom[] = {
    {"no space left", zdtest::TNoRoom::NoSpace},
    {"the quota used up", zdtest::TNoRoom::Quota},
    {"a write that takes nothing and says nothing", zdtest::TNoRoom::ShortWrite},
    {"a copy that takes nothing and says nothing", zdtest::TNoRoom::ShortCopy},
};

TEST(FullDiskKinds, AFullDiskIsADiskWithoutRoomOrAUsedUpQuotaAndNothingElse) {
  EXPECT_TRUE(IsDiskFull(std::error_code(ENOSPC, std::generic_category())));
  EXPECT_TRUE(IsDiskFull(std::error_code(EDQUOT, std::generic_category())));
  EXPECT_TRUE(IsDiskFull(std::error_code(ENOSPC, std::system_category())));
  EXPECT_FALSE(IsDiskFull(std::error_code(EIO, std::generic_category())));
  EXPECT_FALSE(IsDiskFull(std::error_code(EFBIG, std::generic_category())));
  EXPECT_FALSE(IsDiskFull(std::error_code()));
}

// Each kind met at the file's first byte (room 0) and part way.
TEST(FullDiskKinds, EveryWriterTellsEachKindOfFullDiskAsOneAndKeepsTheEarlierFile) {
  const std::string bytes(10000, 'n');
  for (const auto& kind : kNoRoom) {
    for (const size_t room : {size_t{0}, size_t{3}}) {
      SCOPED_TRACE(std::string(kind.name) + ", room " + std::to_string(room));
      zdtest::TTempFolder tmp;
      const std::string target = tmp / "Проект.mdb";
      const std::string source = tmp / "source";
      zdtest::WriteAll(target, "earlier");
      zdtest::WriteAll(source, bytes);
      const zdtest::TFailingWrite full(tmp.Path(), room, kind.how);
      EXPECT_TRUE(NoRoomIn(tmp.Path()));
      const auto told = [&](const std::function<void()>& write, const char* writer) {
        SCOPED_TRACE(writer);
        try {
          write();
          ADD_FAILURE() << "written on a full disk";
        } catch (const std::system_error& e) {
          EXPECT_TRUE(IsDiskFull(e.code())) << e.what();
        }
        EXPECT_EQ(zdtest::ReadAll(target), "earlier");
      };
      told([&] { ReplaceFileBytes(target, bytes); }, "ReplaceFileBytes");
      told([&] { ReplaceFile(target, [&](const std::string& part) { CopyFileBytes(source, part); }); },
           "CopyFileBytes");
      EXPECT_TRUE(full.Failed());
      for (const auto& entry : std::filesystem::directory_iterator(tmp.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "Проект.mdb" || name == "source") << name << " was left behind";
      }
    }
  }
}

}  // namespace
}  // namespace zemdesk::fs
