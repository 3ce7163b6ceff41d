// A wait for a lock is told once, when it has lasted its delay by the wait's own clock, and goes
// on until the lock is taken.
#include "platform/fs/lock_wait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace zemdesk::fs {
namespace {

using std::chrono::milliseconds;

// A wait on a clock of its own that each pause moves on by 100 ms: the pauses show when the notice
// came, whatever the machine's load.
struct TClockedWait {
  std::chrono::steady_clock::time_point time{};
  int tries = 0;
  int pauses = 0;
  std::vector<int> toldAtPause;

  // Waits for a lock that is taken at the `takenAt`th try.
  void Run(TLockWait wait, int takenAt) {
    wait.now = [this] { return time; };
    wait.pause = [this] {
      ++pauses;
      time += milliseconds(100);
    };
    wait.tell = [this](const std::string& notice) {
      EXPECT_EQ(notice, "busy");
      toldAtPause.push_back(pauses);
    };
    WaitForLock([&] { return ++tries == takenAt; }, [] { return std::string("busy"); }, wait);
  }
};

TEST(LockWait, IsToldOnceWhenItHasLastedItsDelay) {
  const struct {
    const char* name;
    milliseconds tellAfter;
    int takenAt;
    std::vector<int> toldAtPause;
  } cases[] = {
      {"taken at once: nothing told, no pause", milliseconds(0), 1, {}},
      {"no delay: told before the first pause", milliseconds(0), 3, {0}},
      {"told at the pause that reaches the delay", milliseconds(700), 40, {7}},
      {"taken before the delay: nothing told", milliseconds(700), 7, {}},
      {"the default delay of one and a half seconds", TLockWait{}.tellAfter, 100, {15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TLockWait wait;
    wait.tellAfter = c.tellAfter;
    TClockedWait clocked;
    clocked.Run(wait, c.takenAt);
    EXPECT_EQ(clocked.tries, c.takenAt);
    EXPECT_EQ(clocked.pauses, c.takenAt - 1);
    EXPECT_EQ(clocked.toldAtPause, c.toldAtPause);
  }
}

// Without a pause of its own the wait sleeps between tries and still takes the lock.
TEST(LockWait, SleepsBetweenTriesWithoutAPauseOfItsOwn) {
  int tries = 0;
  std::vector<std::string> told;
  TLockWait wait;
  wait.tellAfter = milliseconds(0);
  wait.tell = [&told](const std::string& notice) { told.push_back(notice); };
  WaitForLock([&tries] { return ++tries == 5; }, [] { return std::string("busy"); }, wait);
  EXPECT_EQ(tries, 5);
  EXPECT_EQ(told, std::vector<std::string>{"busy"});
}

}  // namespace
}  // namespace zemdesk::fs
