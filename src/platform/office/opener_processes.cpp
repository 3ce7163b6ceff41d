#include "platform/office/opener_processes.h"

#include <sys/wait.h>

#include <map>
#include <optional>

#include "platform/process/process_stat.h"

namespace zemdesk::office {
namespace {

using process::ReadProcessStat;
using process::TProcessStat;

// Remembered processes with their start times, so that a later process that happens to get the
// same number is not taken for the viewer.
std::map<pid_t, unsigned long long>& Processes() {
  static std::map<pid_t, unsigned long long> processes;
  return processes;
}

bool StillRunning(pid_t pid, unsigned long long start) {
  if (process::StillRuns(pid, start)) return true;
  // The viewer is handed over to the system's first process, which need not reap it, so an
  // ended viewer can linger as a zombie. One that is a child of this process is reaped here.
  int status = 0;
  ::waitpid(pid, &status, WNOHANG);
  return false;
}

}  // namespace

void RememberOpenerProcess(pid_t pid) {
  if (pid <= 0) return;
  if (const std::optional<TProcessStat> stat = ReadProcessStat(pid)) Processes()[pid] = stat->start;
}

bool OpenerProcessRunning() {
  auto& processes = Processes();
  for (auto it = processes.begin(); it != processes.end();) {
    if (StillRunning(it->first, it->second)) return true;
    it = processes.erase(it);
  }
  return false;
}

}  // namespace zemdesk::office
