/*
 * Reads what a table's text header declares, rewrites its metadata section, and works out the
 * coordinate system's bounds from the binary map file beside it. Reading takes two passes: the
 * first splits metadata entries from the other lines and settles the character set, the second
 * turns the kept lines into columns and the coordinate clause. Writing strips the old section and
 * appends the new one at the end, leaving the text of the other lines undecoded. The map file is
 * found through the same folder scan that lists a table's files.
 */
#include "engine/file_header.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/errors.h"
#include "platform/fs/paths.h"
#include "engine/lexer.h"
#include "engine/save_journal.h"
#include "platform/text/codepage.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

// The word must be given in upper case, since only the line is folded. Leading blanks are ignored,
// and no word boundary is checked after the match.
bool StartsWithWord(const std::string& line, const char* upperWord) {
  return text::UpperCase(text::Trim(line)).rfind(upperWord, 0) == 0;
}

// "Номер Char (20)", "Площадь Decimal(12,2)", "N SmallInt": one declared column.
bool ParseColumn(const std::string& line, TColumn& c) {
  TTokens t(line);
  if (t.AtEnd()) return false;
  c = TColumn{};
  c.name = t.Next().text;
  const std::string type = t.Next().upper;
  static const std::pair<const char*, TColumnType> kTypes[] = {
      {"CHAR", TColumnType::Char},     {"DECIMAL", TColumnType::Decimal}, {"FLOAT", TColumnType::Float},
      {"INTEGER", TColumnType::Integer}, {"SMALLINT", TColumnType::SmallInt}, {"DATE", TColumnType::Date},
      {"LOGICAL", TColumnType::Logical}};
  bool known = false;
  for (const auto& [name, kind] : kTypes) {
    if (type == name) {
      c.type = kind;
      known = true;
    }
  }
  // One unlisted type makes the caller drop the whole header, so the driver's column types then
  // stand.
  if (!known) return false;
  // "Decimal(12,2)" gives width 12 and decimals 2; "Char (20)" sets the width alone. A width that
  // is not a number makes stoi throw, which ReadDeclaredHeader catches.
  if (t.Accept("(")) {
    c.width = std::stoi(t.Next().text);
    if (t.Accept(",")) c.decimals = std::stoi(t.Next().text);
  }
  return true;
}

// "\Ключ" = "Значение": one metadata line; false for any other line.
bool ParseMetadataLine(const std::string& line, std::pair<std::string, std::string>& entry) {
  TTokens t(line);
  // All three tokens are checked before one is taken, so the entry stays untouched when the line
  // is something else.
  if (t.Peek().kind != TTokenKind::String || t.Peek(2).kind != TTokenKind::String || !t.Is("=", 1)) return false;
  entry.first = t.Next().text;
  t.Next();
  entry.second = t.Next().text;
  return true;
}

}  // namespace

std::string WithMetadataSection(const std::string& header, const std::vector<std::pair<std::string, std::string>>& entries) {
  std::istringstream in(header);
  std::string content, line;
  bool inSection = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (StartsWithWord(line, "BEGIN_METADATA")) inSection = true;
    // The begin test stands before this append and the end test after it, so both marker lines go
    // along with what lies between them.
    if (!inSection) content += line + "\n";
    if (StartsWithWord(line, "END_METADATA")) inSection = false;
  }
  if (!entries.empty()) {
    content += "begin_metadata\n";
    // Only the new entries are recoded from UTF-8; the kept lines are already in the file's own
    // bytes.
    for (const auto& [key, value] : entries) content += text::Utf8ToAnsi(QuoteText(key) + " = " + QuoteText(value)) + "\n";
    content += "end_metadata\n";
  }
  return content;
}

void WriteMetadataSection(const std::string& tabPath, const std::vector<std::pair<std::string, std::string>>& entries) {
  if (!zemdesk::fs::FileExists(tabPath)) throw TGisError("File " + tabPath + " not found.");
  zemdesk::fs::ReplaceFileBytes(tabPath, WithMetadataSection(zemdesk::fs::ReadFileBytes(tabPath), entries));
}

TDeclaredHeader ReadDeclaredHeader(const std::string& path) {
  TDeclaredHeader header;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::vector<std::string> lines;
  bool ansi = true;
  bool metadata = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (StartsWithWord(line, "BEGIN_METADATA") || StartsWithWord(line, "END_METADATA")) {
      metadata = StartsWithWord(line, "BEGIN_METADATA");
      continue;
    }
    std::pair<std::string, std::string> entry;
    if (metadata && ParseMetadataLine(ansi ? text::AnsiToUtf8(line) : line, entry)) {
      header.metadata.push_back(std::move(entry));
      continue;
    }
    if (StartsWithWord(line, "DATA")) break;
    if (StartsWithWord(line, "CHARSET") || StartsWithWord(line, "!CHARSET")) {
      ansi = text::UpperCase(line).find("WINDOWSCYRILLIC") != std::string::npos;
    }
    // Kept undecoded, because a character set line further down may still change how the second
    // pass reads them. Metadata entries are decoded at once, with the set known so far.
    lines.push_back(line);
  }
  try {
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string l = ansi ? text::AnsiToUtf8(lines[i]) : lines[i];
      if (StartsWithWord(l, "COORDSYS")) {
        header.coordSys = text::Trim(l);
        // A clause may go on over the next lines (Bounds on a line of its own).
        while (i + 1 < lines.size() && StartsWithWord(lines[i + 1], "BOUNDS")) header.coordSys += " " + text::Trim(lines[++i]);
        continue;
      }
      if (!StartsWithWord(l, "COLUMNS") && !StartsWithWord(l, "FIELDS")) continue;
      // For "Columns 3" the blank is at 7, so "3" is parsed. Without a blank the whole line
      // reaches stol, which throws, and the result is empty.
      const long count = std::stol(text::Trim(l).substr(text::Trim(l).find(' ') + 1));
      for (long k = 0; k < count && i + 1 < lines.size(); ++k) {
        TColumn c;
        // Just one branch runs, so the index moves one line per column, and the outer loop never
        // takes a column's line for a clause.
        if (!ParseColumn(ansi ? text::AnsiToUtf8(lines[++i]) : lines[++i], c)) return {};
        header.columns.push_back(c);
      }
    }
  } catch (const std::exception&) {
    return {};  // a header the engine cannot read: keep what the driver says
  }
  return header;
}

std::vector<std::filesystem::path> TableFiles(const std::filesystem::path& path) {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    // Only files, and the table's own: a pipe or a folder under the table's name is not read.
    const bool own = entry.path().stem() == path.stem() && IsTableFileExtension(entry.path().extension().string());
    // The status is that of the entry itself, not of a link's target, so symbolic links are left
    // out too.
    if (own && entry.symlink_status(ec).type() == std::filesystem::file_type::regular) files.push_back(entry.path());
  }
  return files;
}

std::filesystem::path MapFileOf(const std::filesystem::path& tabPath) {
  for (const auto& file : TableFiles(tabPath)) {
    if (text::UpperCase(file.extension().string()) == ".MAP") return file;
  }
  return {};
}

TBounds ReadMapFileBounds(const std::string& tabPath) {
  const std::filesystem::path map = MapFileOf(tabPath);
  std::ifstream in(map, std::ios::binary);
  std::string header(0x200, '\0');
  if (map.empty() || !in.read(header.data(), static_cast<std::streamsize>(header.size()))) return {};
  // The header block holds the scale and displacement of the integer coordinates at 0x170. The
  // integers run from -1e9 to 1e9 over the system's bounds.
  if (!HasMapHeader(header)) return {};
  // Only the usual origin quadrant, whose axes are not reflected, is read.
  if (header[0x161] != 1) return {};
  const double scaleX = LittleEndianAt<double>(header, 0x170), scaleY = LittleEndianAt<double>(header, 0x178);
  const double displX = LittleEndianAt<double>(header, 0x180), displY = LittleEndianAt<double>(header, 0x188);
  // Written as a negated comparison so that NaN is refused along with zero and negative scales,
  // before the divisions below.
  if (!(scaleX > 0) || !(scaleY > 0)) return {};
  TBounds bounds;
  // A stored integer is coordinate * scale + displacement, solved here for the coordinate: scale
  // 1000 and displacement 0 give bounds from -1000000 to 1000000.
  bounds.Add(TPoint{(-1e9 - displX) / scaleX, (-1e9 - displY) / scaleY});
  bounds.Add(TPoint{(1e9 - displX) / scaleX, (1e9 - displY) / scaleY});
  return bounds;
}

}  // namespace gis
