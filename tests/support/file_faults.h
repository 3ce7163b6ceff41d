// Faults of the file system put into this test program, as a full or vanished disk, a file system
// without hard links or a process killed part way through a save meets them. The program's own
// `rename`, `unlink`, `remove`, `link` and `linkat` stand before the C library's and the program
// exports them, so the calls of the shared libraries (the standard library's file system, GDAL)
// come through them too; so do its `readdir` and `closedir`, for the order folders are listed in,
// and its `flock` and `fcntl`, for locks refused. Its `open` stands before the C library's for the
// program's own code only; its `write`, `writev`, `sendfile`, `pwrite`, `fallocate` and `fwrite`
// stand before the C library's for the shared libraries as well, as the standard library copies a
// file with them, the store engine grows its file and writes its pages, and GDAL a table's files.
#pragma once

#include <functional>
#include <string>

namespace zdtest {

// While it lives, the `nth` rename from now on (1 the next; `rename` and `renameat2` alike) fails
// with EIO; every other one is done. Renames() counts those asked for since it was made.
class TFailingRename {
 public:
  explicit TFailingRename(int nth);
  ~TFailingRename();
  TFailingRename(const TFailingRename&) = delete;
  TFailingRename& operator=(const TFailingRename&) = delete;

  int Renames() const;
  // Whether the failing rename was asked for.
  bool Failed() const { return Renames() >= nth_; }

 private:
  int nth_;
};

// While it lives, each removal (unlink, remove) of an entry named `name` (the last part of the
// path) fails with EIO, as a share where another program keeps the file open refuses it; every
// other one is done.
class TFailingRemove {
 public:
  explicit TFailingRemove(std::string name);
  ~TFailingRemove();
  TFailingRemove(const TFailingRemove&) = delete;
  TFailingRemove& operator=(const TFailingRemove&) = delete;

  // Whether a removal of that name was asked for.
  bool Failed() const;
};

// While it lives, no hard link can be made, as on FAT and exFAT: link and linkat fail with EPERM.
class TNoHardLinks {
 public:
  TNoHardLinks();
  ~TNoHardLinks();
  TNoHardLinks(const TNoHardLinks&) = delete;
  TNoHardLinks& operator=(const TNoHardLinks&) = delete;
};

// While it lives, a rename that must not replace a taken name (renameat2 with RENAME_NOREPLACE)
// fails with EINVAL, as on a file system that has no such rename; a plain rename is done.
class TNoRenameWithoutReplace {
 public:
  TNoRenameWithoutReplace();
  ~TNoRenameWithoutReplace();
  TNoRenameWithoutReplace(const TNoRenameWithoutReplace&) = delete;
  TNoRenameWithoutReplace& operator=(const TNoRenameWithoutReplace&) = delete;
};

// While it lives, locks are refused with ENOLCK, as on a network share or a file system that has
// none: `flock` and fcntl's record locks of folders only (`foldersOnly`), or of every file.
// Letting a lock go still works.
class TRefusedLocks {
 public:
  explicit TRefusedLocks(bool foldersOnly);
  ~TRefusedLocks();
  TRefusedLocks(const TRefusedLocks&) = delete;
  TRefusedLocks& operator=(const TRefusedLocks&) = delete;
};

// While it lives, every folder is listed in the order of its entries' names (`reversed`: the last
// first) rather than the order the file system keeps, which may change from run to run with the
// names: code that acts on entries in the order it finds them meets each order in a test.
class TListingOrder {
 public:
  explicit TListingOrder(bool reversed);
  ~TListingOrder();
  TListingOrder(const TListingOrder&) = delete;
  TListingOrder& operator=(const TListingOrder&) = delete;
};

// The `nth` change of a folder's entries from now on (a rename, unlink, remove or link; 1 the
// next) kills the process with SIGKILL before it is made, as a user's kill or a power cut stops a
// program between two steps. For a child process made for the purpose: nothing of it runs after.
void KillAtFileStep(int nth);

// The first change of a folder's entries from now on that gives an entry the name `name` (the last
// part of the path: a rename or a link to it) first stops the process with SIGSTOP, as its user's
// Ctrl+Z: for a child process made for the purpose, which a SIGCONT lets make the change.
void StopAtFileStepTo(const std::string& name);

// Each change of a folder's entries from now on waits `microseconds` first, as on a slow network
// share, so that what another process does meets a save part way through.
void SlowFileSteps(int microseconds);

// While it lives, each open of a file named `name` (the last part of the path) by the program's own
// code, and each link made under that name, first calls `onOpen`: what it returns, when not 0, is
// the error the open fails with, as another user's file or a broken disk makes it fail.
class TOpenWatch {
 public:
  TOpenWatch(std::string name, std::function<int()> onOpen);
  ~TOpenWatch();
  TOpenWatch(const TOpenWatch&) = delete;
  TOpenWatch& operator=(const TOpenWatch&) = delete;
};

// How a disk without room answers the write that finds none.
enum class TNoRoom {
  NoSpace,    // it fails with ENOSPC
  Quota,      // it fails with EDQUOT: the user's quota is used up
  // It writes nothing and sets no errno, as some file systems say a full disk. For code that
  // writes with `write` itself: the standard library's streams would try again for ever.
  ShortWrite,
  ShortCopy,  // a copy in the kernel (sendfile) writes nothing and sets no errno; a write fails with ENOSPC
};

// While it lives, the writes into the files of `folder` stop once they grew them by `bytes` bytes, as
// a disk that fills up, or a power cut, meets a copy part way through (bytes written over a file's
// own always go in): the write that would go past
// them writes up to them and the next one fails as `how` says, or (`killed`) the process is killed
// with SIGKILL there, for a child process made for the purpose. With a `prefix`, only the files
// whose names begin with it count, as a disk that had room for the files written before them.
class TFailingWrite {
 public:
  TFailingWrite(const std::string& folder, size_t bytes, bool killed = false, const std::string& prefix = "");
  TFailingWrite(const std::string& folder, size_t bytes, TNoRoom how, const std::string& prefix = "");
  ~TFailingWrite();
  TFailingWrite(const TFailingWrite&) = delete;
  TFailingWrite& operator=(const TFailingWrite&) = delete;

  // Whether a write was stopped.
  bool Failed() const;
};

}  // namespace zdtest
