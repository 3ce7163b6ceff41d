#include "platform/office/opener_processes.h"

#include <sys/wait.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace zemdesk::office {
namespace {

// Remembered processes with their start times, so that a later process that happens to get the
// same number is not taken for the viewer.
std::map<pid_t, unsigned long long>& Processes() {
  static std::map<pid_t, unsigned long long> processes;
  return processes;
}

struct TProcessStat {
  bool ended = false;  // a zombie: it has ended and waits to be reaped
  unsigned long long start = 0;
};

// What the system says of a process; none when there is no such process.
std::optional<TProcessStat> ReadProcessStat(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  const size_t nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(nameEnd + 1));
  std::string state;
  fields >> state;
  // After the state come the fields from the parent's number up to the start time.
  std::string skipped;
  for (int i = 0; i < 18; ++i) fields >> skipped;
  TProcessStat stat;
  if (!(fields >> stat.start)) return std::nullopt;
  stat.ended = state == "Z" || state == "X" || state == "x";
  return stat;
}

bool StillRunning(pid_t pid, unsigned long long start) {
  const std::optional<TProcessStat> stat = ReadProcessStat(pid);
  if (!stat || stat->start != start) return false;
  if (!stat->ended) return true;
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
