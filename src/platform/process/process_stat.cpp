#include "platform/process/process_stat.h"

#include <signal.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>

namespace zemdesk::process {

std::optional<TProcessStat> ReadProcessStat(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // The command name in parentheses may hold blanks and parentheses: the fields follow its last.
  const size_t nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(nameEnd + 1));
  std::string state;
  std::string skip;
  TProcessStat stat;
  long long utime = 0, stime = 0, cutime = 0, cstime = 0;
  // Fields 3-22: state, parent, group, session, terminal, its group, flags, four fault counts,
  // utime, stime, cutime, cstime, priority, nice, threads, an unused one, the start time.
  fields >> state >> skip >> stat.group;
  for (int i = 0; i < 8; ++i) fields >> skip;
  fields >> utime >> stime >> cutime >> cstime;
  for (int i = 0; i < 4; ++i) fields >> skip;
  if (!(fields >> stat.start)) return std::nullopt;
  stat.ended = state == "Z" || state == "X" || state == "x";
  stat.ticks = utime + stime + cutime + cstime;
  return stat;
}

bool StillRuns(pid_t pid, std::optional<unsigned long long> start) {
  if (pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH)) return false;
  const std::optional<TProcessStat> stat = ReadProcessStat(pid);
  if (!stat) return true;
  return !stat->ended && (!start || stat->start == *start);
}

}  // namespace zemdesk::process
