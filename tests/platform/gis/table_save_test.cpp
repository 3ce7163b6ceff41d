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

#include "gis_fixture.h"
#include "support/file_faults.h"
#include "support/library.h"
#include "support/temp_folder.h"

namespace gistest {
namespace {

namespace stdfs = std::filesystem;

// Every file of a folder by name, with its bytes.
using TFiles = std::map<std::string, std::string>;

TFiles FilesOf(const std::string& folder) {
  TFiles files;
  for (const auto& e : stdfs::directory_iterator(folder)) files[e.path().filename().string()] = zdtest::ReadAll(e.path().string());
  return files;
}

void PutFiles(const std::string& folder, const TFiles& files) {
  for (const auto& [name, bytes] : files) zdtest::WriteAll(folder + name, bytes);
}

// "Точки" on disk: sixty points "н<i>" at (i, i). Its new version, "Новые", has one column more
// and sixty-five points "м<i>" at (i, i + 1000): each file of its set differs from the old one,
// and a header of either version does not read the data of the other.
class TableSaveTest : public TEngineTest {
 protected:
  void SetUp() override {
    const std::string cs = "CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)";
    Do("Create Table Точки (Номер Char(10), Примечание Char(100)) File \"" + (reference / "Точки.TAB") + "\"");
    Do("Create Map For Точки " + cs);
    Do("Create Table Новые (Номер Char(10), Примечание Char(100), Версия Integer)");
    Do("Create Map For Новые " + cs);
    for (int i = 0; i < 65; ++i) {
      const std::string n = std::to_string(i);
      if (i < 60) Do("Insert Into Точки (Номер, Примечание, obj) Values (\"н" + n + "\", \"старая\", CreatePoint(" + n + ", " + n + "))");
      Do("Insert Into Новые (Номер, Примечание, Версия, obj) Values (\"м" + n + "\", \"новая\", 2, CreatePoint(" + n + ", " + n +
         " + 1000))");
    }
    Do("Commit Table Точки");
    Do("Close Table Точки");
    oldSet = FilesOf(reference.Path());
    stdfs::remove_all(reference.Path());
    stdfs::create_directory(reference.Path());
    Do("Commit Table Новые As \"" + (reference / "Точки.TAB") + "\"");
    newSet = FilesOf(reference.Path());
  }

  // The old set, as a folder holds it before the save.
  std::string FolderWithTheOldSet(const std::string& name) {
    const std::string f = work / name + "/";
    stdfs::create_directory(f);
    PutFiles(f, oldSet);
    return f;
  }

  // Saves "Новые" over the table in `f` in a child process; `prepare` runs in the child first.
  // Whether the child was killed (false: it ended the save).
  template <typename TPrepare>
  bool SaveInChild(const std::string& f, TPrepare prepare) {
    const pid_t child = fork();
    if (child == 0) {
      prepare();
      const std::string error = DoError("Commit Table Новые As \"" + f + "Точки.TAB\"");
      _exit(error.empty() ? 0 : 2);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "the save failed in the child";
    return WIFSIGNALED(status);
  }

  // Whether a folder's files are those of `set`, byte for byte; when not, which differ.
  static ::testing::AssertionResult AreTheSet(const TFiles& files, const TFiles& set) {
    if (files == set) return ::testing::AssertionSuccess();
    std::string differ;
    for (const auto& [name, bytes] : files) {
      const auto it = set.find(name);
      if (it == set.end() || it->second != bytes) differ += name + " ";
    }
    for (const auto& [name, bytes] : set) {
      if (!files.count(name)) differ += "(no " + name + ") ";
    }
    return ::testing::AssertionFailure() << "files that differ: " << differ;
  }

  static std::string Names(const TFiles& files) {
    std::string names;
    for (const auto& [name, bytes] : files) names += name + " ";
    return names;
  }

  zdtest::TTempFolder reference, work;
  TFiles oldSet, newSet;
};

// A save killed at each step: between the writes of the new set's files, between the renames that
// put them in place and while what is left of the old set is removed. Until the save is complete
// the old header stays; afterwards the table is opened, or saved again from another copy of the
// folder, and either leaves one whole set, with nothing of the save cut short.
TEST_F(TableSaveTest, ASaveKilledAtAnyStepIsRolledBackOrCompletedByTheNextOpenOrSave) {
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
    const std::string again = f.substr(0, f.size() - 1) + "_saved/";
    stdfs::create_directory(again);
    PutFiles(again, raw);

    Do("Open Table \"" + f + "Точки.TAB\" As back");
    const std::string count = Eval("TableInfo(back, 8)");
    Do("Close Table back");
    const TFiles opened = FilesOf(f);
    EXPECT_TRUE(AreTheSet(opened, oldSet) || AreTheSet(opened, newSet)) << "opened: " << AreTheSet(opened, newSet).message();
    EXPECT_TRUE(count == "60" || count == "65") << count;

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
// the letter case of its files' names: no file kept for the way back, no index of the old data.
TEST_F(TableSaveTest, ASaveLeavesTheNewSetAloneUnderTheTablesName) {
  const std::string f = FolderWithTheOldSet("stale");
  zdtest::WriteAll(f + "точки.ind", "an index of the old data file");
  zdtest::WriteAll(f + "ТОЧКИ.ID", "");
  stdfs::rename(f + "Точки.ID", f + "ТОЧКИ.ID");
  zdtest::WriteAll(f + "Точки.wor", "!Workspace");
  Do("Create Table Без_карты (Номер Char(10))");
  Do("Insert Into Без_карты (Номер) Values (\"1\")");
  Do("Commit Table Без_карты As \"" + f + "Точки.TAB\"");
  const TFiles files = FilesOf(f);
  EXPECT_EQ(Names(files), "Точки.DAT Точки.ID Точки.MAP Точки.TAB Точки.wor ");
  Do("Open Table \"" + f + "Точки.TAB\" As back");
  EXPECT_EQ(Rows("back", "Номер"), (std::vector<std::string>{"1"}));
}

}  // namespace
}  // namespace gistest
