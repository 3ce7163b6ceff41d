// The previous store that an upload through a project database keeps aside ("EGRN.fdb.прежняя")
// while it starts the store afresh: given back when the upload loads nothing, dropped once it has
// loaded a file. An upload cut short leaves it behind; the next holder of the store puts it back,
// as a cut short save of a table is undone.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "loader/aside_owner.h"
#include "loader/store_lock.h"
#include "platform/fs/paths.h"

namespace regfeed {

class TdmFib;

// Puts the previous store that an upload cut short left aside in `folder` back over the store it
// had started afresh; the sentence that says so, or empty when nothing was left. When that upload
// had begun to rebuild the register layers from its own store, the previous store's loaded files
// are queued again, so that the next upload rebuilds them, and the sentence names the layers (or
// tells the user to rebuild them where nothing could be queued). For a holder of the store's lock
// only: the upload that left it is then known to be over. Throws, naming it in the user's words,
// when a folder, a link or a pipe stands under the store's names, or when the store cannot be put
// back. A store set aside by an upload that still runs on this machine (stopped by its user, or
// about to learn it lost the lock) is its own: the settle waits as `wait` says until it is over.
// One set aside on another computer is refused. The store goes back only while `lock` is held and
// over what stood under the store's name as it looked.
std::string SettleLeftAside(const std::string& folder, TStoreLock& lock, const TStoreWait& wait);

// An upload's start afresh of the store through a project database.
class TAsideStore {
 public:
  // Moves the store of the named database's folder aside when the database is a project's and
  // there is a store. The store's next Connect starts a new one from the template.
  explicit TAsideStore(TdmFib& store);
  // Settles, telling nothing of a failure.
  ~TAsideStore();
  TAsideStore(const TAsideStore&) = delete;
  TAsideStore& operator=(const TAsideStore&) = delete;

  // Ends the start: once a file was loaded into the new store the previous one is removed;
  // otherwise the connection is closed and the previous store put back in place of the new (the
  // new one removed where there was none before), which the log says. Throws, naming the previous
  // store, when it can be neither removed nor put back.
  void Settle();
  // Ends the start as one that loaded nothing, whatever it loaded: an upload stopped before its
  // layers were written puts the previous store back, as the next holder would after a kill.
  void GiveBack();

 private:
  void End(bool keepNew);
  // The start given up before the store was set aside.
  void Unstart();
  TdmFib& store_;
  std::string folder_;
  bool started_ = false;
  // Empty when there was no store; the file set aside, which alone is removed or put back.
  std::string previous_;
  std::optional<zemdesk::fs::TFileId> aside_;
  std::unique_ptr<TAsideOwner> owner_;
};

}  // namespace regfeed
