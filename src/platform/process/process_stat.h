// What the system says of a running process (its line of /proc/<pid>/stat).
#pragma once

#include <sys/types.h>

#include <optional>

namespace zemdesk::process {

struct TProcessStat {
  bool ended = false;  // a zombie: it has ended and waits to be reaped
  pid_t group = 0;     // its process group
  // The processor time it used, with that of the children it waited for, in clock ticks.
  long long ticks = 0;
  // When it started, in clock ticks after the system's start: with the number it tells a process
  // from a later one that got the same number.
  unsigned long long start = 0;
};

// None when there is no such process.
std::optional<TProcessStat> ReadProcessStat(pid_t pid);

// Whether process `pid` still runs: not ended, and, when `start` is given, the very process that
// started then (TProcessStat::start), not a later one that got its number. A process that cannot
// be read (another user's, where the system hides them) runs as far as anyone here can tell.
bool StillRuns(pid_t pid, std::optional<unsigned long long> start = std::nullopt);

}  // namespace zemdesk::process
