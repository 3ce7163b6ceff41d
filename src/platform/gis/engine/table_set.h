// The set of files a table is saved in (.TAB with .DAT, .MAP, .ID and .IND, or .MIF with .MID) and
// its replacement by a new set written beside it. A save cut short at any step, by a failure or by
// a kill, leaves the old set or the new one whole once the table is next opened, saved or dropped.
//
// The new set is written as "~<table>.<16 hex digits>.<ext>" together with a journal
// "~<table>.<hex>.save", which its writer holds locked. When the set is whole the journal is given
// the list of its files and their places; then each file of the old set is moved aside (to
// "~<table>.<hex>.old.<ext>") and the new one put in its place, the header last. A journal that
// lists the files completes the save; any other undoes it. No hard links are needed, so a table
// on FAT or exFAT saves too.
#pragma once

#include <filesystem>
#include <string>

namespace gis {

bool IsMifPath(const std::string& path);

// Whether `file` is one of the files of the table saved at `path`, whatever the letter case of
// its name. A MIF/MID pair beside a TAB table of the same name (the source of an import, say) is
// another table's.
bool IsOwnFile(const std::string& path, const std::filesystem::path& file);

// Completes each save of the table at `path` that was cut short once its journal listed the new
// set, and undoes each other one, unless the process making it still holds it. Throws TGisError
// when a save that must be completed cannot be.
void RecoverTableSaves(const std::string& path);

// A new set of the table's files, written beside the old one and put in its place as one.
class TNewTableSet {
 public:
  // Completes or undoes the saves of the table cut short before; refuses (TGisError) a table one
  // of whose files is read-only, naming the file.
  explicit TNewTableSet(const std::string& path);
  // Gives the new set up unless it was put in place: the old set stays as it was.
  ~TNewTableSet();
  TNewTableSet(const TNewTableSet&) = delete;
  TNewTableSet& operator=(const TNewTableSet&) = delete;

  // The header of the new set, for the driver to write the set at.
  const std::string& Path() const { return written_; }
  // Puts the new set in place of the table's files; a step that fails puts the old set back.
  void Place();

 private:
  std::string path_, written_;
  std::filesystem::path journal_;
  int journalFile_ = -1;
  // Put in place, or left for the next open to complete: nothing for the destructor to take away.
  bool settled_ = false;
};

}  // namespace gis
