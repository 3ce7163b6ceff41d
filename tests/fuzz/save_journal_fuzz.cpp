// Fuzz target: the input is the journal of a cut short save of table "T", found beside it in a
// project folder with the new set the save wrote (a copy of T's files under the save's names),
// another table "U" and a workspace; a folder beside the project holds a file of the user's. The
// table is opened: it must open with its two rows (the old set or the new, alike) or fail with
// the GIS's error, and nothing but T's own files and its save's may change. Anything else aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

// Whether `name` is one of T's own files or one of its save's.
bool IsTablesOwn(const std::string& name) {
  if (name.starts_with("project/" + kGroup)) return true;
  for (const char* ext : {".TAB", ".DAT", ".MAP", ".ID", ".IND"}) {
    if (name == std::string("project/T") + ext) return true;
  }
  return false;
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
  const stdfs::path root = sandbox.root, project = root / "project";
  stdfs::remove_all(project);
  stdfs::remove_all(root / "outside");
  stdfs::create_directories(project);
  stdfs::create_directories(root / "outside");
  for (const auto& [name, bytes] : sandbox.tables) {
    WriteAll(project / name, bytes);
    if (name.starts_with("T.")) WriteAll(project / (kGroup + name.substr(2)), bytes);
  }
  WriteAll(project / "T.wor", "!Workspace\n");
  WriteAll(root / "outside" / "secret.txt", "the user's own file");
  WriteAll(project / (kGroup + "save"), std::string(reinterpret_cast<const char*>(data), size));
  const auto before = TreeOf(root);

  gis::TEngine engine;
  try {
    engine.Do("Open Table \"" + (project / "T.TAB").string() + "\" As back");
    if (engine.Eval("TableInfo(back, 8)") != "2") Abort("the table opened with rows it never had");
  } catch (const gis::TGisError&) {
    // a journal that could not be followed, told as the GIS's error
  }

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
