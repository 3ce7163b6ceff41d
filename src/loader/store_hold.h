// Holds of a store's lock by this program: while one lives no other program, nor another store of
// this one, changes the store of its folder (its file, its list, its objects, its layers).
#pragma once

#include <memory>

#include "loader/store_lock.h"

namespace regfeed {

class TdmFib;

// The holds of one store: they nest, the first takes the lock and the last lets it go.
struct TStoreHolds {
  std::unique_ptr<TStoreLock> lock;
  int count = 0;

  // Before a step that writes the store or its layers: throws TStoreLockLost once the lock held
  // is lost (TStoreLock::CheckHeld). Outside a hold nothing is checked.
  void Check() const {
    if (lock) lock->CheckHeld();
  }
  // Whether the lock held is known lost, without a look.
  bool Lost() const { return lock && lock->Lost(); }
};

class TStoreHold {
 public:
  // Waits while another holds the store (the store's Wait, told by default in its log). The
  // first hold settles what an upload cut short left in the folder (SettleLeftAside), saying so in
  // the log, and removes the part files of starts cut short (RemoveDeadStoreParts). Throws, naming
  // the file, when the lock cannot be taken or the leftover settled.
  explicit TStoreHold(TdmFib& store);
  ~TStoreHold();
  TStoreHold(const TStoreHold&) = delete;
  TStoreHold& operator=(const TStoreHold&) = delete;

 private:
  TdmFib& store_;
};

}  // namespace regfeed
