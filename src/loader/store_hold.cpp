#include "loader/store_hold.h"

#include <string>
#include <utility>

#include "loader/store.h"
#include "loader/store_aside.h"
#include "loader/store_names.h"
#include "loader/store_template.h"
#include "platform/fs/paths.h"

namespace regfeed {

TStoreHold::TStoreHold(TdmFib& store) : store_(store) {
  TStoreHolds& holds = store_.Holds;
  if (holds.count == 0) {
    TStoreWait wait = store_.Wait;
    if (!wait.tell) wait.tell = [this](const std::string& notice) { store_.WriteLog(notice); };
    wait.leaveNothing = true;
    const std::string folder = zemdesk::fs::IncludeTrailingDelimiter(store_.dbPath);
    auto lock = std::make_unique<TStoreLock>(folder, wait);
    // While the lock is held the upload that left a previous store aside is known to be over.
    const std::string settled = SettleLeftAside(folder, *lock, wait);
    // The parts of store starts cut short while they copied the template or wrote whose the store
    // set aside is.
    zemdesk::fs::RemoveDeadParts(folder, kStoreName);
    zemdesk::fs::RemoveDeadParts(folder, kPreviousOwnerName);
    holds.lock = std::move(lock);
    if (!settled.empty()) store_.WriteLog(settled);
  }
  ++holds.count;
}

TStoreHold::~TStoreHold() {
  if (--store_.Holds.count == 0) store_.Holds.lock.reset();
}

}  // namespace regfeed
