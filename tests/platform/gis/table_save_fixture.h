// "Точки", a TAB table on disk, and the files of its old and new versions, for the tests of what
// a save leaves on disk and of what the next open makes of it.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "gis_fixture.h"
#include "support/temp_folder.h"

namespace gistest {

namespace stdfs = std::filesystem;

// Every file of a folder by name, with its bytes.
using TFiles = std::map<std::string, std::string>;

inline TFiles FilesOf(const std::string& folder) {
  TFiles files;
  for (const auto& e : stdfs::directory_iterator(folder)) files[e.path().filename().string()] = zdtest::ReadAll(e.path().string());
  return files;
}

inline void PutFiles(const std::string& folder, const TFiles& files) {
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

  // The rows of "Точки" as opened from `folder`: their count, or the open's error.
  std::string OpenedRows(const std::string& folder) {
    const std::string error = DoError("Open Table \"" + folder + "Точки.TAB\" As back");
    if (!error.empty()) return error;
    const std::string count = Eval("TableInfo(back, 8)");
    Do("Close Table back");
    return count;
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

}  // namespace gistest
