// Whose a previous store set aside is: the upload that set it aside writes a record of itself
// beside it ("EGRN.fdb.прежняя.чья"), so that a later holder of the lock puts back only a store
// whose upload is over, never one a live upload, stopped by its user or cut off from its lock, will
// come back to.
#pragma once

#include <optional>
#include <string>

#include "platform/fs/paths.h"

namespace regfeed {

// How the upload named in a record stands.
enum class TAsideOwnerState {
  kGone,       // it has ended (or no record says whose the store is): its store may be put back
  kRunning,    // it still runs on this machine
  kElsewhere,  // it ran on another computer, whose processes this one cannot see
  kUnread,     // a record stands beside the store that this user cannot read: whose it is, is unknown
};

// The record this process writes for the store `aside` it sets aside.
class TAsideOwner {
 public:
  // Writes the record whole into `folder` before the store is set aside. Throws, the record of
  // another upload left as it is, where one stands there.
  TAsideOwner(const std::string& folder, const zemdesk::fs::TFileId& aside);
  // The record stays where it is for a later holder to read: an upload that lost its lock leaves
  // its store for that holder, which knows it is over once this process has ended.
  ~TAsideOwner();
  TAsideOwner(const TAsideOwner&) = delete;
  TAsideOwner& operator=(const TAsideOwner&) = delete;

  // Removes the record, once the store it names is back or gone; a record another upload wrote
  // under the name since is left.
  void Remove();

 private:
  std::string folder_;
  unsigned long serial_;
  std::optional<zemdesk::fs::TFileId> record_;
};

// How the upload that set aside the previous store of `folder` stands; `who` gets its words
// ("процесс 12", or "процесс 12 компьютера \"build\"") when it is not gone, or the system's reason
// when the record cannot be read. A record that names another file than the one set aside now, or
// that is no record at all, names no one.
TAsideOwnerState AsideOwnerState(const std::string& folder, std::string& who);

// Removes the record of `folder` (only a file stands for one): the store it named is back or gone.
void RemoveOwnerRecord(const std::string& folder);

// Removes the record of `folder` when the previous store it names is not there and its upload is
// over: what a run killed between the record and its set-aside, or after its put-back, left. One
// this user cannot read stays.
void RemoveLeftOwner(const std::string& folder);

}  // namespace regfeed
