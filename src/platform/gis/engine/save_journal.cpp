#include "engine/save_journal.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>

#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

constexpr size_t kHexDigits = 16;
constexpr std::string_view kFormatLine = "zemdesk table save 1\n";
constexpr std::string_view kEndLine = "end\n";
constexpr std::string_view kJournal = "save";
constexpr std::string_view kAside = "old";

bool Listed(const std::vector<std::string>& list, const std::string& ext) {
  return std::find(list.begin(), list.end(), text::UpperCase(ext)) != list.end();
}

// The digits of a save's number as every save writes them, in small letters: a name with capitals
// there is a user's file, never one a save left.
bool IsHex(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// "DAT" -> ".DAT" when it is a table file's extension; empty otherwise.
std::string ExtensionOfRest(std::string_view rest) {
  const std::string ext = "." + std::string(rest);
  return rest.find('.') == std::string_view::npos && IsTableFileExtension(ext) ? ext : std::string();
}

// What `rest`, the part of a name after its group, makes of the name: "save", "<ext>" or
// "old.<ext>"; nothing when it is none of them.
std::optional<TSaveName> NameOfRest(std::string_view rest) {
  if (rest == kJournal) return TSaveName{{}, {}, TSaveFile::Journal, {}};
  if (std::string ext = ExtensionOfRest(rest); !ext.empty()) return TSaveName{{}, {}, TSaveFile::Fresh, ext};
  if (!rest.starts_with(kAside) || rest.substr(kAside.size(), 1) != ".") return std::nullopt;
  std::string ext = ExtensionOfRest(rest.substr(kAside.size() + 1));
  if (ext.empty()) return std::nullopt;
  return TSaveName{{}, {}, TSaveFile::Aside, ext};
}

// The extension of the table's file that `p` puts in place of save `group`, when `fresh` is
// a file of that save's new set and `target` the table's file of the same extension; empty
// otherwise.
std::string PlacedExtension(const TPlacement& p, const std::string& group) {
  const auto fresh = ParseSaveName(p.fresh);
  if (!fresh || fresh->group != group || fresh->kind != TSaveFile::Fresh) return {};
  return p.target == fresh->stem + fresh->ext ? fresh->ext : std::string();
}

// Whether `extensions` (in upper case) are those of a whole table of their kind: every file of it
// but the index, which a table may do without. The driver writes a native table's map file and its
// object index whether or not the table has objects, and its header says nothing of them: a set
// without them would lose the table's objects.
bool IsWholeSet(const std::set<std::string>& extensions, bool mif) {
  const std::vector<std::string>& kind = TableFileExtensions(mif);
  return std::all_of(kind.begin(), kind.end(), [&](const std::string& e) { return e == ".IND" || extensions.count(e) != 0; });
}

}  // namespace

const std::vector<std::string>& TableFileExtensions(bool mif) {
  static const std::vector<std::string> tab = {".TAB", ".DAT", ".MAP", ".ID", ".IND"};
  static const std::vector<std::string> mifFiles = {".MIF", ".MID"};
  return mif ? mifFiles : tab;
}

bool IsTableFileExtension(const std::string& ext) { return Listed(TableFileExtensions(false), ext) || Listed(TableFileExtensions(true), ext); }

bool IsHeaderExtension(const std::string& ext) {
  const std::string e = text::UpperCase(ext);
  return e == ".TAB" || e == ".MIF";
}

std::optional<TSaveName> ParseSaveName(const std::string& name) {
  if (name.empty() || name[0] != '~' || name.find('/') != std::string::npos) return std::nullopt;
  // The rest: "save" or "<ext>" after the last dot, or "old.<ext>" after the one before it.
  const size_t lastDot = name.rfind('.');
  if (lastDot == std::string::npos) return std::nullopt;
  const size_t dotBefore = name.rfind('.', lastDot - 1);
  for (const size_t groupEnd : {lastDot + 1, dotBefore + 1}) {
    auto parsed = NameOfRest(std::string_view(name).substr(groupEnd));
    // "~" + stem + "." + hex + "." + rest, the stem not empty.
    if (!parsed || groupEnd < kHexDigits + 4) continue;
    const size_t hexStart = groupEnd - 1 - kHexDigits;
    if (name[hexStart - 1] != '.' || !IsHex(std::string_view(name).substr(hexStart, kHexDigits))) continue;
    parsed->stem = name.substr(1, hexStart - 2);
    parsed->group = name.substr(0, groupEnd);
    return parsed;
  }
  return std::nullopt;
}

std::string NewSaveGroup(const std::string& stem) {
  // Drawn anew for each save: a generator seeded once would give processes forked from one
  // the same name.
  std::random_device random;
  const unsigned long long number = (static_cast<unsigned long long>(random()) << 32) ^ random();
  char suffix[kHexDigits + 1];
  std::snprintf(suffix, sizeof suffix, "%016llx", number);
  return "~" + stem + "." + suffix + ".";
}

std::string JournalName(const std::string& group) { return group + std::string(kJournal); }

std::string FreshName(const std::string& group, const std::string& ext) { return group + ext.substr(1); }

std::string AsideName(const std::string& group, const std::string& ext) { return group + std::string(kAside) + ext; }

std::string JournalText(const std::vector<TPlacement>& placements) {
  std::string out(kFormatLine);
  for (const TPlacement& p : placements) out += p.fresh + "\n" + p.target + "\n";
  return out + std::string(kEndLine);
}

TJournal ParseJournal(std::string_view bytes, const std::string& group) {
  TJournal journal;
  // Without its closing line the journal was being written when the save was cut short.
  if (!bytes.ends_with(kEndLine)) return journal;
  journal.state = TJournal::TState::Foreign;
  const auto name = ParseSaveName(JournalName(group));
  if (!name || name->group != group) return journal;
  // A journal of the previous version has no format line; its pairs are checked alike.
  std::vector<std::string> lines;
  for (size_t at = bytes.starts_with(kFormatLine) ? kFormatLine.size() : 0, end; (end = bytes.find('\n', at)) != std::string_view::npos;
       at = end + 1) {
    lines.emplace_back(bytes.substr(at, end - at));
  }
  lines.pop_back();
  if (lines.empty() || lines.size() % 2 != 0) return journal;
  std::vector<TPlacement> placements;
  std::set<std::string> extensions;
  for (size_t i = 0; i < lines.size(); i += 2) {
    const TPlacement p{lines[i], lines[i + 1]};
    const std::string ext = PlacedExtension(p, group);
    if (ext.empty() || !extensions.insert(text::UpperCase(ext)).second) return journal;
    placements.push_back(p);
  }
  // One whole table of one kind, its header last (each extension is there once).
  const bool mif = extensions.count(".MIF") != 0;
  const std::vector<std::string>& kind = TableFileExtensions(mif);
  const bool oneKind = std::all_of(extensions.begin(), extensions.end(), [&](const std::string& e) { return Listed(kind, e); });
  if (!oneKind || !IsWholeSet(extensions, mif) || text::UpperCase(placements.back().target.substr(name->stem.size())) != kind.front()) {
    return journal;
  }
  journal.state = TJournal::TState::Complete;
  journal.placements = std::move(placements);
  return journal;
}

}  // namespace gis
