// Whether a process still runs, asked one way by every caller (the left parts and folders of a
// process, the owner of a set-aside store, the viewer handed to the user): a process is known by
// its number and, where given, its start, and one that has ended is gone even while unreaped.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "platform/fs/paths.h"
#include "platform/process/process_stat.h"
#include "support/process_state.h"

namespace {

using zemdesk::process::ReadProcessStat;
using zemdesk::process::StillRuns;

TEST(StillRuns, KnowsAProcessByItsNumberAndStart) {
  const pid_t self = ::getpid();
  const std::optional<zemdesk::process::TProcessStat> stat = ReadProcessStat(self);
  ASSERT_TRUE(stat);
  // A child that has ended and waits to be reaped: a zombie runs no more.
  const pid_t zombie = ::fork();
  if (zombie == 0) ::_exit(0);
  ASSERT_GT(zombie, 0);
  ASSERT_TRUE(zdtest::Eventually([&] {
    const auto child = ReadProcessStat(zombie);
    return child && child->ended;
  }));
  const pid_t ended = zdtest::EndedProcess();
  const struct {
    const char* name;
    pid_t pid;
    std::optional<unsigned long long> start;
    bool runs;
  } cases[] = {
      {"this process", self, std::nullopt, true},
      {"this process by its start", self, stat->start, true},
      {"a later process under an earlier one's number", self, stat->start + 1, false},
      {"an ended, unreaped child", zombie, std::nullopt, false},
      {"a process ended and reaped", ended, std::nullopt, false},
      {"no process's number", 0, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StillRuns(c.pid, c.start), c.runs);
  }
  // What a process left may go once it runs no more; no number names no process's leavings.
  EXPECT_FALSE(zemdesk::fs::ProcessGone(self));
  EXPECT_TRUE(zemdesk::fs::ProcessGone(zombie));
  EXPECT_FALSE(zemdesk::fs::ProcessGone(0));
  int status = 0;
  ::waitpid(zombie, &status, 0);
}

}  // namespace
