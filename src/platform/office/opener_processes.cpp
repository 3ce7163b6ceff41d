#include "platform/office/opener_processes.h"

#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <set>

namespace zemdesk::office {
namespace {

std::set<pid_t>& Processes() {
  static std::set<pid_t> processes;
  return processes;
}

bool StillRunning(pid_t pid) {
  int status = 0;
  const pid_t rc = ::waitpid(pid, &status, WNOHANG);
  if (rc == 0) return true;
  if (rc == pid) return false;
  // Not our child (the opener handed it over): ask whether it exists at all.
  return errno == ECHILD && ::kill(pid, 0) == 0;
}

}  // namespace

void RememberOpenerProcess(pid_t pid) {
  if (pid > 0) Processes().insert(pid);
}

bool OpenerProcessRunning() {
  auto& processes = Processes();
  for (auto it = processes.begin(); it != processes.end();) {
    if (StillRunning(*it)) return true;
    it = processes.erase(it);
  }
  return false;
}

}  // namespace zemdesk::office
