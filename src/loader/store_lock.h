// One upload of a store at a time: programs on one machine or on several sharing the project
// folder each hold the store's lock file while they change the store and its layers.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/fs/lock_wait.h"

namespace regfeed {

// What a wait for another program's upload does: `tell` gets a sentence naming the store once the
// wait has lasted `tellAfter`.
struct TStoreWait : zemdesk::fs::TLockWait {
  // How often a holder looks that the lock file's name still leads to its file.
  std::chrono::milliseconds look{50};
  // Runs while a taker holds the file's first byte and before it counts as the holder; none: a
  // sleep of ten looks. A holder whose file was removed under the name claims the new file within
  // a look, and the taker gives it up.
  std::function<void()> settle;
  // Whether a lock file the holder made is removed as it lets go where the folder holds no store
  // (an upload that found none leaves nothing behind).
  bool leaveNothing = false;
};

// A holder's loss of its lock, its text naming the folder and why: the upload writes nothing more
// and ends, and what it left is settled by the next holder as after a kill.
class TStoreLockLost : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The lock file of the store in a folder ("EGRN.fdb.lock"), locked while this lives. The lock is
// the file's (not the process's), so two holders in one process exclude each other too. The file
// is made writable by everyone, whatever the maker's umask: every user who may change the project
// takes the same lock. A lock file removed or replaced under its name (a user tidying the folder, a
// sync tool) is made or locked again by its holder at its next look; a holder that waited on a file
// no longer under the name waits for the one there. A taker that got in before that look (it made
// the file anew, or locked the replacement) holds only the file's first byte at first: the holder
// claims the second byte, and the taker, finding it claimed once it has settled, lets the file go
// to the holder and waits. A holder that cannot take its lock back (the file now under the name is
// one it may not write, or a taker settled in it while this holder was kept from looking) has lost
// it for good. A lock file this holder opens and owns is made writable by everyone too, so that
// another user's holder can take it back. A file of several names under the name is never locked,
// by a taker or a holder.
class TStoreLock {
 public:
  // `folder` with a trailing delimiter. Waits while another holds the lock. Throws, naming the
  // file, when it is no plain file (a folder, a link, a pipe), a file of several names (a hard link
  // of the store or of another file, whose own locks a lock of it whole would take) or cannot be
  // locked (another user's file this one may not write). A folder where this program can change
  // nothing (it is missing, or neither it nor the store may be written) is not locked: the step
  // that would change it says why it cannot. A file system that refuses locks is refused naming the folder, but where nothing
  // can change.
  TStoreLock(const std::string& folder, const TStoreWait& wait);
  ~TStoreLock();
  TStoreLock(const TStoreLock&) = delete;
  TStoreLock& operator=(const TStoreLock&) = delete;

  // Looks at the name at once, then throws TStoreLockLost once the lock is lost: called before
  // every step that writes the store or its layers.
  void CheckHeld();
  // Whether the lock is known lost, without a look: for the writes of a load, object by object.
  bool Lost() const { return lost_; }

 private:
  // Opens the lock file under the name into file_; false where nothing can change (not locked).
  bool Open();
  // Whether the lock of the file under the name is taken (false: another holds it).
  bool TakeNamed();
  // Keeps the name leading to a file this holder has locked while it lives.
  void KeepNamed();
  // Takes the file under the name when its lock is free, else claims it (one look of KeepNamed's);
  // notes the loss when it can do neither. Under mutex_.
  void TakeBack();
  void NoteLost(const std::string& reason);

  std::string folder_, path_;
  std::chrono::milliseconds look_;
  std::function<void()> settle_;
  int file_ = -1;
  int claim_ = -1;  // the file under the name, claimed while another holds it
  // Whether this holder made the file it holds, and the one it claims.
  bool made_ = false, claimMade_ = false;
  bool leaveNothing_ = false;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  // Why the lock was lost (guarded by mutex_), and that it was.
  std::string lostReason_;
  std::atomic<bool> lost_{false};
  std::thread keeper_;
};

}  // namespace regfeed
