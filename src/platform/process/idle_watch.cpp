/*
 * Tells a hung program from a slow one by adding up the processor ticks its process groups use
 * between readings. The constructor takes the first reading as a baseline; after that the caller
 * polls Hung, which compares the new counts with the stored ones and restarts the idle period once
 * enough work has gathered.
 */
#include "platform/process/idle_watch.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/process/process_stat.h"

namespace zemdesk::process {

namespace {

struct TProcessTicks {
  std::pair<pid_t, unsigned long long> key;  // its number and start time
  long long ticks = 0;
};

bool IsNumber(const char* name) {
  return *name && std::all_of(name, name + std::char_traits<char>::length(name),
                              [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Every process of `groups` as it stands now.
std::vector<TProcessTicks> GroupProcesses(const std::vector<pid_t>& groups) {
  std::vector<TProcessTicks> found;
  const std::unique_ptr<DIR, int (*)(DIR*)> proc(::opendir("/proc"), ::closedir);
  if (!proc) return found;
  while (const dirent* entry = ::readdir(proc.get())) {
    if (!IsNumber(entry->d_name)) continue;
    const pid_t pid = static_cast<pid_t>(std::atol(entry->d_name));
    // A process may end between the listing and this read; it is then skipped.
    const std::optional<TProcessStat> p = ReadProcessStat(pid);
    if (p && std::find(groups.begin(), groups.end(), p->group) != groups.end()) found.push_back({{pid, p->start}, p->ticks});
  }
  return found;
}

}  // namespace

TIdleWatch::TIdleWatch(std::vector<pid_t> groups, std::chrono::steady_clock::duration idle)
    : groups_(std::move(groups)), idle_(idle), since_(std::chrono::steady_clock::now()) {
  const double seconds = std::chrono::duration<double>(idle).count();
  // A hundredth of the idle time in ticks: 600 seconds at 100 ticks a second need 600. At least 1,
  // as a need of 0 would make every reading count as work.
  ticksNeeded_ = std::max(1LL, static_cast<long long>(seconds * static_cast<double>(::sysconf(_SC_CLK_TCK)) / 100));
  // Fills `ticks_` and drops the sum, so that work done before the watch does not count.
  WorkSinceLastReading();
}

bool TIdleWatch::Hung() {
  work_ += WorkSinceLastReading();
  const auto now = std::chrono::steady_clock::now();
  // Small amounts add up across calls: with 600 needed, readings of 250, 200 and 150 restart the
  // period at the third.
  if (work_ >= ticksNeeded_) {
    // Working: the count of idle time begins again.
    since_ = now;
    work_ = 0;
    return false;
  }
  return now - since_ >= idle_;
}

long long TIdleWatch::WorkSinceLastReading() {
  long long work = 0;
  std::map<std::pair<pid_t, unsigned long long>, long long> now;
  for (const TProcessTicks& p : GroupProcesses(groups_)) {
    // A process going from 120 to 150 ticks adds 30, a new one with 40 adds 40. A count that fell
    // adds 0 and takes nothing from the others.
    const auto before = ticks_.find(p.key);
    // A process new to the watch counts with all it has used: it was started meanwhile.
    work += std::max(0LL, p.ticks - (before == ticks_.end() ? 0 : before->second));
    now.emplace(p.key, p.ticks);
  }
  // Replaced whole, so processes that are gone drop out of the map.
  ticks_ = std::move(now);
  return work;
}

}  // namespace zemdesk::process
