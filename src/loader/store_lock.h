// One upload of a store at a time: programs on one machine or on several sharing the project
// folder each hold the store's lock file while they change the store and its layers.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace regfeed {

// What a wait for another program's upload does: `tell` is called once, with a sentence naming
// the store, when the wait has lasted `tellAfter`; `pause` runs between two tries.
struct TStoreWait {
  std::function<void(const std::string& notice)> tell;
  std::function<void()> pause;
  std::chrono::milliseconds tellAfter{1500};
};

// The lock file of the store in a folder ("EGRN.fdb.lock"), locked while this lives. The lock is
// the file's (not the process's), so two holders in one process exclude each other too.
class TStoreLock {
 public:
  // `folder` with a trailing delimiter. Waits while another holds the lock. Throws, naming the
  // file, when it is no plain file (a folder, a link, a pipe) or cannot be locked. A missing
  // folder, or one this program may not write, is not locked.
  TStoreLock(const std::string& folder, const TStoreWait& wait);
  ~TStoreLock();
  TStoreLock(const TStoreLock&) = delete;
  TStoreLock& operator=(const TStoreLock&) = delete;

 private:
  int file_ = -1;
};

}  // namespace regfeed
