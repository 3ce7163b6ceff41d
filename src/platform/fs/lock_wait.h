// A wait for a lock another program holds: tried again and again, and told once it has lasted a
// while, so that a user whose run seems to stand still learns why.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace zemdesk::fs {

// How a wait for a lock is told and spent.
struct TLockWait {
  // How long the wait goes on before it is told.
  std::chrono::milliseconds tellAfter{1500};
  // Gets the notice once; none: the standard error stream.
  std::function<void(const std::string& notice)> tell;
  // Runs between two tries; none: a sleep growing from 1 to 50 ms.
  std::function<void()> pause;
  // Runs before each try after the first: it throws to give the wait up (the user asked the
  // program to stop, and the holder may never let go).
  std::function<void()> check;
  // The clock the wait is measured by; none: the steady clock.
  std::function<std::chrono::steady_clock::time_point()> now;
};

// Calls `take` until it returns true (the lock is taken). Once the wait has lasted
// `wait.tellAfter`, `wait.tell` gets `notice()` once; the wait goes on.
void WaitForLock(const std::function<bool()>& take, const std::function<std::string()>& notice,
                 const TLockWait& wait);

// Whether `path` still leads to the file open as `file`: the lock of a file that was removed or
// replaced under its name keeps out no one who opens the name afterwards.
bool NameLeadsTo(const std::string& path, int file);

}  // namespace zemdesk::fs
