#include "platform/fs/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>

#include "support/scoped_env.h"
#include "support/temp_folder.h"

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
         stdfs::remove(folder);
         stdfs::create_directory_symlink(base / "elsewhere", stdfs::path(folder).parent_path());
         return true;
       }},
      {"a file", [](const std::string& folder) {
         stdfs::remove(folder);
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
    stdfs::remove(folder.Path());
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
// only its own.
TEST(ProcessTempFolder, AForkedChildHasAFolderOfItsOwn) {
  zdtest::TTempFolder base;
  const zdtest::TScopedEnv tmpdir("TMPDIR", base.Path());
  const std::string parents = ProcessTempFolder();
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    const std::string folder = ProcessTempFolder();
    NewTempFile("report.xml");
    std::exit(folder != parents && stdfs::exists(folder + "report.xml") && !stdfs::exists(parents + "report.xml") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child took its parent's folder";
  EXPECT_TRUE(stdfs::is_directory(parents)) << "the child's end removed its parent's folder";
  EXPECT_EQ(std::distance(stdfs::directory_iterator(base.Path()), stdfs::directory_iterator()), 1);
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
