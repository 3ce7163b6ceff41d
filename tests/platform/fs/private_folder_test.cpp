#include "platform/fs/private_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/process_state.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"
#include "support/waits.h"

namespace zemdesk::fs {
namespace {

namespace stdfs = std::filesystem;

struct stat Status(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

TEST(ProcessTempFolder, IsAFolderOfItsOwnUnderTmpdirMadeAnewWhenGoneOrMoved) {
  zdtest::TTempFolder first;
  zdtest::TTempFolder second;
  const zdtest::TScopedEnv tmpdir("TMPDIR", first.Path());
  const std::string folder = ProcessTempFolder();
  EXPECT_EQ(stdfs::path(folder).parent_path().parent_path(), stdfs::path(first.Path()).parent_path());
  EXPECT_EQ(folder.back(), '/');
  const struct stat st = Status(folder);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_EQ(ProcessTempFolder(), folder);

  stdfs::remove_all(folder);
  const std::string remade = ProcessTempFolder();
  EXPECT_NE(remade, folder);
  EXPECT_TRUE(stdfs::is_directory(remade));

  const zdtest::TScopedEnv moved("TMPDIR", second.Path());
  EXPECT_EQ(stdfs::path(ProcessTempFolder()).parent_path().parent_path(), stdfs::path(second.Path()).parent_path());
}

// What stands at the name of the process's folder once it was made may be another's: a folder
// of that name is the process's own only while it is a real folder of this user's, closed to
// others; else a new one is made and nothing is written into what stands there.
TEST(ProcessTempFolder, WhatStandsAtItsNameIsTakenOnlyWhileItIsOurs) {
  zdtest::TTempFolder base;
  const zdtest::TScopedEnv tmpdir("TMPDIR", base.Path());
  const struct {
    const char* name;
    std::function<bool(const std::string& folder)> change;  // false: cannot be made here
  } cases[] = {
      {"opened to others", [](const std::string& folder) { return ::chmod(folder.c_str(), 0777) == 0; }},
      // Root may give its folder away; another user could only make one of that name in its place.
      {"another user's", [](const std::string& folder) { return ::chown(folder.c_str(), 4242, 4242) == 0; }},
      {"a link to a folder of ours",
       [&](const std::string& folder) {
         stdfs::create_directory(base / "elsewhere");
         ::chmod((base / "elsewhere").c_str(), 0700);
         stdfs::remove_all(folder);
         stdfs::create_directory_symlink(base / "elsewhere", stdfs::path(folder).parent_path());
         return true;
       }},
      {"a file", [](const std::string& folder) {
         stdfs::remove_all(folder);
         zdtest::WriteAll(stdfs::path(folder).parent_path(), "");
         return true;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = ProcessTempFolder();
    if (!c.change(folder)) {
      ADD_FAILURE() << "cannot make the case here: " << std::strerror(errno);
      continue;
    }
    const std::string now = ProcessTempFolder();
    EXPECT_NE(now, folder);
    const struct stat st = Status(now);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    stdfs::remove_all(base / "elsewhere");
  }
}

// TMPDIR may name a folder that is not there or a file: the private folders are then made in the
// system's own temporary folder, never in the current folder, which may be a project's.
TEST(PrivateFolders, ATmpdirNamingNoFolderLeavesTheCurrentFolderAlone) {
  zdtest::TTempFolder current;
  zdtest::WriteAll(current / "a file", "");
  const stdfs::path before = stdfs::current_path();
  stdfs::current_path(current.Path());
  for (const std::string& setting : {std::string("missing"), current / "a file", std::string()}) {
    SCOPED_TRACE(setting);
    const zdtest::TScopedEnv tmpdir("TMPDIR", setting);
    {
      const TPrivateFolder folder("zemdesk_test_");
      EXPECT_EQ(stdfs::path(folder.Path()).parent_path().parent_path(), "/tmp");
      EXPECT_EQ(stdfs::path(ProcessTempFolder()).parent_path().parent_path(), "/tmp");
    }
    EXPECT_EQ(std::distance(stdfs::directory_iterator(current.Path()), stdfs::directory_iterator()), 1);
  }
  stdfs::current_path(before);
}

TEST(PrivateFolders, APrivateFolderGoesWithEverythingInIt) {
  zdtest::TTempFolder base;
  const zdtest::TScopedEnv tmpdir("TMPDIR", base.Path());
  {
    const TPrivateFolder folder("zemdesk_office_");
    EXPECT_EQ(stdfs::path(folder.Path()).parent_path().parent_path(), stdfs::path(base.Path()).parent_path());
    EXPECT_TRUE(stdfs::path(folder.Path()).parent_path().filename().string().starts_with("zemdesk_office_"));
    const struct stat st = Status(folder.Path());
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    stdfs::create_directories(folder.Path() + "profile/user");
    zdtest::WriteAll(folder.Path() + "profile/user/settings.xcu", "<items/>");
  }
  EXPECT_TRUE(stdfs::is_empty(base.Path()));

  // A link put at its name meanwhile is never followed: what it leads to stays.
  zdtest::TTempFolder elsewhere;
  zdtest::WriteAll(elsewhere / "keep.txt", "keep");
  {
    const TPrivateFolder folder("zemdesk_office_");
    stdfs::remove_all(folder.Path());
    stdfs::create_directory_symlink(elsewhere.Path(), stdfs::path(folder.Path()).parent_path());
  }
  EXPECT_EQ(zdtest::ReadAll(elsewhere / "keep.txt"), "keep");
}

TEST(ProcessTempFolder, GoesWithEverythingInItWhenTheProcessEnds) {
  zdtest::TTempFolder base;
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    setenv("TMPDIR", base.Path().c_str(), 1);
    const std::string folder = ProcessTempFolder();
    NewTempFile("report.xml");
    std::exit(stdfs::exists(folder + "report.xml") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(stdfs::is_empty(base.Path()));
}

// A forked child has a folder of its own: it never writes into its parent's, and its end removes
// only its own, whatever it did before it ended: a child that made no folder of its own, or one that
// ends its copy of a private folder its parent made (its stack unwound), leaves the parent's
// folders to the parent, which still works in them.
TEST(ProcessTempFolder, AForkedChildHasAFolderOfItsOwn) {
  const struct {
    const char* name;
    std::function<bool(const std::string& parents, std::optional<TPrivateFolder>& office)> child;  // true: as it should
  } cases[] = {
      {"a child that writes its own report",
       [](const std::string& parents, std::optional<TPrivateFolder>&) {
         const std::string folder = ProcessTempFolder();
         NewTempFile("report.xml");
         return folder != parents && stdfs::exists(folder + "report.xml") && !stdfs::exists(parents + "report.xml");
       }},
      {"a child that makes no folder", [](const std::string&, std::optional<TPrivateFolder>&) { return true; }},
      {"a child that ends its copy of its parent's private folder",
       [](const std::string&, std::optional<TPrivateFolder>& office) {
         office.reset();
         return true;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder base;
    const zdtest::TScopedEnv tmpdir("TMPDIR", base.Path());
    const std::string parents = ProcessTempFolder();
    zdtest::WriteAll(parents + "keep.txt", "keep");
    std::optional<TPrivateFolder> office(std::in_place, "zemdesk_office_");
    zdtest::WriteAll(office->Path() + "keep.txt", "keep");
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) std::exit(c.child(parents, office) ? 0 : 1);
    const std::optional<int> status = zdtest::WaitForChild(child, "the forked child");
    ASSERT_TRUE(status && WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0) << "the child took its parent's folder";
    EXPECT_EQ(zdtest::ReadAll(parents + "keep.txt"), "keep") << "the child's end removed its parent's folder";
    EXPECT_EQ(zdtest::ReadAll(office->Path() + "keep.txt"), "keep") << "the child's end removed its parent's private folder";
    EXPECT_EQ(std::distance(stdfs::directory_iterator(base.Path()), stdfs::directory_iterator()), 2);
  }
}

// The folders under `base`, by name.
std::vector<std::string> Entries(const std::string& base) {
  std::vector<std::string> names;
  for (const auto& entry : stdfs::directory_iterator(base)) names.push_back(entry.path().filename().string());
  return names;
}

// A process killed, or ended by a crash or a signal it left to its default action, removes none of
// its folders: the next private folder made under the same TMPDIR does, of whatever kind. A killed
// export's office folder, which holds copies of a document, goes with the next run of another
// export that converts nothing.
TEST(PrivateFolders, FoldersOfAKilledProcessGoWithTheNextPrivateFolderOfAnyKind) {
  const struct {
    const char* name;
    std::function<void(const std::function<void()>& whileHeld)> hold;
  } kinds[] = {
      {"an office run's folder", [](const auto& whileHeld) {
         const TPrivateFolder folder("zemdesk_office_");
         whileHeld();
       }},
      {"the process's folder", [](const auto& whileHeld) {
         NewTempFile("report.xml");
         whileHeld();
       }},
      {"a signing request's folder", [](const auto& whileHeld) {
         const TPrivateFolder folder("zemdesk_sign_");
         whileHeld();
       }},
  };
  for (const auto& killed : kinds) {
    for (const auto& next : kinds) {
      SCOPED_TRACE(std::string(killed.name) + ", then " + next.name);
      zdtest::TTempFolder base;
      const zdtest::TScopedEnv tmpdir("TMPDIR", base.Path());
      const pid_t child = ::fork();
      ASSERT_NE(child, -1);
      if (child == 0) {
        killed.hold([] { ::raise(SIGKILL); });
        ::_exit(0);
      }
      const std::optional<int> status = zdtest::WaitForChild(child, "the child to kill itself");
      ASSERT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL);
      const std::vector<std::string> left = Entries(base.Path());
      ASSERT_EQ(left.size(), 1u) << "the killed process made no folder";
      next.hold([&] {
        const std::vector<std::string> now = Entries(base.Path());
        EXPECT_EQ(now.size(), 1u);
        EXPECT_FALSE(stdfs::exists(base / left[0])) << left[0] << " was left";
      });
    }
  }
}

// A table saved in a private folder locks its folder: the lock its maker holds leaves the folder
// itself free, else the save would wait on its own process for ever.
TEST(PrivateFolders, TheFolderItselfStaysFreeForAFolderLock) {
  zdtest::TTempFolder base;
  const zdtest::TScopedEnv tmpdir("TMPDIR", base.Path());
  const TPrivateFolder folder("gis_table_");
  for (const std::string& path : {folder.Path(), ProcessTempFolder()}) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << path << ": " << std::strerror(errno);
    ::close(fd);
  }
}

// A folder of that mode under `path` with a file, as its maker leaves it: with the file of the
// lock it took, unless `lock` says otherwise (nullptr: none).
bool LeftFolder(const std::string& path, mode_t mode, const char* lock = "12345") {
  stdfs::create_directory(path);
  zdtest::WriteAll(path + "/keep.txt", "keep");
  if (lock) zdtest::WriteAll(path + "/.lock", lock);
  return ::chmod(path.c_str(), mode) == 0;
}

// Only a folder whose maker is gone goes: whatever else stands under a name of the kind stays, as
// does a folder whose name merely begins like one, and what a link leads to.
TEST(PrivateFolders, OnlyTheFoldersOfGoneMakersAreRemoved) {
  zdtest::TTempFolder base;
  zdtest::TTempFolder elsewhere;
  ASSERT_TRUE(LeftFolder(elsewhere / "folder", 0700));
  const std::string gone = std::to_string(zdtest::EndedProcess());
  const std::string live = std::to_string(::getpid());
  int held = -1;
  const struct {
    const char* name;
    std::string entry;
    std::function<bool(const std::string& path)> make;  // false: cannot be made here
    bool stays;
  } cases[] = {
      {"a gone maker's folder", "zemdesk_" + gone + "-aZ09bY", [](const auto& path) { return LeftFolder(path, 0700); },
       false},
      {"a folder of a live process", "zemdesk_" + live + "-abcdef", [](const auto& path) { return LeftFolder(path, 0700); },
       true},
      // A maker in another process number space, whose number names no process here.
      {"a folder whose lock is held", "zemdesk_" + gone + "-abcdef",
       [&](const auto& path) {
         held = LeftFolder(path, 0700) ? ::open((path + "/.lock").c_str(), O_RDONLY | O_CLOEXEC) : -1;
         return held >= 0 && ::flock(held, LOCK_EX) == 0;
       },
       true},
      // Its maker could not make the file of its lock.
      {"a folder without its lock", "zemdesk_" + gone + "-abcdel",
       [](const auto& path) { return LeftFolder(path, 0700, nullptr); }, true},
      // A new folder whose maker has not taken its lock yet, or whose file system refused it.
      {"a folder with an empty lock", "zemdesk_" + gone + "-abcden", [](const auto& path) { return LeftFolder(path, 0700, ""); },
       true},
      {"a pipe at its lock's name", "zemdesk_" + gone + "-abcdem",
       [](const auto& path) { return LeftFolder(path, 0700, nullptr) && ::mkfifo((path + "/.lock").c_str(), 0600) == 0; },
       true},
      {"a link to a folder of ours", "zemdesk_" + gone + "-abcdeg",
       [&](const auto& path) { return ::symlink((elsewhere / "folder").c_str(), path.c_str()) == 0; }, true},
      {"a file", "zemdesk_" + gone + "-abcdeh",
       [](const auto& path) {
         zdtest::WriteAll(path, "keep");
         return ::chmod(path.c_str(), 0700) == 0;
       },
       true},
      {"a pipe", "zemdesk_" + gone + "-abcdei", [](const auto& path) { return ::mkfifo(path.c_str(), 0700) == 0; }, true},
      {"a folder open to others", "zemdesk_" + gone + "-abcdej",
       [](const auto& path) { return LeftFolder(path, 0755); }, true},
      // Root may give its folder away; another user could only make one of that name.
      {"another user's folder", "zemdesk_" + gone + "-abcdek",
       [](const auto& path) { return LeftFolder(path, 0700) && ::chown(path.c_str(), 4242, 4242) == 0; }, true},
      {"a longer name", "zemdesk_" + gone + "-abcdef-extra", [](const auto& path) { return LeftFolder(path, 0700); },
       true},
      {"a shorter name", "zemdesk_" + gone + "-abcde", [](const auto& path) { return LeftFolder(path, 0700); }, true},
      {"an office run's folder", "zemdesk_office_" + gone + "-abcdef",
       [](const auto& path) { return LeftFolder(path, 0700); }, false},
      {"a table's copy", "gis_table_" + gone + "-abcdef", [](const auto& path) { return LeftFolder(path, 0700); },
       false},
      // A name of no kind the system makes may be another program's.
      {"a kind the system never makes", "zemdesk_other_" + gone + "-abcdef",
       [](const auto& path) { return LeftFolder(path, 0700); }, true},
      {"another program's folder", "other_" + gone + "-abcdef", [](const auto& path) { return LeftFolder(path, 0700); },
       true},
      {"a name without a number", "zemdesk_-abcdef", [](const auto& path) { return LeftFolder(path, 0700); }, true},
      {"a sign before the number", "zemdesk_+" + gone + "-abcdef",
       [](const auto& path) { return LeftFolder(path, 0700); }, true},
      {"a character mkdtemp never chooses", "zemdesk_" + gone + "-abc.ef",
       [](const auto& path) { return LeftFolder(path, 0700); }, true},
  };
  for (const auto& c : cases) {
    if (!c.make(base / c.entry)) ADD_FAILURE() << c.name << ": cannot make the case here: " << std::strerror(errno);
  }
  {
    const zdtest::TScopedEnv tmpdir("TMPDIR", base.Path());
    const std::string own = ProcessTempFolder();
    for (const auto& c : cases) {
      EXPECT_EQ(stdfs::exists(stdfs::symlink_status(base / c.entry)), c.stays) << c.name;
      if (c.stays && stdfs::is_directory(stdfs::symlink_status(base / c.entry))) {
        EXPECT_EQ(zdtest::ReadAll(base / c.entry + "/keep.txt"), "keep") << c.name;
      }
    }
    EXPECT_EQ(zdtest::ReadAll(elsewhere / "folder/keep.txt"), "keep");
    const auto staying = std::count_if(std::begin(cases), std::end(cases), [](const auto& c) { return c.stays; });
    EXPECT_EQ(Entries(base.Path()).size(), static_cast<size_t>(staying) + 1) << "besides " << own;
  }
  ::close(held);
}

TEST(NewTempFile, ReplacesWhatIsThereWithoutFollowingALink) {
  zdtest::TTempFolder base;
  const zdtest::TScopedEnv tmpdir("TMPDIR", base.Path());
  const std::string target = base / "victim.txt";
  zdtest::WriteAll(target, "keep");
  stdfs::create_symlink(target, ProcessTempFolder() + "report.xml");
  zdtest::WriteAll(ProcessTempFolder() + "sheet.exp", "an earlier picture");

  for (const char* name : {"report.xml", "sheet.exp", "Перечень координат.xlsx"}) {
    const std::string path = NewTempFile(name);
    EXPECT_EQ(path, ProcessTempFolder() + name);
    const struct stat st = Status(path);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    EXPECT_EQ(st.st_size, 0) << name;
  }
  EXPECT_EQ(zdtest::ReadAll(target), "keep");
  for (const char* bad : {"", ".", "..", "../x", "a/b"}) EXPECT_THROW(NewTempFile(bad), std::runtime_error) << bad;
}

}  // namespace
}  // namespace zemdesk::fs
