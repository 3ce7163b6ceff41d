// The files a TAB save leaves on disk: the new set in place of the old one whole, or the old one
// whole, whatever step the save is cut short at, and nothing else of it in the folder.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>

#include "engine/table_set.h"
#include "support/command.h"
#include "support/file_faults.h"
#include "support/library.h"
#include "table_save_fixture.h"

namespace gistest {
namespace {

namespace stdfs = std::filesystem;

// Copies the files into a new folder `name` beside `f`; returns it.
std::string CopyBeside(const std::string& f, const std::string& name, const TFiles& files) {
  const std::string copy = f.substr(0, f.size() - 1) + name + "/";
  stdfs::create_directory(copy);
  PutFiles(copy, files);
  return copy;
}

// A save killed at each step: between the writes of the new set's files, between the renames that
// put them in place and while what is left of the old set is removed. Until the save is complete
// the old header stays; afterwards the table is opened, or saved again from another copy of the
// folder, and either leaves one whole set, with nothing of the save cut short. A copy of the
// folder listed as the host lists a project's tables holds "Точки" alone, never a file the save
// left, even while the header is moved aside (the host itself opens such a folder once); a
// read-only copy opens whole, with the set the writable folder ends with, read-only while that set
// waits to be put in place, and stays as it was.
TEST_F(TableSaveTest, ASaveKilledAtAnyStepIsRolledBackOrCompletedByTheNextOpenOrSave) {
  bool hostRan = false;
  const auto checkAfterKill = [&](const std::string& f, const std::string& step) {
    SCOPED_TRACE(step);
    const TFiles raw = FilesOf(f);
    const auto at = [&](const char* ext) {
      const auto it = raw.find(std::string("Точки") + ext);
      return it == raw.end() ? std::string() : it->second;
    };
    if (at(".TAB") == newSet.at("Точки.TAB")) {
      for (const char* ext : {".DAT", ".MAP", ".ID"}) {
        EXPECT_TRUE(at(ext) == newSet.at(std::string("Точки") + ext)) << "the new header is in place before " << ext;
      }
    }
    const std::string again = CopyBeside(f, "_saved", raw), listed = CopyBeside(f, "_listed", raw);
    const std::string readOnly = CopyBeside(f, "_readonly", raw);

    const std::string count = OpenedRows(f);
    const TFiles opened = FilesOf(f);
    EXPECT_TRUE(AreTheSet(opened, oldSet) || AreTheSet(opened, newSet)) << "opened: " << AreTheSet(opened, newSet).message();
    EXPECT_TRUE(count == "60" || count == "65") << count;

    EXPECT_EQ(gis::FolderTables(listed, ".TAB"), std::vector<std::string>{listed + "Точки.TAB"});
    if (!hostRan && !raw.count("Точки.TAB")) {
      hostRan = true;
      const std::string host = CopyBeside(f, "_host", raw);
      const zdtest::TProgramRun run =
          zdtest::RunProgram(std::string(ZEMDESK_BINARY_DIR) + "/gisdesk --project " + host + " --do 'Print TableInfo(Точки, 8)'");
      EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
      EXPECT_NE(run.out.find("--- message window\n" + count + "\n"), std::string::npos) << run.out;
    }
    stdfs::permissions(readOnly, stdfs::perms::owner_write | stdfs::perms::group_write | stdfs::perms::others_write,
                       stdfs::perm_options::remove);
    // A whole new set that waits there (its journal complete) is read as it is, and the table is
    // read-only; the set in place opens as the table it is.
    const bool waits = std::any_of(raw.begin(), raw.end(),
                                   [](const auto& f) { return f.first.ends_with(".save") && f.second.ends_with("end\n"); });
    Do("Open Table \"" + readOnly + "Точки.TAB\" As back");
    EXPECT_EQ(Eval("TableInfo(back, 8)"), count) << "read-only";
    EXPECT_EQ(Eval("TableInfo(back, 6)"), waits ? "T" : "F") << "read-only";
    Do("Close Table back");
    stdfs::permissions(readOnly, stdfs::perms::owner_write, stdfs::perm_options::add);
    EXPECT_TRUE(FilesOf(readOnly) == raw) << "the read-only copy changed: " << Names(FilesOf(readOnly));

    Do("Commit Table Новые As \"" + again + "Точки.TAB\"");
    EXPECT_TRUE(AreTheSet(FilesOf(again), newSet)) << "saved again";
  };

  int steps = 0;
  for (int nth = 1;; ++nth) {
    const std::string f = FolderWithTheOldSet("step" + std::to_string(nth));
    if (!SaveInChild(f, [nth] { zdtest::KillAtFileStep(nth); })) {
      EXPECT_TRUE(AreTheSet(FilesOf(f), newSet)) << "the save that no kill stopped";
      break;
    }
    checkAfterKill(f, "killed at file step " + std::to_string(nth));
    steps = nth;
  }
  EXPECT_GE(steps, 8) << "each file of the set is put in place";
  EXPECT_TRUE(hostRan) << "no step left the header aside";

  // Killed by the system while the new set is being written: the data file grows past the limit.
  for (const rlim_t limit : {rlim_t{1} << 10, rlim_t{6} << 10}) {
    const std::string f = FolderWithTheOldSet("limit" + std::to_string(limit));
    ASSERT_TRUE(SaveInChild(f, [limit] {
      rlimit r{limit, limit};
      setrlimit(RLIMIT_FSIZE, &r);
    }));
    checkAfterKill(f, "killed past " + std::to_string(limit) + " bytes");
  }
}

// On FAT and exFAT (a project on a USB stick) no hard link can be made; the save does without.
TEST_F(TableSaveTest, ASaveDoesWithoutHardLinks) {
  const std::string f = FolderWithTheOldSet("fat");
  std::string error;
  {
    const zdtest::TNoHardLinks fat;
    error = DoError("Commit Table Новые As \"" + f + "Точки.TAB\"");
  }
  EXPECT_EQ(error, "");
  EXPECT_TRUE(AreTheSet(FilesOf(f), newSet));
}

// A file of the table that the user made read-only refuses the save, which names it; the old set
// stays as it was, read-only file and all. Root, who may write any file, is refused as well.
TEST_F(TableSaveTest, AReadOnlyFileOfTheTableRefusesTheSaveAndNamesTheFile) {
  for (const char* ext : {".TAB", ".DAT", ".MAP", ".ID"}) {
    SCOPED_TRACE(ext);
    const std::string f = FolderWithTheOldSet(std::string("ro") + (ext + 1));
    const std::string file = f + "Точки" + ext;
    stdfs::permissions(file, stdfs::perms::owner_write | stdfs::perms::group_write | stdfs::perms::others_write,
                       stdfs::perm_options::remove);
    const std::string error = DoError("Commit Table Новые As \"" + f + "Точки.TAB\"");
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_TRUE(AreTheSet(FilesOf(f), oldSet));
    EXPECT_EQ(stdfs::status(file).permissions() & stdfs::perms::owner_write, stdfs::perms::none);
  }
  // Metadata, kept with the header at once, is refused there too.
  Do("Open Table \"" + work / "roTAB/Точки.TAB" + "\" As ro");
  const std::string error = DoError("MetaData Table ro SetKey \"\\Версия\" To \"2\"");
  EXPECT_NE(error.find(work / "roTAB/Точки.TAB"), std::string::npos) << error;
  EXPECT_TRUE(AreTheSet(FilesOf(work / "roTAB/"), oldSet));
}

// What the save leaves: the new set under the table's name, and of the old set nothing, whatever
// the letter case of its files' extensions: no file kept for the way back, no index of the old
// data. A file under another spelling of the table's name is another table's and stays, and so
// does a folder under a stale name, empty as it is.
TEST_F(TableSaveTest, ASaveLeavesTheNewSetAloneUnderTheTablesName) {
  const std::string f = FolderWithTheOldSet("stale");
  zdtest::WriteAll(f + "Точки.ind", "an index of the old data file");
  stdfs::create_directory(f + "Точки.IND");
  stdfs::rename(f + "Точки.ID", f + "Точки.id");
  zdtest::WriteAll(f + "ТОЧКИ.ID", "another table's");
  zdtest::WriteAll(f + "Точки.wor", "!Workspace");
  Do("Create Table Без_карты (Номер Char(10))");
  Do("Insert Into Без_карты (Номер) Values (\"1\")");
  Do("Commit Table Без_карты As \"" + f + "Точки.TAB\"");
  EXPECT_TRUE(stdfs::is_directory(f + "Точки.IND"));
  stdfs::remove(f + "Точки.IND");
  const TFiles files = FilesOf(f);
  EXPECT_EQ(Names(files), "ТОЧКИ.ID Точки.DAT Точки.ID Точки.MAP Точки.TAB Точки.wor ");
  EXPECT_EQ(files.at("ТОЧКИ.ID"), "another table's");
  Do("Open Table \"" + f + "Точки.TAB\" As back");
  EXPECT_EQ(Rows("back", "Номер"), (std::vector<std::string>{"1"}));
}

// Two tables whose names differ only in letter case, as a folder that tells cases apart holds
// them: a save or a drop of either, opened under its own name, changes its own files only (a cut
// short save of the other stays for the other's open), and each opens with its own rows.
TEST_F(TableSaveTest, ASaveOrADropOfOneOfTwoTablesNamedAlikeLeavesTheOther) {
  const auto under = [](const TFiles& set, const std::string& stem) {
    TFiles files;
    for (const auto& [name, bytes] : set) files[stem + stdfs::path(name).extension().string()] = bytes;
    return files;
  };
  // A table's own files and those its saves left.
  const auto filesOf = [](const TFiles& files, const std::string& stem) {
    TFiles own;
    for (const auto& [name, bytes] : files) {
      if (stdfs::path(name).stem() == stem || name.starts_with("~" + stem + ".")) own[name] = bytes;
    }
    return own;
  };
  const std::map<std::string, std::string> rows = {{"Точки", "60"}, {"ТОЧКИ", "65"}};
  // The rows of a table as opened, or the open's error.
  const auto opened = [&](const std::string& f, const std::string& stem) {
    const std::string error = DoError("Open Table \"" + f + stem + ".TAB\" As back");
    if (!error.empty()) return error;
    const std::string count = Eval("TableInfo(back, 8)");
    Do("Close Table back");
    return count;
  };
  for (const auto& [stem, count] : rows) {
    for (const bool drop : {false, true}) {
      SCOPED_TRACE((drop ? "a drop of " : "a save of ") + stem);
      const std::string other = stem == "Точки" ? "ТОЧКИ" : "Точки";
      const std::string f = FolderWithTheOldSet("twins_" + stem + (drop ? "_drop" : "_save"));
      PutFiles(f, under(newSet, "ТОЧКИ"));
      const std::string cut = "~" + other + ".0123456789abcdef.";
      zdtest::WriteAll(f + cut + "DAT", "part of a new set");
      zdtest::WriteAll(f + cut + "save", "zemdesk table save 1\n");
      const TFiles before = FilesOf(f);
      Do("Open Table \"" + f + stem + ".TAB\" As t");
      EXPECT_EQ(Eval("TableInfo(t, 8)"), count);

      Do(drop ? "Drop Table t" : "Commit Table t");

      const TFiles after = FilesOf(f);
      EXPECT_TRUE(AreTheSet(filesOf(after, other), filesOf(before, other))) << AreTheSet(filesOf(after, other), filesOf(before, other)).message();
      EXPECT_EQ(opened(f, other), rows.at(other));
      if (drop) {
        EXPECT_EQ(Names(after), Names(filesOf(before, other)));
        continue;
      }
      EXPECT_EQ(Names(after), Names(before));
      Do("Close Table t");
      EXPECT_EQ(opened(f, stem), count);
    }
  }
}

}  // namespace
}  // namespace gistest
