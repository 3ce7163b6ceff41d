// One upload of a store at a time: programs on one machine or on several sharing the project
// folder each hold the store's lock file while they change the store and its layers.
#pragma once

#include <string>

#include "platform/fs/lock_wait.h"

namespace regfeed {

// What a wait for another program's upload does: `tell` gets a sentence naming the store once the
// wait has lasted `tellAfter`.
using TStoreWait = zemdesk::fs::TLockWait;

// The lock file of the store in a folder ("EGRN.fdb.lock"), locked while this lives. The lock is
// the file's (not the process's), so two holders in one process exclude each other too. The file
// is made writable by everyone, whatever the maker's umask: every user who may change the project
// takes the same lock.
class TStoreLock {
 public:
  // `folder` with a trailing delimiter. Waits while another holds the lock. Throws, naming the
  // file, when it is no plain file (a folder, a link, a pipe) or cannot be locked (another user's
  // file this one may not write). A folder where this program can change nothing (it is missing,
  // or neither it nor the store may be written) is not locked: the step that would change it says
  // why it cannot.
  TStoreLock(const std::string& folder, const TStoreWait& wait);
  ~TStoreLock();
  TStoreLock(const TStoreLock&) = delete;
  TStoreLock& operator=(const TStoreLock&) = delete;

 private:
  int file_ = -1;
};

}  // namespace regfeed
