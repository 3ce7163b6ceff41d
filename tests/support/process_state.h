// Whether a process a test started still runs.
#pragma once

#include <sys/types.h>

#include <functional>

namespace zdtest {

// Polls `done` until it holds, for as long as a loaded machine may need (a minute); false when it
// never did, so that the case fails instead of hanging.
bool Eventually(const std::function<bool()>& done);

// A zombie whose parent died and that nobody reaps (a container's first process may not) has
// ended too.
bool ProcessRuns(pid_t pid);

// Whether a process of the process group `group` still runs.
bool GroupRuns(pid_t group);

// The number of a process that has ended and been reaped: a name made with it stands for a process
// that is gone.
pid_t EndedProcess();

// Whether every thread of process `pid` is stopped (SIGSTOP): a stop is sent at once but taken by
// each thread on its own, and a thread may still act meanwhile.
bool ProcessStopped(pid_t pid);

}  // namespace zdtest
