#include "engine/table_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "engine/errors.h"
#include "platform/fs/file_handle.h"
#include "platform/fs/lock_wait.h"
#include "platform/fs/paths.h"
#include "platform/text/unicode.h"

namespace gis {

namespace stdfs = std::filesystem;
namespace text = zemdesk::text;

namespace {

stdfs::path FolderOf(const stdfs::path& p) { return p.has_parent_path() ? p.parent_path() : "."; }

// A file, not a link, a folder or anything else a name may stand for.
bool IsPlainFile(const stdfs::path& p) {
  std::error_code ec;
  return stdfs::symlink_status(p, ec).type() == stdfs::file_type::regular;
}

// "a folder", "a link", ...: what stands under a name instead of a file.
std::string KindOfEntry(const stdfs::path& entry) {
  std::error_code ec;
  switch (stdfs::symlink_status(entry, ec).type()) {
    case stdfs::file_type::directory: return "a folder";
    case stdfs::file_type::symlink: return "a link";
    case stdfs::file_type::fifo: return "a pipe";
    case stdfs::file_type::socket: return "a socket";
    case stdfs::file_type::block:
    case stdfs::file_type::character: return "a device";
    default: return "no plain file";
  }
}

// Anything but a folder: what a save may remove of its own, a link at its name included (the link,
// never what it leads to).
bool IsRemovable(const stdfs::path& p) {
  std::error_code ec;
  const stdfs::file_type type = stdfs::symlink_status(p, ec).type();
  return !ec && type != stdfs::file_type::directory && type != stdfs::file_type::not_found;
}

// The first of `entries` that is there and is not a plain file.
std::optional<stdfs::path> FirstOtherEntry(const std::vector<stdfs::path>& entries) {
  for (const stdfs::path& entry : entries) {
    std::error_code ec;
    const stdfs::file_type type = stdfs::symlink_status(entry, ec).type();
    if (type != stdfs::file_type::regular && type != stdfs::file_type::not_found) return entry;
  }
  return std::nullopt;
}

// The entries of `folder` that are files of the table at `header`.
std::vector<stdfs::path> OwnEntries(const stdfs::path& folder, const std::string& header) {
  std::vector<stdfs::path> own;
  std::error_code ec;
  for (const auto& entry : stdfs::directory_iterator(folder, ec)) {
    if (IsOwnFile(header, entry.path())) own.push_back(entry.path());
  }
  return own;
}

// The name of the table `stem` as `folder` spells it: as given when a file of the table or of one
// of its saves has that name; else the one other spelling in any letter case that such a file
// has, when there is exactly one; else as given.
std::string OwnStem(const stdfs::path& folder, const std::string& stem) {
  std::set<std::string> others;
  std::error_code ec;
  for (const auto& entry : stdfs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    const auto save = ParseSaveName(name);
    const bool tableFile = IsTableFileExtension(entry.path().extension().string());
    if (!save && !tableFile) continue;
    const std::string candidate = save ? save->stem : entry.path().stem().string();
    if (candidate == stem) return stem;
    if (text::SameText(candidate, stem)) others.insert(candidate);
  }
  return others.size() == 1 ? *others.begin() : stem;
}

// `path` with the table's name as its folder spells it (OwnStem).
std::string OwnHeader(const std::string& path) {
  const stdfs::path p(path);
  return (FolderOf(p) / (OwnStem(FolderOf(p), p.stem().string()) + p.extension().string())).string();
}

// The groups ("~<stem>.<hex>.") of the saves of table `stem` that left files in `folder`.
std::set<std::string> SaveGroups(const stdfs::path& folder, const std::string& stem) {
  std::set<std::string> groups;
  std::error_code ec;
  for (const auto& entry : stdfs::directory_iterator(folder, ec)) {
    const auto name = ParseSaveName(entry.path().filename().string());
    if (name && name->stem == stem) groups.insert(name->group);
  }
  return groups;
}

// The files of a save's group in `folder`, its journal apart.
std::vector<stdfs::path> GroupFiles(const stdfs::path& folder, const std::string& group) {
  std::vector<stdfs::path> files;
  std::error_code ec;
  for (const auto& entry : stdfs::directory_iterator(folder, ec)) {
    const auto name = ParseSaveName(entry.path().filename().string());
    if (name && name->group == group && name->kind != TSaveFile::Journal) files.push_back(entry.path());
  }
  return files;
}

void RemoveGroupFiles(const stdfs::path& folder, const std::string& group) {
  std::error_code ec;
  for (const stdfs::path& file : GroupFiles(folder, group)) {
    if (IsPlainFile(file)) stdfs::remove(file, ec);
  }
}

// Where the file of the old set goes while the new one takes its place.
stdfs::path AsidePath(const stdfs::path& folder, const std::string& group, const std::string& target) {
  return folder / AsideName(group, stdfs::path(target).extension().string());
}

// Files of the old set that the new set has not (an index, the map file of a table that lost its
// objects) would be read with it: they go. `placements` name the table's own files, the header
// last.
void RemoveStaleFiles(const stdfs::path& folder, const std::vector<TPlacement>& placements) {
  std::error_code ec;
  for (const stdfs::path& file : OwnEntries(folder, (folder / placements.back().target).string())) {
    const std::string name = file.filename().string();
    const bool placed = std::any_of(placements.begin(), placements.end(), [&](const TPlacement& p) { return p.target == name; });
    if (!placed && IsRemovable(file)) stdfs::remove(file, ec);
  }
}

// A new file keeps the permissions of the file it replaces, when that is a file: a save never
// widens (or narrows) the access the user gave a table.
void KeepAccess(const stdfs::path& fresh, const stdfs::path& replaced) {
  const stdfs::file_status old = stdfs::symlink_status(replaced);
  if (stdfs::is_regular_file(old)) stdfs::permissions(fresh, old.permissions());
}

// The rest of a save whose journal lists its new set: each file not yet in place is put there,
// with the access of the file it replaces (still in place, or moved aside), and what was moved
// aside and what the new set has not go.
void CompleteSave(const stdfs::path& folder, const std::string& group, const std::vector<TPlacement>& placements) {
  for (const TPlacement& p : placements) {
    const stdfs::path fresh = folder / p.fresh, target = folder / p.target;
    if (!IsPlainFile(fresh)) continue;
    KeepAccess(fresh, stdfs::exists(stdfs::symlink_status(target)) ? target : AsidePath(folder, group, p.target));
    stdfs::rename(fresh, target);
  }
  RemoveGroupFiles(folder, group);
  RemoveStaleFiles(folder, placements);
}

// A save cut short before its new set was whole: the new files go. A file of the old set that an
// earlier version of this save had kept aside under a second name goes back to its place.
void UndoSave(const stdfs::path& folder, const std::string& group) {
  std::error_code ec;
  for (const stdfs::path& file : GroupFiles(folder, group)) {
    if (!IsPlainFile(file)) continue;
    const TSaveName name = *ParseSaveName(file.filename().string());
    if (name.kind == TSaveFile::Aside) {
      stdfs::rename(file, folder / (name.stem + name.ext), ec);
    } else {
      stdfs::remove(file, ec);
    }
  }
}

// The bytes of an open journal; nothing when it is not a small regular file (a pipe, a device, a
// folder, a huge file): such a journal is not read.
std::optional<std::string> ReadJournalBytes(int file) {
  struct stat st {};
  if (::fstat(file, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > static_cast<off_t>(kMaxJournalBytes)) return std::nullopt;
  std::string bytes(kMaxJournalBytes + 1, '\0');
  size_t size = 0;
  for (ssize_t got; size < bytes.size() && (got = ::pread(file, bytes.data() + size, bytes.size() - size, static_cast<off_t>(size))) > 0;) {
    size += static_cast<size_t>(got);
  }
  if (size > kMaxJournalBytes) return std::nullopt;
  bytes.resize(size);
  return bytes;
}

// A journal the recovery does not follow; without it the next open would undo the save.
void TellStray(TRecovery& out, const stdfs::path& file, const std::string& header) {
  out.strays.push_back("File " + file.string() + " is not a save journal of table " + header +
                       ": it was left alone; once it is removed, the next open of the table undoes that save.");
}

void TellOtherEntry(TRecovery& out, const stdfs::path& journal, const stdfs::path& entry, const std::string& header) {
  out.strays.push_back("Save " + journal.string() + " of table " + header + " was left alone: " + entry.string() + " is " +
                       KindOfEntry(entry) + ", not a file; once it is moved away, the next open of the table completes or undoes that save.");
}

// Where each file of a complete new set is while the save waits to be put in place.
std::vector<TPlacement> UnplacedSet(const stdfs::path& folder, const std::vector<TPlacement>& placements) {
  std::vector<TPlacement> set;
  for (const TPlacement& p : placements) {
    const stdfs::path at = IsPlainFile(folder / p.fresh) ? folder / p.fresh : folder / p.target;
    set.push_back({at.string(), p.target});
  }
  return set;
}

// Completes or undoes save `group` of the table at `header`, the table's name spelled as in its
// folder.
void RecoverSave(const stdfs::path& folder, const std::string& group, const std::string& header, TRecovery& out) {
  const stdfs::path journalPath = folder / JournalName(group);
  // No link is followed and no writer of a pipe waited for.
  const zemdesk::fs::TFileHandle file(::open(journalPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0 && errno != ENOENT) return TellStray(out, journalPath, header);
  TJournal journal;
  if (file.Get() >= 0) {
    const auto bytes = ReadJournalBytes(file.Get());
    if (!bytes) return TellStray(out, journalPath, header);
    // One its writer still holds is a save at work.
    if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) return;
    journal = ParseJournal(*bytes, group);
  }
  if (journal.state == TJournal::TState::Foreign) return TellStray(out, journalPath, header);
  // Every name the recovery would act on holds a file or nothing.
  std::vector<stdfs::path> entries = GroupFiles(folder, group);
  for (stdfs::path& own : OwnEntries(folder, header)) entries.push_back(std::move(own));
  if (const auto other = FirstOtherEntry(entries)) return TellOtherEntry(out, journalPath, *other, header);
  const bool complete = journal.state == TJournal::TState::Complete;
  // A cut short save in a folder that may not be changed is left as it is.
  if (zemdesk::fs::IsReadOnlyFolder(folder.string())) {
    if (complete) out.unplaced = UnplacedSet(folder, journal.placements);
    return;
  }
  if (complete) {
    try {
      CompleteSave(folder, group, journal.placements);
    } catch (const stdfs::filesystem_error& e) {
      throw TGisError("Cannot complete the interrupted save of table " + header + ": " + e.code().message());
    }
  } else {
    UndoSave(folder, group);
  }
  std::error_code ec;
  if (file.Get() >= 0) stdfs::remove(journalPath, ec);
}

std::mutex noticeMutex;

TFolderWaitNotice& WaitNotice() {
  static TFolderWaitNotice notice;
  return notice;
}

// The tables of `folder` that another program is saving: those whose journal its writer holds.
std::set<std::string> TablesBeingSaved(const stdfs::path& folder) {
  std::set<std::string> tables;
  std::error_code ec;
  for (const auto& entry : stdfs::directory_iterator(folder, ec)) {
    const auto name = ParseSaveName(entry.path().filename().string());
    if (!name || name->kind != TSaveFile::Journal) continue;
    const zemdesk::fs::TFileHandle journal(::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (journal.Get() < 0 || ::fstat(journal.Get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::flock(journal.Get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) tables.insert((folder / name->stem).string());
  }
  return tables;
}

std::string WaitSentence(const stdfs::path& folder) {
  const std::set<std::string> tables = TablesBeingSaved(folder);
  if (tables.empty()) return "Another program is changing the tables of folder " + folder.string() + ": waiting for it to finish.";
  std::string names;
  for (const std::string& table : tables) names += (names.empty() ? "" : ", ") + table;
  return "Another program is saving table " + names + ": waiting for the save to end.";
}

// 0 when the lock `how` of `folder` is taken now; EWOULDBLOCK while another holds it; else why
// it cannot be.
int LockFolder(int folder, int how) {
  while (::flock(folder, how | LOCK_NB) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

std::string RefusedLocks(const stdfs::path& folder, int error) {
  return "Cannot change the tables of folder " + folder.string() + ": its file system refuses file locks (" + std::strerror(error) +
         "), and another program could change them at the same time.";
}

int OpenFolder(const stdfs::path& folder) { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

// The folder the file open as `file` lies in now, wherever it was moved since it was opened;
// empty when that cannot be told.
stdfs::path FolderOfOpenFile(int file) {
  std::error_code ec;
  const stdfs::path path = stdfs::read_symlink("/proc/self/fd/" + std::to_string(file), ec);
  return ec || !path.is_absolute() ? stdfs::path() : path.parent_path();
}

}  // namespace

bool IsMifPath(const std::string& path) { return text::UpperCase(stdfs::path(path).extension().string()) == ".MIF"; }

bool IsOwnFile(const std::string& path, const stdfs::path& file) {
  if (file.stem() != stdfs::path(path).stem()) return false;
  const std::vector<std::string>& own = TableFileExtensions(IsMifPath(path));
  return std::find(own.begin(), own.end(), text::UpperCase(file.extension().string())) != own.end();
}

TRecovery RecoverTableSaves(const std::string& path) {
  const stdfs::path folder = FolderOf(path);
  TRecovery out;
  const std::string header = OwnHeader(path);
  const std::set<std::string> groups = SaveGroups(folder, stdfs::path(header).stem().string());
  if (groups.empty()) return out;
  const TTableFolderLock lock(header, true);
  for (const std::string& group : groups) RecoverSave(folder, group, header, out);
  return out;
}

std::vector<std::string> FolderTables(const std::string& folder, const std::string& ext) {
  std::set<std::string> stems, headers, unsettled;
  for (const auto& entry : stdfs::directory_iterator(folder)) {
    if (const auto save = ParseSaveName(entry.path().filename().string())) stems.insert(save->stem);
  }
  for (const std::string& stem : stems) {
    const std::string header = (stdfs::path(folder) / (stem + ext)).string();
    try {
      for (const TPlacement& p : RecoverTableSaves(header).unplaced) {
        if (text::SameText(stdfs::path(p.target).extension().string(), ext)) headers.insert(header);
      }
    } catch (const TGisError&) {
      // A save that cannot be completed stops its own table only: the table is listed, for its
      // open to say why, and so are the others.
      unsettled.insert(header);
    }
  }
  for (const auto& entry : stdfs::directory_iterator(folder)) {
    const bool leftover = ParseSaveName(entry.path().filename().string()).has_value();
    if (!leftover && text::SameText(entry.path().extension().string(), ext)) headers.insert(entry.path().string());
  }
  for (const std::string& header : unsettled) {
    if (std::none_of(headers.begin(), headers.end(), [&](const std::string& h) { return text::SameText(h, header); })) headers.insert(header);
  }
  return {headers.begin(), headers.end()};
}

void RefuseToRead(const std::string& path) {
  if (const auto other = FirstOtherEntry(OwnEntries(FolderOf(path), path))) {
    throw TGisError("Cannot open table " + path + ": " + other->string() + " is " + KindOfEntry(*other) + ", not a file.");
  }
}

TFolderWaitNotice SetFolderWaitNotice(TFolderWaitNotice notice) {
  const std::lock_guard<std::mutex> lock(noticeMutex);
  std::swap(WaitNotice(), notice);
  return notice;
}

TTableFolderLock::TTableFolderLock(const std::string& path, bool exclusive) : folder_(OpenFolder(FolderOf(path))) {
  const int how = exclusive ? LOCK_EX : LOCK_SH;
  if (Take(FolderOf(path), how)) return;
  // A save stopped part way (a process stopped by its user) holds the lock for as long as it is
  // stopped: the wait is told once it has gone on for a while.
  TFolderWaitNotice notice;
  {
    const std::lock_guard<std::mutex> lock(noticeMutex);
    notice = WaitNotice();
  }
  zemdesk::fs::TLockWait wait;
  wait.tellAfter = notice.delay;
  wait.tell = notice.tell;
  zemdesk::fs::WaitForLock([this, &path, how] { return Take(FolderOf(path), how); }, [&path] { return WaitSentence(FolderOf(path)); },
                           wait);
}

bool TTableFolderLock::Take(const stdfs::path& folder, int how) {
  for (; folder_ >= 0; folder_ = OpenFolder(folder)) {
    const int error = LockFolder(folder_, how);
    if (error == EWOULDBLOCK) return false;
    if (error == 0 && zemdesk::fs::NameLeadsTo(folder.string(), folder_)) return true;
    if (error != 0) {
      // Where locks are refused, a read goes on, as does what cannot change the folder; a change
      // never goes on beside another program's.
      if (how == LOCK_EX && !zemdesk::fs::IsReadOnlyFolder(folder.string())) throw TGisError(RefusedLocks(folder, error));
      return true;
    }
    // The folder was moved away and another stands under its name: that one is locked instead.
    ::close(folder_);
  }
  return true;
}

TTableFolderLock::~TTableFolderLock() {
  if (folder_ >= 0) ::close(folder_);
}

TNewTableSet::TNewTableSet(const std::string& path) : strays_(RecoverTableSaves(path).strays) {
  path_ = OwnHeader(path);
  const stdfs::path folder = FolderOf(path_);
  for (const stdfs::path& own : OwnEntries(folder, path_)) {
    if (zemdesk::fs::IsReadOnlyFile(own.string())) {
      throw TGisError("Cannot write to table " + path_ + ": file " + own.string() + " is read-only.");
    }
  }
  group_ = NewSaveGroup(stdfs::path(path_).stem().string());
  written_ = (folder / FreshName(group_, stdfs::path(path_).extension().string())).string();
  journal_ = folder / JournalName(group_);
  // A recovery sees the journal only once its writer holds it.
  const TTableFolderLock lock(path_, false);
  journalFile_ = ::open(journal_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (journalFile_ < 0 || ::flock(journalFile_, LOCK_EX) != 0 || !zemdesk::fs::NameLeadsTo(journal_.string(), journalFile_)) {
    const int error = errno;
    // A refused save leaves nothing behind: the journal goes, when it is still the one it made.
    std::error_code ec;
    if (journalFile_ >= 0 && zemdesk::fs::NameLeadsTo(journal_.string(), journalFile_)) stdfs::remove(journal_, ec);
    if (journalFile_ >= 0) ::close(journalFile_);
    journalFile_ = -1;
    journal_.clear();
    throw TGisError(error == ENOLCK ? RefusedLocks(folder, error) : "Cannot write to table " + path_ + ": " + std::strerror(error));
  }
}

TNewTableSet::~TNewTableSet() {
  if (!settled_ && !journal_.empty()) {
    // The journal goes first: without it what is left of the new set is only ever taken away. A
    // folder moved away during the save took the journal and what was written before with it:
    // that goes there, and what was written after goes from the folder now under the name.
    std::error_code ec;
    const stdfs::path folder = FolderOf(path_), moved = FolderOfOpenFile(journalFile_);
    stdfs::remove(moved.empty() ? journal_ : moved / journal_.filename(), ec);
    UndoSave(folder, group_);
    if (!moved.empty() && !stdfs::equivalent(moved, folder, ec)) UndoSave(moved, group_);
  }
  if (journalFile_ >= 0) ::close(journalFile_);
}

void TNewTableSet::Place() {
  const stdfs::path folder = FolderOf(path_);
  const TTableFolderLock lock(path_, true);
  // The new set was written in the folder of the journal: when another folder stands under the
  // name now (the first was moved away while the save waited), that one is someone else's.
  if (!zemdesk::fs::NameLeadsTo(journal_.string(), journalFile_)) {
    throw TGisError("Cannot write to table " + path_ + ": its folder was moved away during the save; the table was not saved.");
  }
  std::vector<TPlacement> placements;
  for (const auto& entry : stdfs::directory_iterator(folder)) {
    if (!IsOwnFile(written_, entry.path())) continue;
    placements.push_back({entry.path().filename().string(), stdfs::path(path_).stem().string() + entry.path().extension().string()});
  }
  // The header last: until it is in place, a reader that knows nothing of the journal still
  // finds the old header.
  std::stable_partition(placements.begin(), placements.end(),
                        [](const TPlacement& p) { return !IsHeaderExtension(stdfs::path(p.target).extension().string()); });
  const std::string journal = JournalText(placements);
  if (::pwrite(journalFile_, journal.data(), journal.size(), 0) != static_cast<ssize_t>(journal.size())) {
    throw TGisError("Cannot write to table " + path_ + ": " + std::strerror(errno));
  }
  // Each file of the old set is moved aside, then the new one put in its place; on a failure the
  // steps are taken back in reverse, each leaving a state the journal still completes.
  std::vector<bool> aside(placements.size(), false);
  size_t placed = 0;
  try {
    for (; placed < placements.size(); ++placed) {
      const stdfs::path fresh = folder / placements[placed].fresh, target = folder / placements[placed].target;
      if (stdfs::exists(stdfs::symlink_status(target))) {
        KeepAccess(fresh, target);
        stdfs::rename(target, AsidePath(folder, group_, placements[placed].target));
        aside[placed] = true;
      }
      stdfs::rename(fresh, target);
    }
  } catch (...) {
    std::error_code ec;
    for (size_t i = std::min(placed, placements.size() - 1) + 1; i-- > 0 && !ec;) {
      const stdfs::path target = folder / placements[i].target;
      if (i < placed) stdfs::rename(target, folder / placements[i].fresh, ec);
      if (aside[i] && !ec) stdfs::rename(AsidePath(folder, group_, placements[i].target), target, ec);
    }
    // A step that could not be taken back leaves the journal to complete the save later.
    if (ec) settled_ = true;
    throw;
  }
  // The journal goes last, and only once nothing of the old set is left aside: a file left there
  // without it would be taken for one to put back.
  bool asideGone = true;
  for (const TPlacement& p : placements) {
    std::error_code ec;
    stdfs::remove(AsidePath(folder, group_, p.target), ec);
    asideGone = asideGone && !ec;
  }
  RemoveStaleFiles(folder, placements);
  std::error_code ec;
  if (asideGone) stdfs::remove(journal_, ec);
  settled_ = true;
}

}  // namespace gis
