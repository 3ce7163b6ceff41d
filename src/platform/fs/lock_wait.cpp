#include "platform/fs/lock_wait.h"

#include <sys/stat.h>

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

bool NameLeadsTo(const std::string& path, int file) {
  struct stat open {}, named {};
  return ::fstat(file, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

}  // namespace zemdesk::fs
