// The processes the document opener has started. There is no Word window to look for on this
// platform; what the system can know is whether a viewer it started itself is still running.
#pragma once

#include <sys/types.h>

namespace zemdesk::office {

void RememberOpenerProcess(pid_t pid);

// True when a remembered process still runs; processes that ended are forgotten (and reaped when
// they are children of this process).
bool OpenerProcessRunning();

}  // namespace zemdesk::office
