#include "engine/table_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "engine/errors.h"
#include "platform/fs/paths.h"
#include "platform/text/unicode.h"

namespace gis {

namespace stdfs = std::filesystem;
namespace text = zemdesk::text;

namespace {

constexpr size_t kHexDigits = 16;
constexpr const char* kJournalEnd = "end\n";

stdfs::path FolderOf(const stdfs::path& p) { return p.has_parent_path() ? p.parent_path() : "."; }

bool IsHeaderFile(const stdfs::path& file) {
  const std::string e = text::UpperCase(file.extension().string());
  return e == ".TAB" || e == ".MIF";
}

// "~<stem>.<hex>." when `name` is a file of a new set of the table named `stem` (in any letter
// case); empty for any other file.
std::string GroupOf(const std::string& name, const std::string& stem) {
  if (name.empty() || name[0] != '~') return {};
  const std::string upperStem = text::UpperCase(stem);
  for (size_t dot = name.find('.', 1); dot != std::string::npos; dot = name.find('.', dot + 1)) {
    const size_t end = dot + 1 + kHexDigits;
    if (end >= name.size() || name[end] != '.') continue;
    if (!std::all_of(name.begin() + static_cast<long>(dot) + 1, name.begin() + static_cast<long>(end),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) {
      continue;
    }
    if (text::UpperCase(name.substr(1, dot - 1)) == upperStem) return name.substr(0, end + 1);
  }
  return {};
}

// Where the file of the old set goes while the new one takes its place: "~<stem>.<hex>.old.DAT".
std::string AsideName(const std::string& group, const std::string& target) {
  return group + "old" + stdfs::path(target).extension().string();
}

// A file of a new set and the name of the table's file it replaces, both in the table's folder.
struct TPlacement {
  std::string fresh, target;
};

std::string JournalText(const std::vector<TPlacement>& placements) {
  std::string out;
  for (const TPlacement& p : placements) out += p.fresh + "\n" + p.target + "\n";
  return out + kJournalEnd;
}

// The placements a journal lists; nothing when it does not end with its closing line (the save
// was cut short before its new set was whole).
std::optional<std::vector<TPlacement>> ReadJournal(int file) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t got; (got = ::pread(file, buffer, sizeof buffer, static_cast<off_t>(bytes.size()))) > 0;) bytes.append(buffer, static_cast<size_t>(got));
  if (!bytes.ends_with(kJournalEnd)) return std::nullopt;
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = bytes.find('\n', at)) != std::string::npos; at = end + 1) lines.push_back(bytes.substr(at, end - at));
  lines.pop_back();
  if (lines.empty() || lines.size() % 2 != 0) return std::nullopt;
  std::vector<TPlacement> placements;
  for (size_t i = 0; i < lines.size(); i += 2) placements.push_back({lines[i], lines[i + 1]});
  return placements;
}

// The files of a new set's group in `folder`, its journal apart.
std::vector<stdfs::path> GroupFiles(const stdfs::path& folder, const std::string& group) {
  std::vector<stdfs::path> files;
  std::error_code ec;
  for (const auto& entry : stdfs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(group) && name != group + "save") files.push_back(entry.path());
  }
  return files;
}

// Files of the old set that the new set has not (an index, the map file of a table that lost its
// objects) would be read with it: they go.
void RemoveStaleFiles(const stdfs::path& folder, const std::vector<TPlacement>& placements) {
  const std::string header = (folder / placements.back().target).string();
  std::error_code ec;
  for (const auto& entry : stdfs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    const bool placed = std::any_of(placements.begin(), placements.end(), [&](const TPlacement& p) { return p.target == name; });
    if (!placed && IsOwnFile(header, entry.path())) stdfs::remove(entry.path(), ec);
  }
}

// The rest of a save whose journal lists its new set: each file not yet in place is put there,
// what was moved aside and what the new set has not go.
void CompleteSave(const stdfs::path& folder, const std::string& group, const std::vector<TPlacement>& placements) {
  for (const TPlacement& p : placements) {
    if (stdfs::exists(stdfs::symlink_status(folder / p.fresh))) stdfs::rename(folder / p.fresh, folder / p.target);
  }
  std::error_code ec;
  for (const stdfs::path& file : GroupFiles(folder, group)) stdfs::remove(file, ec);
  RemoveStaleFiles(folder, placements);
}

// A save cut short before its new set was whole: the new files go. A file of the old set that an
// earlier version of this save had kept aside under a second name goes back to its place.
void UndoSave(const stdfs::path& folder, const std::string& group, const std::string& stem) {
  std::error_code ec;
  for (const stdfs::path& file : GroupFiles(folder, group)) {
    const std::string name = file.filename().string();
    if (name.starts_with(group + "old.")) {
      stdfs::rename(file, folder / (stem + name.substr(group.size() + 3)), ec);
    } else {
      stdfs::remove(file, ec);
    }
  }
}

class TFileHandle {
 public:
  explicit TFileHandle(int fd) : fd_(fd) {}
  ~TFileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

void RecoverSave(const stdfs::path& folder, const std::string& group, const std::string& stem, const std::string& path) {
  const stdfs::path journal = folder / (group + "save");
  const TFileHandle file(::open(journal.c_str(), O_RDONLY | O_CLOEXEC));
  // A journal that cannot be read cannot tell what to do; one its writer still holds is a save at
  // work.
  if (file.Get() < 0 && errno != ENOENT) return;
  if (file.Get() >= 0 && ::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) return;
  const auto placements = file.Get() >= 0 ? ReadJournal(file.Get()) : std::nullopt;
  if (placements) {
    try {
      CompleteSave(folder, group, *placements);
    } catch (const stdfs::filesystem_error& e) {
      throw TGisError("Cannot complete the interrupted save of table " + path + ": " + e.code().message());
    }
  } else {
    UndoSave(folder, group, stem);
  }
  std::error_code ec;
  stdfs::remove(journal, ec);
}

// A name for the new set of a table's files beside the old one, that no one can foresee.
std::string NewSetPath(const stdfs::path& target) {
  static std::mt19937_64 random{std::random_device{}()};
  char suffix[kHexDigits + 1];
  std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
  return (FolderOf(target) / ("~" + target.stem().string() + "." + suffix + target.extension().string())).string();
}

// Whether `fd` is still the file at `path` (a recovery may have taken an unlocked journal away).
bool IsFileAt(int fd, const stdfs::path& path) {
  struct stat open {}, named {};
  return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

bool IsMifPath(const std::string& path) { return text::UpperCase(stdfs::path(path).extension().string()) == ".MIF"; }

bool IsOwnFile(const std::string& path, const stdfs::path& file) {
  static const std::vector<std::string> tabFiles = {".TAB", ".DAT", ".MAP", ".ID", ".IND"};
  static const std::vector<std::string> mifFiles = {".MIF", ".MID"};
  const std::vector<std::string>& own = IsMifPath(path) ? mifFiles : tabFiles;
  if (text::UpperCase(file.stem().string()) != text::UpperCase(stdfs::path(path).stem().string())) return false;
  return std::find(own.begin(), own.end(), text::UpperCase(file.extension().string())) != own.end();
}

void RecoverTableSaves(const std::string& path) {
  const stdfs::path p(path);
  const stdfs::path folder = FolderOf(p);
  const std::string stem = p.stem().string();
  std::set<std::string> groups;
  std::error_code ec;
  for (const auto& entry : stdfs::directory_iterator(folder, ec)) {
    const std::string group = GroupOf(entry.path().filename().string(), stem);
    if (!group.empty()) groups.insert(group);
  }
  for (const std::string& group : groups) RecoverSave(folder, group, stem, path);
}

TNewTableSet::TNewTableSet(const std::string& path) : path_(path) {
  RecoverTableSaves(path);
  const stdfs::path folder = FolderOf(path);
  std::error_code ec;
  for (const auto& entry : stdfs::directory_iterator(folder, ec)) {
    if (IsOwnFile(path, entry.path()) && zemdesk::fs::IsReadOnlyFile(entry.path().string())) {
      throw TGisError("Cannot write to table " + path + ": file " + entry.path().string() + " is read-only.");
    }
  }
  written_ = NewSetPath(path);
  journal_ = folder / (stdfs::path(written_).stem().string() + ".save");
  journalFile_ = ::open(journal_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (journalFile_ < 0 || ::flock(journalFile_, LOCK_EX) != 0 || !IsFileAt(journalFile_, journal_)) {
    const std::string reason = std::strerror(errno);
    if (journalFile_ >= 0) ::close(journalFile_);
    throw TGisError("Cannot write to table " + path + ": " + reason);
  }
}

TNewTableSet::~TNewTableSet() {
  if (!settled_ && !journal_.empty()) {
    // The journal goes first: without it what is left of the new set is only ever taken away.
    std::error_code ec;
    stdfs::remove(journal_, ec);
    UndoSave(FolderOf(path_), stdfs::path(written_).stem().string() + ".", stdfs::path(path_).stem().string());
  }
  if (journalFile_ >= 0) ::close(journalFile_);
}

void TNewTableSet::Place() {
  const stdfs::path folder = FolderOf(path_);
  const std::string group = stdfs::path(written_).stem().string() + ".";
  std::vector<TPlacement> placements;
  for (const auto& entry : stdfs::directory_iterator(folder)) {
    if (!IsOwnFile(written_, entry.path())) continue;
    placements.push_back({entry.path().filename().string(), stdfs::path(path_).stem().string() + entry.path().extension().string()});
  }
  // The header last: until it is in place, a reader that knows nothing of the journal still
  // finds the old header.
  std::stable_partition(placements.begin(), placements.end(), [](const TPlacement& p) { return !IsHeaderFile(p.target); });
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
      const stdfs::file_status old = stdfs::symlink_status(target);
      if (stdfs::exists(old)) {
        // The new file keeps the permissions of the one it replaces.
        if (stdfs::is_regular_file(old)) stdfs::permissions(fresh, old.permissions());
        stdfs::rename(target, folder / AsideName(group, placements[placed].target));
        aside[placed] = true;
      }
      stdfs::rename(fresh, target);
    }
  } catch (...) {
    std::error_code ec;
    for (size_t i = std::min(placed, placements.size() - 1) + 1; i-- > 0 && !ec;) {
      const stdfs::path target = folder / placements[i].target;
      if (i < placed) stdfs::rename(target, folder / placements[i].fresh, ec);
      if (aside[i] && !ec) stdfs::rename(folder / AsideName(group, placements[i].target), target, ec);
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
    stdfs::remove(folder / AsideName(group, p.target), ec);
    asideGone = asideGone && !ec;
  }
  RemoveStaleFiles(folder, placements);
  std::error_code ec;
  if (asideGone) stdfs::remove(journal_, ec);
  settled_ = true;
}

}  // namespace gis
