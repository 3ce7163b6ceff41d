// The set of files a table is saved in (.TAB with .DAT, .MAP, .ID and .IND, or .MIF with .MID) and
// its replacement by a new set written beside it. A save cut short at any step, by a failure or by
// a kill, leaves the old set or the new one whole once the table is next opened, saved or dropped.
//
// The new set is written beside the old one with a journal (save_journal.h), which its writer
// holds locked. When the set is whole the journal is given the list of its files and their places;
// then each file of the old set is moved aside and the new one put in its place, the header last.
// A journal that lists the whole new set completes the save; one cut short undoes it; one that
// names anything but the table's own files, or only part of them, is left alone and reported. No hard links are needed, so a
// table on FAT or exFAT saves too.
//
// Nothing is flushed to disk on the way: the save survives a kill of its process at any step, but
// not a power cut, after which the system may have kept the renames without the files' bytes.
// Flushing each file of the set, the journal and the folder made a save several times slower, and
// the register layers are saved over and over while they load.
//
// The placing of a set, the completing or undoing of one and the reading of a table take a lock
// on the table's folder (exclusive, exclusive and shared): two processes saving one table place
// their sets one after the other, and a reader finds the old set or the new one, never a mix.
//
// A folder, a link or a special file under a name of the table or of its save is someone else's:
// it is never followed or read, never taken for a file of the set, and a cut short save that
// meets one is left alone and told. A new save replaces a link at the table's name, as any
// file write does. Names are the table's own only as spelled: on a folder that tells letter cases
// apart, "Участки" and "УЧАСТКИ" are two tables.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/save_journal.h"

namespace gis {

bool IsMifPath(const std::string& path);

// Whether `file` is one of the files of the table saved at `path`: the table's name as `path`
// spells it, the extension in any letter case. A MIF/MID pair beside a TAB table of the same name
// (the source of an import, say) is another table's.
bool IsOwnFile(const std::string& path, const std::filesystem::path& file);

// What the recovery of a table's cut short saves left.
struct TRecovery {
  // What was left alone, for the user to be told: a sentence naming each stray file.
  std::vector<std::string> strays;
  // Where the table's whole set is when a complete save could not be put in place because its
  // folder may not be changed: each file by its name in the set; empty when the set is in place.
  std::vector<TPlacement> unplaced;  // fresh: the file's path, target: its name in the set
};

// Completes each save of the table at `path` that was cut short once its journal listed the new
// set, and undoes each other one, unless the process making it still holds it. Throws TGisError
// when a save that must be completed cannot be, but for a folder this process may not change,
// which is left as it is.
TRecovery RecoverTableSaves(const std::string& path);

// The headers ("<folder>/<name><ext>") of the tables of `folder` once each one's cut short saves
// are recovered (or left as they are where the folder may not be changed), in sorted order:
// those whose header is in place and those whose complete set waits to be put in place. What a
// save leaves beside a table is never one of them. A table whose save cannot be completed is
// listed, for its open to say why.
std::vector<std::string> FolderTables(const std::string& folder, const std::string& ext);

// Refuses (TGisError) to read the table at `path` when any of its files is a folder, a link or a
// special file (a pipe would keep the reader waiting for a writer for ever), naming it.
void RefuseToRead(const std::string& path);

// How a wait for the lock of a table's folder is told: when `delay` has passed without the lock,
// `tell` gets a sentence naming the table another program is saving there; the wait goes on.
struct TFolderWaitNotice {
  std::chrono::milliseconds delay{3000};
  std::function<void(const std::string&)> tell;  // none: the standard error stream
};
// The notice of every wait of the process from now on; returns the one it replaces.
TFolderWaitNotice SetFolderWaitNotice(TFolderWaitNotice notice);

// A shared (reading) or exclusive (placing) lock on the folder of the table at `path`, held while
// it lives; a wait for it is told (TFolderWaitNotice). The folder that cannot be opened (gone) is
// not locked: what follows reports it. Where the folder's file system refuses locks, a shared
// lock and an exclusive one of a folder that may not be changed go on unlocked; an exclusive one
// throws TGisError naming the folder.
class TTableFolderLock {
 public:
  TTableFolderLock(const std::string& path, bool exclusive);
  ~TTableFolderLock();
  TTableFolderLock(const TTableFolderLock&) = delete;
  TTableFolderLock& operator=(const TTableFolderLock&) = delete;

 private:
  // Whether the lock `how` of the folder now under the name `folder` is taken (or needs none);
  // false while another holds it.
  bool Take(const std::filesystem::path& folder, int how);

  int folder_ = -1;
};

// A new set of the table's files, written beside the old one and put in its place as one.
class TNewTableSet {
 public:
  // Completes or undoes the saves of the table cut short before; refuses (TGisError) a table one
  // of whose files is read-only, naming the file. A `path` matching none of the folder's tables
  // as spelled is the one table it matches in any letter case.
  explicit TNewTableSet(const std::string& path);
  // Gives the new set up unless it was put in place: the old set stays as it was.
  ~TNewTableSet();
  TNewTableSet(const TNewTableSet&) = delete;
  TNewTableSet& operator=(const TNewTableSet&) = delete;

  // The header of the new set, for the driver to write the set at.
  const std::string& Path() const { return written_; }
  // Puts the new set in place of the table's files; a step that fails puts the old set back. A
  // save whose folder was moved away, and another made under its name, before the set was placed
  // is refused (TGisError naming the table): neither folder's table changes.
  void Place();
  // What the recovery before the save left alone: a sentence naming each stray file.
  const std::vector<std::string>& Strays() const { return strays_; }

 private:
  std::string path_, group_, written_;
  std::vector<std::string> strays_;
  std::filesystem::path journal_;
  int journalFile_ = -1;
  // Put in place, or left for the next open to complete: nothing for the destructor to take away.
  bool settled_ = false;
};

}  // namespace gis
