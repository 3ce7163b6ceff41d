// Whether a process a test started still runs.
#pragma once

#include <sys/types.h>

namespace zdtest {

// A zombie whose parent died and that nobody reaps (a container's first process may not) has
// ended too.
bool ProcessRuns(pid_t pid);

}  // namespace zdtest
