// Why a write failed is found from the system's error and from what stands under the name: a full
// disk whatever stands there, a folder under the name however the system said it, a read-only file
// as the user's own or another's, and a link under the name (replaced, never written through) as
// nothing standing there.
#include "platform/fs/write_fault.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/temp_folder.h"

namespace zemdesk::fs {
namespace {

namespace stdfs = std::filesystem;

TEST(WriteFaultAt, TheFaultIsFoundFromTheErrorAndWhatStandsUnderTheName) {
  enum class TStands { Nothing, Folder, WritableFile, OwnReadOnlyFile, OthersReadOnlyFile, LinkToReadOnlyFile };
  const struct {
    const char* name;
    TStands stands;
    int error;
    TWriteFault fault;
  } cases[] = {
      {"no room", TStands::Nothing, ENOSPC, TWriteFault::DiskFull},
      {"no room, a folder under the name", TStands::Folder, ENOSPC, TWriteFault::DiskFull},
      {"the quota used up over a read-only file", TStands::OwnReadOnlyFile, EDQUOT, TWriteFault::DiskFull},
      {"a folder under the name, refused", TStands::Folder, EACCES, TWriteFault::NameIsFolder},
      {"a folder the system names", TStands::Nothing, EISDIR, TWriteFault::NameIsFolder},
      {"the user's read-only file", TStands::OwnReadOnlyFile, EACCES, TWriteFault::ReadOnlyFile},
      {"another user's read-only file", TStands::OthersReadOnlyFile, EACCES, TWriteFault::OthersFile},
      {"a link to a read-only file", TStands::LinkToReadOnlyFile, EACCES, TWriteFault::FolderClosed},
      {"a writable file, refused", TStands::WritableFile, EACCES, TWriteFault::FolderClosed},
      {"not permitted", TStands::Nothing, EPERM, TWriteFault::FolderClosed},
      {"a read-only file system", TStands::Nothing, EROFS, TWriteFault::FolderClosed},
      {"a busy device", TStands::Nothing, EBUSY, TWriteFault::FileBusy},
      {"a running program's file", TStands::WritableFile, ETXTBSY, TWriteFault::FileBusy},
      {"an input/output error", TStands::WritableFile, EIO, TWriteFault::Other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only root can make another user's file.
    if (c.stands == TStands::OthersReadOnlyFile && ::geteuid() != 0) continue;
    zdtest::TTempFolder tmp;
    const std::string path = tmp / "_Документ.xml";
    const std::string readOnly = c.stands == TStands::LinkToReadOnlyFile ? tmp / "elsewhere.xml" : path;
    switch (c.stands) {
      case TStands::Nothing:
        break;
      case TStands::Folder:
        stdfs::create_directory(path);
        break;
      case TStands::WritableFile:
        zdtest::WriteAll(path, "x");
        break;
      case TStands::OwnReadOnlyFile:
      case TStands::OthersReadOnlyFile:
      case TStands::LinkToReadOnlyFile:
        zdtest::WriteAll(readOnly, "x");
        ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
        if (c.stands == TStands::OthersReadOnlyFile) {
          ASSERT_EQ(::chown(readOnly.c_str(), 54321, 54321), 0);
        }
        if (c.stands == TStands::LinkToReadOnlyFile) stdfs::create_symlink(readOnly, path);
        break;
    }
    EXPECT_EQ(WriteFaultAt(path, std::error_code(c.error, std::generic_category())), c.fault);
  }
}

}  // namespace
}  // namespace zemdesk::fs
