// The marks an upload puts on the rows it queued, over a store's whole life: taken, let go,
// dropped with the store they were made in, kept while other files of the store open and close, at
// the ids a long used store reaches, and told apart from the locks other programs hold on the
// file. Two mark sets in one process stand for two uploads: each opens the file on its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "loader/foreign_locks.h"
#include "loader/queue_marks.h"
#include "platform/firebird/engine_guard.h"
#include "platform/firebird/firebird.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;
using regfeed::TQueueMarks;

constexpr std::int64_t kLastMarkable = (std::int64_t{1} << 32) - 1;

class QueueMarksTest : public ::testing::Test {
 protected:
  QueueMarksTest() {
    zdtest::CopyProgramFile("EGRN_Template.fdb", folder.Path());
    fsys::rename(folder / "EGRN_Template.fdb", folder / "EGRN.fdb");
  }

  zdtest::TTempFolder folder;
  const std::string store = folder / "EGRN.fdb";
};

TEST_F(QueueMarksTest, AMarkIsSeenByAnotherUploadUntilItIsLetGoOrItsStoreIsClosed) {
  for (const std::int64_t id : {std::int64_t{0}, std::int64_t{1}, std::int64_t{1} << 31, kLastMarkable}) {
    SCOPED_TRACE(id);
    TQueueMarks mine, other;
    mine.Mark(store, id);
    EXPECT_FALSE(mine.QueuedElsewhere(store, id)) << "an upload left its own row";
    EXPECT_TRUE(other.QueuedElsewhere(store, id));
    // Only the marked row: its neighbours are anyone's.
    EXPECT_FALSE(other.QueuedElsewhere(store, id + 1));
    if (id > 0) {
      EXPECT_FALSE(other.QueuedElsewhere(store, id - 1));
    }
    mine.Unmark(id);
    EXPECT_FALSE(other.QueuedElsewhere(store, id)) << "a row loaded still waits for its upload";

    mine.Mark(store, id);
    mine.Clear();
    EXPECT_FALSE(other.QueuedElsewhere(store, id)) << "a mark outlived its store's closing";
    // The store opened again is marked anew.
    mine.Mark(store, id);
    EXPECT_TRUE(other.QueuedElsewhere(store, id));
  }
  {
    TQueueMarks gone;
    gone.Mark(store, 7);
  }
  EXPECT_FALSE(TQueueMarks().QueuedElsewhere(store, 7)) << "the mark of an upload that is gone stayed";
}

// Ids no mark can stand for are left to any upload, never told as another's.
TEST_F(QueueMarksTest, RowsBeyondTheMarksAreAnyUploads) {
  for (const std::int64_t id : {std::int64_t{-1}, kLastMarkable + 1, std::int64_t{1} << 40}) {
    SCOPED_TRACE(id);
    TQueueMarks mine, other;
    mine.Mark(store, id);
    EXPECT_FALSE(other.QueuedElsewhere(store, id));
    EXPECT_FALSE(other.QueuedElsewhere(store, id & kLastMarkable)) << "a mark beyond the last fell on another row";
  }
}

// A mark set follows the store it is asked of: asking of another store lets the first one's marks go.
TEST_F(QueueMarksTest, MarksGoWithTheStoreTheyWereMadeIn) {
  zdtest::TTempFolder second;
  const std::string other = second / "EGRN.fdb";
  fsys::copy_file(store, other);
  TQueueMarks mine, watcher;
  mine.Mark(store, 3);
  mine.Mark(other, 4);
  EXPECT_FALSE(watcher.QueuedElsewhere(store, 3));
  EXPECT_TRUE(watcher.QueuedElsewhere(other, 4));
  mine.Unmark(3);
  EXPECT_TRUE(watcher.QueuedElsewhere(other, 4)) << "a row of another store was let go";
}

// Other files of the store opened and closed in this process (the engine's, another upload's
// connection, a copy read) leave the marks as they are: a lock of the process would go with the
// first of them closed.
TEST_F(QueueMarksTest, MarksStayWhileTheStoreIsOpenedAndClosedBesideThem) {
  TQueueMarks mine, other;
  mine.Mark(store, 11);
  {
    zemdesk::firebird::TFbDatabase engine;
    engine.Open(store);
    engine.Close();
    engine.Open(store);
  }
  ::close(::open(store.c_str(), O_RDONLY | O_CLOEXEC));
  EXPECT_TRUE(other.QueuedElsewhere(store, 11));
  {
    TQueueMarks third;
    third.Mark(store, 12);
  }
  EXPECT_TRUE(other.QueuedElsewhere(store, 11)) << "another upload's end let this one's marks go";
}

// Locks other programs hold on the store file: none is a mark, none keeps a mark from being seen
// where it can be, and an engine's guard is no mark either.
TEST_F(QueueMarksTest, LocksThatAreNoMarksAreNotTakenForOne) {
  const off_t firstMark = off_t{1} << 40;
  const regfeed_test::TForeignLock kLocks[] = {
      {"a whole-file write lock", F_WRLCK, 0, 0, 0},
      {"a whole-file read lock", F_RDLCK, 0, 0, 0},
      {"the first bytes", F_WRLCK, 0, 4096, 0},
      {"a range from before the marks over them", F_RDLCK, firstMark - 10, 1000, 0},
      {"a shared flock", F_UNLCK, 0, 0, LOCK_SH},
      {"an exclusive flock", F_UNLCK, 0, 0, LOCK_EX},
  };
  for (const auto& lock : kLocks) {
    SCOPED_TRACE(lock.name);
    const int held = regfeed_test::HoldForeignLock(store, lock);
    ASSERT_GE(held, 0);
    TQueueMarks watcher;
    EXPECT_FALSE(watcher.QueuedElsewhere(store, 0));
    EXPECT_FALSE(watcher.QueuedElsewhere(store, 5));
    ::close(held);
  }
  const zemdesk::firebird::TEngineGuard guard(store);
  TQueueMarks watcher;
  for (const std::int64_t id : {std::int64_t{0}, kLastMarkable}) {
    EXPECT_FALSE(watcher.QueuedElsewhere(store, id)) << "the engine's guard was taken for a mark of " << id;
  }
}

// Beneath a lock of the whole file another program holds, the probe meets that lock first: each
// mark is still seen at its own row, and never at the row whose mark lies one byte before or after
// it.
TEST_F(QueueMarksTest, BeneathAWholeFileLockEachMarkIsSeenAtItsOwnRowOnly) {
  const off_t firstMark = off_t{1} << 40;
  const regfeed_test::TForeignLock kLocks[] = {
      {"a whole-file read lock", F_RDLCK, 0, 0, 0},
      {"a range from before the marks over them", F_RDLCK, firstMark - 10, 1000, 0},
  };
  for (const auto& lock : kLocks) {
    for (const std::int64_t id : {std::int64_t{1}, std::int64_t{7}, kLastMarkable - 1}) {
      SCOPED_TRACE(std::string(lock.name) + ", row " + std::to_string(id));
      TQueueMarks mine;
      mine.Mark(store, id);
      const int held = regfeed_test::HoldForeignLock(store, lock);
      ASSERT_GE(held, 0);
      TQueueMarks watcher;
      EXPECT_TRUE(watcher.QueuedElsewhere(store, id)) << "the mark beneath the lock went unseen";
      EXPECT_FALSE(watcher.QueuedElsewhere(store, id - 1)) << "the mark one byte past a row's was taken for its";
      EXPECT_FALSE(watcher.QueuedElsewhere(store, id + 1)) << "the mark one byte before a row's was taken for its";
      ::close(held);
    }
  }
}

}  // namespace
