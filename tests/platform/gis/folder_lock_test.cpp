// The lock of a table's folder as other programs meet it: a folder moved away while a save waits
// for its lock and another made under its name, and readers of one folder at the same time.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "engine/table_set.h"
#include "support/file_faults.h"
#include "support/waits.h"
#include "table_save_fixture.h"

namespace gistest {
namespace {

// The folder `folder` locked by this process as another program would lock it, until Release().
class THeldFolder {
 public:
  THeldFolder(const std::string& folder, int how) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    locked_ = fd_ >= 0 && ::flock(fd_, how) == 0;
  }
  ~THeldFolder() { Release(); }
  THeldFolder(const THeldFolder&) = delete;
  THeldFolder& operator=(const THeldFolder&) = delete;

  bool Locked() const { return locked_; }
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  bool locked_ = false;
};

// The notice of every folder wait while it lives: `tell` gets each sentence.
class TWaitNotices {
 public:
  explicit TWaitNotices(std::function<void(const std::string&)> tell)
      : before_(gis::SetFolderWaitNotice({std::chrono::milliseconds(0), std::move(tell)})) {}
  ~TWaitNotices() { gis::SetFolderWaitNotice(before_); }
  TWaitNotices(const TWaitNotices&) = delete;
  TWaitNotices& operator=(const TWaitNotices&) = delete;

 private:
  gis::TFolderWaitNotice before_;
};

// Whether `fd` becomes readable within the limit; the case fails naming `what` when not.
bool Readable(int fd, const std::string& what) {
  pollfd ready{fd, POLLIN, 0};
  const bool ok = ::poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(zdtest::kWaitLimit).count())) == 1;
  if (!ok) ADD_FAILURE() << "no word from " << what << " within the limit";
  return ok;
}

class FolderLockTest : public TableSaveTest {};

// A save waits for the folder's lock that another program holds: to begin (it holds the folder
// for a change) or to put its set in place (it reads the folder). Meanwhile that program moves
// the folder away, makes another under its name with a table "Точки" of its own, and lets go. The
// save that had not begun saves into the folder now under the name; the one whose new set was
// written in the folder moved away is refused naming the table, and leaves that folder's table as
// it was and nothing of its own in either folder.
TEST_F(FolderLockTest, AFolderMovedAwayWhileASaveWaitsIsNeverMixedWithTheOneUnderItsName) {
  const struct {
    const char* name;
    int how;           // the other program's lock
    bool saved;        // whether the save goes on in the folder under the name
  } cases[] = {
      {"the save waits to begin", LOCK_EX, true},
      {"the save waits to place its set", LOCK_SH, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string f = FolderWithTheOldSet(std::string("moved") + std::to_string(c.how)), moved = work / "away" + std::to_string(c.how) + "/";
    int waiting[2];
    ASSERT_EQ(pipe(waiting), 0);
    std::optional<THeldFolder> held(std::in_place, f, c.how);
    ASSERT_TRUE(held->Locked());
    const pid_t child = fork();
    if (child == 0) {
      held->Release();
      const TWaitNotices notices([&](const std::string&) { (void)!write(waiting[1], "1", 1); });
      const std::string error = DoError("Commit Table Новые As \"" + f + "Точки.TAB\"");
      std::fprintf(stderr, "%s\n", error.c_str());
      _exit(error.empty() ? 0 : error.starts_with("Cannot write to table " + f + "Точки.TAB") ? 2 : 3);
    }
    const bool waited = Readable(waiting[0], "the save's wait");
    if (waited) {
      stdfs::rename(f.substr(0, f.size() - 1), moved.substr(0, moved.size() - 1));
      stdfs::create_directory(f);
      PutFiles(f, oldSet);
      // The folder under the name is held as well: the save waits for it in turn, and touches
      // nothing there meanwhile.
      const THeldFolder heldToo(f, c.how);
      ASSERT_TRUE(heldToo.Locked());
      held.reset();
      ::usleep(300000);
      EXPECT_TRUE(FilesOf(f) == oldSet) << "the save went on while the folder under the name was held: " << Names(FilesOf(f));
    }
    held.reset();
    const std::optional<int> status = zdtest::WaitForChild(child, "the save to end");
    for (const int fd : waiting) ::close(fd);
    ASSERT_TRUE(waited && status);
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), c.saved ? 0 : 2) << "0: saved, 2: refused naming the table";
    EXPECT_TRUE(AreTheSet(FilesOf(f), c.saved ? newSet : oldSet)) << AreTheSet(FilesOf(f), c.saved ? newSet : oldSet).message();
    EXPECT_TRUE(AreTheSet(FilesOf(moved), oldSet)) << AreTheSet(FilesOf(moved), oldSet).message();
  }
}

// Two readers of one folder never wait for each other: a table opens while another program
// reads the folder, and no wait is told.
TEST_F(FolderLockTest, ATableOpensWhileAnotherProgramReadsItsFolder) {
  const std::string f = FolderWithTheOldSet("readers");
  THeldFolder reader(f, LOCK_SH);
  ASSERT_TRUE(reader.Locked());
  std::vector<std::string> told;
  {
    // A wait told lets the reader go, so that a read that waits fails the case instead of hanging.
    const TWaitNotices notices([&](const std::string& sentence) {
      told.push_back(sentence);
      reader.Release();
    });
    EXPECT_EQ(OpenedRows(f), "60");
  }
  EXPECT_EQ(told, std::vector<std::string>{});
}

// Two readers open one table at once, each step of theirs slowed, where a save was cut short once
// its journal listed the new set: one completes the save, the other waits for it and finds the
// new set; both read its rows and the folder holds the new set alone.
TEST_F(FolderLockTest, TwoReadersOfACutShortSaveBothFindTheNewSet) {
  for (int trial = 0; trial < 3; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const std::string f = FolderWithTheOldSet("recovered" + std::to_string(trial));
    const std::string group = "~Точки.0123456789abcdef.";
    std::string journal = "zemdesk table save 1\n";
    for (const char* ext : {"DAT", "MAP", "ID", "TAB"}) {
      zdtest::WriteAll(f + group + ext, newSet.at(std::string("Точки.") + ext));
      journal += group + ext + "\nТочки." + ext + "\n";
    }
    zdtest::WriteAll(f + group + "save", journal + "end\n");
    pid_t readers[2];
    for (pid_t& reader : readers) {
      reader = fork();
      if (reader == 0) {
        zdtest::SlowFileSteps(3000);
        const std::string rows = OpenedRows(f);
        std::fprintf(stderr, "%s\n", rows.c_str());
        _exit(rows == "65" ? 0 : 2);
      }
    }
    for (const pid_t reader : readers) {
      const std::optional<int> status = zdtest::WaitForChild(reader, "a reader to end");
      EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "a reader did not find the new set's rows";
    }
    EXPECT_TRUE(AreTheSet(FilesOf(f), newSet)) << AreTheSet(FilesOf(f), newSet).message();
  }
}

}  // namespace
}  // namespace gistest
