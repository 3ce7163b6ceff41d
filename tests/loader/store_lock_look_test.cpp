// A holder's own look before a write step, and the modes of the lock files it opens. The holder's
// keeper looks only once an hour here: whatever the holder knows at a CheckHeld it learnt there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "loader/lock_probe.h"
#include "loader/store_lock.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::HasSubstr;

// A wait whose holder never looks on its own within a case; no other holder is there to settle for.
regfeed::TStoreWait Unlooked() {
  regfeed::TStoreWait wait;
  wait.look = std::chrono::hours(1);
  wait.settle = [] {};
  wait.tell = [](const std::string&) {};
  return wait;
}

mode_t ModeOf(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// This user's file put under the lock file's name with `mode`.
void PutOwnFile(const std::string& path, mode_t mode) {
  const std::string spare = path + ".spare";
  zdtest::WriteAll(spare, "");
  ::chmod(spare.c_str(), mode);
  fsys::rename(spare, path);
}

// The lock file removed or replaced under its name while held: the holder's CheckHeld takes the
// file now under the name at once, made anew when there is none, so that another holder waits.
TEST(StoreLockLookTest, CheckHeldTakesTheNamedFileBackAtOnce) {
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "replaced by this user's file" : "removed");
    zdtest::TTempFolder folder;
    const std::string path = folder / "EGRN.fdb.lock";
    regfeed::TStoreLock lock(folder.Path(), Unlooked());
    if (replaced) {
      PutOwnFile(path, 0644);
    } else {
      fsys::remove(path);
    }
    EXPECT_FALSE(regfeed_test::IsLocked(path));
    EXPECT_NO_THROW(lock.CheckHeld());
    EXPECT_TRUE(regfeed_test::IsLocked(path)) << "the holder did not take the named file back";
    EXPECT_EQ(regfeed_test::LockAsAnotherProgram(path, false), -1);
    EXPECT_FALSE(lock.Lost());
  }
}

// A file under the name this program may not write is a loss, told at the first CheckHeld; an
// untouched one is none, however often it is asked.
TEST(StoreLockLookTest, CheckHeldTellsALossAtOnce) {
  zdtest::TTempFolder folder;
  const std::string path = folder / "EGRN.fdb.lock";
  std::atomic<bool> refused{false};
  // The suite runs as root, whom no permission stops: the open's refusal is put in.
  const zdtest::TOpenWatch watch("EGRN.fdb.lock", [&refused] { return refused ? EACCES : 0; });
  regfeed::TStoreLock lock(folder.Path(), Unlooked());
  for (int asked = 0; asked < 3; ++asked) EXPECT_NO_THROW(lock.CheckHeld());
  refused = true;
  PutOwnFile(path, 0644);
  EXPECT_FALSE(lock.Lost()) << "known without a look";
  try {
    lock.CheckHeld();
    ADD_FAILURE() << "the loss was not told";
  } catch (const regfeed::TStoreLockLost& e) {
    EXPECT_THAT(e.what(), HasSubstr("заменен файлом, в который этой программе нельзя писать"));
  }
  EXPECT_TRUE(lock.Lost());
  EXPECT_THROW(lock.CheckHeld(), regfeed::TStoreLockLost) << "a lost lock counted as held again";
}

// Every lock file a holder opens and owns is every user's, whatever the umask: at its start, and
// when it takes the file back at a look; another user's is left as it is.
TEST(StoreLockLookTest, TheLockFilesAHolderOwnsAreEveryUsers) {
  const mode_t umask = ::umask(077);
  const struct {
    const char* name;
    bool atStart;   // the file is there when the holder starts, else put there while it holds
    int mode;       // the file's mode; -1: none, the holder makes it
    mode_t after;
  } cases[] = {
      {"made at the start", true, -1, 0666},
      {"this user's, found at the start", true, 0600, 0666},
      {"this user's with more than writes, found at the start", true, 04777, 0666},
      {"made anew at a look", false, -1, 0666},
      {"this user's, put under the name", false, 0600, 0666},
      {"this user's with more than writes, put under the name", false, 0755, 0666},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder folder;
    const std::string path = folder / "EGRN.fdb.lock";
    if (c.atStart && c.mode >= 0) PutOwnFile(path, static_cast<mode_t>(c.mode));
    regfeed::TStoreLock lock(folder.Path(), Unlooked());
    if (!c.atStart) {
      fsys::remove(path);
      if (c.mode >= 0) PutOwnFile(path, static_cast<mode_t>(c.mode));
      lock.CheckHeld();
    }
    EXPECT_EQ(ModeOf(path), c.after);
  }
  if (::geteuid() == 0) {
    SCOPED_TRACE("another user's");
    zdtest::TTempFolder folder;
    const std::string path = folder / "EGRN.fdb.lock";
    PutOwnFile(path, 0644);
    ASSERT_EQ(::chown(path.c_str(), 1, 1), 0);
    { const regfeed::TStoreLock lock(folder.Path(), Unlooked()); }
    EXPECT_EQ(ModeOf(path), 0644u);
  }
  ::umask(umask);
}

}  // namespace
