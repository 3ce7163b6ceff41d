// The engine's guard of a store file over the store's life and beside the locks other programs
// hold on it: an engine of another lock table is refused while this one has the store open and
// gets in once it is closed, whatever whole-file locks, byte ranges or queue marks stand on the
// file; two engines of two tables arriving at once never both get in. Another engine is a process
// of its own whose lock folder names its table.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "loader/foreign_locks.h"
#include "loader/queue_marks.h"
#include "platform/firebird/engine_guard.h"
#include "platform/firebird/firebird.h"
#include "support/temp_folder.h"
#include "support/waits.h"

namespace {

namespace fsys = std::filesystem;
namespace fb = zemdesk::firebird;

// An engine's guard taken in a forked process whose lock folder is `lockFolder` once its start is
// given (Go, or a byte written into the pipe `start` several engines share); it reports "in" or
// "refused" and keeps the guard until its end is asked. Each signal is a byte written: the other
// engines' processes hold copies of the pipes.
class TOtherEngine {
 public:
  TOtherEngine(const std::string& store, const std::string& lockFolder, int start = -1) {
    int report[2], end[2], go[2] = {-1, -1};
    if (::pipe2(report, O_CLOEXEC) != 0 || ::pipe2(end, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    if (start < 0) {
      if (::pipe2(go, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
      start = go[0];
    }
    pid_ = ::fork();
    if (pid_ == 0) Run(store, lockFolder, start, report[1], end[0]);
    ::close(report[1]);
    ::close(end[0]);
    if (go[0] >= 0) ::close(go[0]);
    go_ = go[1];
    report_ = report[0];
    end_ = end[1];
  }
  ~TOtherEngine() {
    // Only one that got in waits for its end; a write to one that has ended would kill this program.
    if (said_ == "in") Signal(end_);
    zdtest::WaitForChild(pid_, "the other engine's end");
    for (const int file : {go_, report_, end_}) {
      if (file >= 0) ::close(file);
    }
  }
  TOtherEngine(const TOtherEngine&) = delete;
  TOtherEngine& operator=(const TOtherEngine&) = delete;

  static void Signal(int pipe) { (void)!::write(pipe, "!", 1); }

  // Starts its guard and waits for what it says.
  std::string Go() {
    Signal(go_);
    return Said();
  }
  // "in" or "refused", once it said it; "" when it never did.
  std::string Said() {
    std::string said;
    pollfd ready{report_, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(zdtest::kWaitLimit).count())) <= 0) return said;
    char text[16];
    const ssize_t got = ::read(report_, text, sizeof text);
    if (got > 0) said.assign(text, static_cast<size_t>(got));
    said_ = said;
    return said;
  }

 private:
  [[noreturn]] static void Run(const std::string& store, const std::string& lockFolder, int start, int report,
                               int end) {
    ::setenv("FIREBIRD_LOCK", lockFolder.c_str(), 1);
    char byte;
    (void)!::read(start, &byte, 1);
    try {
      const fb::TEngineGuard guard(store);
      (void)!::write(report, "in", 2);
      (void)!::read(end, &byte, 1);
    } catch (const fb::TFbError&) {
      (void)!::write(report, "refused", 7);
    }
    ::_exit(0);
  }

  pid_t pid_ = -1;
  int go_ = -1, report_ = -1, end_ = -1;
  std::string said_;
};

class EngineGuardLocksTest : public ::testing::Test {
 protected:
  EngineGuardLocksTest() {
    zdtest::CopyProgramFile("EGRN_Template.fdb", folder.Path());
    fsys::rename(folder / "EGRN_Template.fdb", folder / "EGRN.fdb");
  }

  zdtest::TTempFolder folder, lockA, lockB;
  const std::string store = folder / "EGRN.fdb";
};

// This program's engine opens, closes and opens the store again: an engine of another table is
// refused while it has the store open, and let in between.
TEST_F(EngineGuardLocksTest, AnotherTablesEngineIsRefusedWhileTheStoreIsOpenAndLetInOnceItIsClosed) {
  fb::TFbDatabase engine;
  engine.Open(store);
  {
    TOtherEngine other(store, lockA.Path());
    EXPECT_EQ(other.Go(), "refused");
  }
  engine.Close();
  {
    TOtherEngine other(store, lockA.Path());
    EXPECT_EQ(other.Go(), "in") << "the closed store's guard stayed";
  }
  engine.Open(store);
  TOtherEngine other(store, lockA.Path());
  EXPECT_EQ(other.Go(), "refused") << "the store opened again went unguarded";
  engine.Close();
  // And the other way round: this program's engine is refused while the other has the store.
  TOtherEngine holder(store, lockA.Path());
  ASSERT_EQ(holder.Go(), "in");
  EXPECT_THROW(engine.Open(store), fb::TFbError);
  EXPECT_FALSE(engine.IsOpen());
}

// Locks of other programs on the store file: none is an engine's guard nor an upload's mark, and
// none hides one. A write lock over the whole file covers the guard's and the marks' bytes, so it
// is another holder: the mark and the engine are refused, never let in unguarded. Beside the
// others, an engine of another table and another upload's mark are still seen.
TEST_F(EngineGuardLocksTest, LocksOfOtherProgramsAreNoEngineAndKeepNoGuardFromBeingSeen) {
  const struct {
    regfeed_test::TForeignLock lock;
    bool holdsAll;  // keeps the guard's and the marks' bytes from being taken
  } kLocks[] = {
      {{"a whole-file write lock", F_WRLCK, 0, 0, 0}, true},
      {{"a whole-file read lock", F_RDLCK, 0, 0, 0}, false},
      {{"the first bytes", F_WRLCK, 0, 4096, 0}, false},
      {{"a range far beyond the end", F_RDLCK, off_t{1} << 50, 1, 0}, false},
      {{"a shared flock", F_UNLCK, 0, 0, LOCK_SH}, false},
      {{"an exclusive flock", F_UNLCK, 0, 0, LOCK_EX}, false},
  };
  for (const auto& lock : kLocks) {
    SCOPED_TRACE(lock.lock.name);
    const int held = regfeed_test::HoldForeignLock(store, lock.lock);
    ASSERT_GE(held, 0);
    regfeed::TQueueMarks marks, others;
    if (lock.holdsAll) {
      EXPECT_THROW(marks.Mark(store, 5), std::runtime_error);
      TOtherEngine first(store, lockA.Path());
      EXPECT_EQ(first.Go(), "refused") << "an engine went in unguarded";
    } else {
      EXPECT_FALSE(others.QueuedElsewhere(store, 5)) << "another program's lock was taken for a mark";
      marks.Mark(store, 5);
      EXPECT_TRUE(others.QueuedElsewhere(store, 5)) << "the mark went unseen";
      // Each table's bytes lie before the other's in one of the two orders: the second engine looks
      // for the first both below its own bytes and above them, whichever way the folders fell.
      for (const bool aFirst : {true, false}) {
        SCOPED_TRACE(aFirst ? "the first engine in the first folder" : "the first engine in the second folder");
        TOtherEngine first(store, (aFirst ? lockA : lockB).Path());
        ASSERT_EQ(first.Go(), "in") << "another program's lock was taken for an engine";
        TOtherEngine second(store, (aFirst ? lockB : lockA).Path());
        EXPECT_EQ(second.Go(), "refused") << "the first engine's guard went unseen";
      }
    }
    ::close(held);
  }
}

// Engines of two tables started at the same moment, again and again: never both in.
TEST_F(EngineGuardLocksTest, TwoTablesEnginesArrivingAtOnceNeverBothGetIn) {
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    int start[2];
    ASSERT_EQ(::pipe2(start, O_CLOEXEC), 0);
    std::optional<TOtherEngine> a, b;
    a.emplace(store, lockA.Path(), start[0]);
    b.emplace(store, lockB.Path(), start[0]);
    TOtherEngine::Signal(start[1]);
    TOtherEngine::Signal(start[1]);
    const std::string saidA = a->Said(), saidB = b->Said();
    ::close(start[0]);
    ::close(start[1]);
    EXPECT_FALSE(saidA == "in" && saidB == "in") << "both engines went in";
    EXPECT_TRUE(saidA == "in" || saidB == "in") << "both engines were refused: " << saidA << ", " << saidB;
  }
}

}  // namespace
