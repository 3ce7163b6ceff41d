// The names a TAB save writes beside its table and the journal that tells how its new set goes
// in place. A project folder comes from someone else: a journal found in it is taken only for
// the names the reader derives itself from the journal's own name, never for a path to act on.
// Every name of a save is built and taken apart here alone.
//
// A save of table "<stem>" writes its files as "~<stem>.<16 hex digits, in small letters>.<ext>", moves the old
// ones aside as "~<stem>.<hex>.old.<ext>" and keeps its journal as "~<stem>.<hex>.save": the
// format line, then for each file of the new set its name and the name of the table's file it
// replaces (one line each, the header last), then "end". The previous version wrote the same
// journal without its format line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gis {

// A journal is a few short names: anything larger is not one.
constexpr size_t kMaxJournalBytes = 16 * 1024;

// What a file a save leaves is to that save.
enum class TSaveFile {
  Journal,  // "~<stem>.<hex>.save"
  Fresh,    // a file of the new set, "~<stem>.<hex>.<ext>"
  Aside,    // a file of the old set moved aside, "~<stem>.<hex>.old.<ext>"
};

// A file name a save leaves, taken apart.
struct TSaveName {
  std::string stem;   // the table's name
  std::string group;  // "~<stem>.<hex>.", which every file of that save begins with
  TSaveFile kind = TSaveFile::Journal;
  std::string ext;  // of a table's file (".DAT", in the letter case of the name); empty for the journal
};

// The parts of `name` when it is a file a save leaves, else nothing. The table's name may hold
// dots and hex digits itself: the parts are taken from the end, so that the files of a save of
// "t.0123456789abcdef" are never taken for those of "t".
std::optional<TSaveName> ParseSaveName(const std::string& name);

// "~<stem>.<hex>." of a new save of table `stem`.
std::string NewSaveGroup(const std::string& stem);

// The names of the files of save `group`: its journal, the new set's file with extension `ext`
// (".DAT") and the old set's file moved aside while the new one takes its place.
std::string JournalName(const std::string& group);
std::string FreshName(const std::string& group, const std::string& ext);
std::string AsideName(const std::string& group, const std::string& ext);

// The extensions of a TAB table's files (".TAB", ".DAT", ".MAP", ".ID", ".IND") or of a MIF
// table's (".MIF", ".MID"), in upper case.
const std::vector<std::string>& TableFileExtensions(bool mif);
// Whether `ext` (".DAT") is the extension of a file of a TAB or MIF table, in any letter case.
bool IsTableFileExtension(const std::string& ext);
// Whether `ext` is that of a table's header, ".TAB" or ".MIF", in any letter case.
bool IsHeaderExtension(const std::string& ext);

// A file of a new set and the name of the table's file it replaces, both plain names in the
// table's folder.
struct TPlacement {
  std::string fresh, target;
};

std::string JournalText(const std::vector<TPlacement>& placements);

struct TJournal {
  enum class TState {
    Cut,       // the save was cut short before its new set was whole: it is undone
    Complete,  // the placements of a whole new set: the save is completed
    Foreign,   // not a journal this program writes for that save: it is left alone
  };
  TState state = TState::Cut;
  std::vector<TPlacement> placements;  // when Complete: each of the table's own files, the header last
};

// What the bytes of the journal of save `group` say, in this version's format or the previous
// one's. Complete only when each placement puts `group` + ext in place of "<stem>" + ext, for the
// files of one whole table (.TAB with .DAT, .MAP and .ID, its index or not; or .MIF with .MID)
// with its header last, no file twice.
TJournal ParseJournal(std::string_view bytes, const std::string& group);

}  // namespace gis
