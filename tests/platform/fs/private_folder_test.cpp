#include "platform/fs/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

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
  // A folder of that name that is open to others is not taken for the process's own.
  ::chmod(remade.c_str(), 0777);
  EXPECT_NE(ProcessTempFolder(), remade);

  const zdtest::TScopedEnv moved("TMPDIR", second.Path());
  EXPECT_EQ(stdfs::path(ProcessTempFolder()).parent_path().parent_path(), stdfs::path(second.Path()).parent_path());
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
