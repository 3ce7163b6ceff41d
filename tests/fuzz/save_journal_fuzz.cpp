// Fuzz target: the input is the journal of a cut short save of table "T", found beside it in a
// project folder with the new set the save wrote (a copy of T's files under the save's names),
// another table "U" and a workspace; a folder beside the project holds a file of the user's. An
// input whose first line is "folder:<name>" first makes a folder of that name in the project (in
// place of the file of that name, if any), holding a file of the user's; the rest is the journal.
// The table is opened: it must open with its two rows (the old set or the new, alike) wherever it
// opened before the save's files were put beside it, and may fail only with the GIS's error where
// it did not; nothing but T's own files and its save's may change. Anything else aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "engine/errors.h"
#include "work_folder.h"

namespace {

namespace stdfs = std::filesystem;

const std::string kGroup = "~T.0123456789abcdef.";

std::string ReadAll(const stdfs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteAll(const stdfs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Every entry under `root` by its path below it: a file's bytes, or what else it is.
std::map<std::string, std::string> TreeOf(const stdfs::path& root) {
  std::map<std::string, std::string> tree;
  for (const auto& e : stdfs::recursive_directory_iterator(root)) {
    const stdfs::file_status status = e.symlink_status();
    tree[e.path().lexically_relative(root).string()] =
        stdfs::is_regular_file(status) ? ReadAll(e.path()) : "entry of type " + std::to_string(static_cast<int>(status.type()));
  }
  return tree;
}

// Whether `name` is one of T's own files or one of its save's (what a folder under such a name
// holds is not).
bool IsTablesOwn(const std::string& name) {
  const std::string prefix = "project/";
  if (!name.starts_with(prefix) || name.find('/', prefix.size()) != std::string::npos) return false;
  const std::string file = name.substr(prefix.size());
  if (file.starts_with(kGroup)) return true;
  for (const char* ext : {".TAB", ".DAT", ".MAP", ".ID", ".IND"}) {
    if (file == std::string("T") + ext) return true;
  }
  return false;
}

// The name of the folder the input's first line asks for ("folder:<name>"), or nothing; the rest
// of the input is the journal.
std::string FolderName(std::string& input) {
  const std::string prefix = "folder:";
  const size_t end = input.find('\n');
  if (!input.starts_with(prefix) || end == std::string::npos) return {};
  const std::string name = input.substr(prefix.size(), end - prefix.size());
  input.erase(0, end + 1);
  const bool plain = !name.empty() && name.size() <= 200 && name != "." && name != ".." &&
                     name.find_first_of(std::string("/\0", 2)) == std::string::npos;
  return plain ? name : std::string();
}

// The rows T opens with, or nothing when it does not open.
std::optional<std::string> OpenedRows(const stdfs::path& project) {
  gis::TEngine engine;
  try {
    engine.Do("Open Table \"" + (project / "T.TAB").string() + "\" As back");
    return engine.Eval("TableInfo(back, 8)");
  } catch (const gis::TGisError&) {
    return std::nullopt;
  }
}

void Abort(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

struct TSandbox {
  std::string root;
  std::map<std::string, std::string> tables;  // T's and U's files by name
};

const TSandbox& Sandbox() {
  static const TSandbox sandbox = [] {
    TSandbox s{zdfuzz::WorkFolder("save_journal_fuzz_"), {}};
    const std::string project = s.root + "project/";
    stdfs::create_directories(project);
    gis::TEngine engine;
    for (const char* table : {"T", "U"}) {
      engine.Do(std::string("Create Table ") + table + " (Номер Char(20)) File \"" + project + table + ".TAB\"");
      engine.Do(std::string("Create Map For ") + table + " CoordSys NonEarth Units \"m\" Bounds (0, 0) (100, 100)");
      engine.Do(std::string("Insert Into ") + table + " (Номер, obj) Values (\"н1\", CreatePoint(1, 1))");
      engine.Do(std::string("Insert Into ") + table + " (Номер, obj) Values (\"н2\", CreatePoint(2, 2))");
      engine.Do(std::string("Commit Table ") + table);
    }
    engine.Do("Close All");
    for (const auto& e : stdfs::directory_iterator(project)) s.tables[e.path().filename().string()] = ReadAll(e.path());
    return s;
  }();
  return sandbox;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TSandbox& sandbox = Sandbox();
  std::string journal(reinterpret_cast<const char*>(data), size);
  const std::string folder = FolderName(journal);
  const stdfs::path root = sandbox.root, project = root / "project";
  stdfs::remove_all(project);
  stdfs::remove_all(root / "outside");
  stdfs::create_directories(project);
  stdfs::create_directories(root / "outside");
  for (const auto& [name, bytes] : sandbox.tables) WriteAll(project / name, bytes);
  WriteAll(project / "T.wor", "!Workspace\n");
  WriteAll(root / "outside" / "secret.txt", "the user's own file");
  if (!folder.empty()) {
    stdfs::remove(project / folder);
    stdfs::create_directory(project / folder);
    WriteAll(project / folder / "inside.txt", "the user's own file");
  }
  // Whether T opens before its save's files are there: where it does, it must open after.
  const bool opened = OpenedRows(project).has_value();
  const auto put = [&](const std::string& name, const std::string& bytes) {
    if (name != folder) WriteAll(project / name, bytes);
  };
  for (const auto& [name, bytes] : sandbox.tables) {
    if (name.starts_with("T.")) put(kGroup + name.substr(2), bytes);
  }
  put(kGroup + "save", journal);
  const auto before = TreeOf(root);

  const std::optional<std::string> rows = OpenedRows(project);
  if (opened && !rows) Abort("the table no longer opens");
  if (rows && *rows != "2") Abort("the table opened with rows it never had");

  const auto after = TreeOf(root);
  for (const auto& [name, bytes] : before) {
    const auto it = after.find(name);
    if (!IsTablesOwn(name) && (it == after.end() || it->second != bytes)) Abort("a file that is not the table's own changed");
  }
  for (const auto& [name, bytes] : after) {
    if (!before.count(name) && !IsTablesOwn(name)) Abort("a file appeared that is not the table's own");
  }
  return 0;
}
