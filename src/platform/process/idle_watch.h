// Whether programs that are waited for still work: a program that uses next to no processor time
// for a long while is hung, however long its work may take otherwise. The processor time is that
// of every process of the programs' process groups, read from /proc, the time of the helpers
// they started and waited for included.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <utility>
#include <vector>

namespace zemdesk::process {

class TIdleWatch {
 public:
  // Watches the process groups `groups`; they are hung once they have used less than a hundredth
  // of `idle` of processor time in `idle`.
  TIdleWatch(std::vector<pid_t> groups, std::chrono::steady_clock::duration idle);

  // Takes a reading of the groups' processor time; true when they have been idle for `idle`.
  bool Hung();

 private:
  // The processor time, in clock ticks, the groups used between the last two readings.
  long long WorkSinceLastReading();

  std::vector<pid_t> groups_;
  std::chrono::steady_clock::duration idle_;
  long long ticksNeeded_;
  // Each process of the groups, by its number and start time (a number is used again), and the
  // ticks it had used with its waited-for children at the last reading.
  std::map<std::pair<pid_t, unsigned long long>, long long> ticks_;
  std::chrono::steady_clock::time_point since_;  // when the count of `work_` began
  long long work_ = 0;                            // ticks used since `since_`
};

}  // namespace zemdesk::process
