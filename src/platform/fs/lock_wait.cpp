#include "platform/fs/lock_wait.h"

#include <algorithm>
#include <cstdio>
#include <thread>

namespace zemdesk::fs {

void WaitForLock(const std::function<bool()>& take, const std::function<std::string()>& notice,
                 const TLockWait& wait) {
  const auto now = [&wait] { return wait.now ? wait.now() : std::chrono::steady_clock::now(); };
  const auto start = now();
  bool told = false;
  auto sleep = std::chrono::milliseconds(1);
  while (!take()) {
    if (!told && now() - start >= wait.tellAfter) {
      // A holder stopped by its user keeps the lock for as long as it is stopped: told once, not
      // at every try.
      told = true;
      const std::string sentence = notice();
      if (wait.tell) {
        wait.tell(sentence);
      } else {
        std::fprintf(stderr, "%s\n", sentence.c_str());
      }
    }
    if (wait.pause) {
      wait.pause();
    } else {
      std::this_thread::sleep_for(sleep);
      sleep = std::min(sleep * 2, std::chrono::milliseconds(50));
    }
    if (wait.check) wait.check();
  }
}

}  // namespace zemdesk::fs
