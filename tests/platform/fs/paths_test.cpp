#include "platform/fs/paths.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/waits.h"

namespace zemdesk::fs {
namespace {

TEST(NativePath, BackslashesBecomeSlashes) {
  EXPECT_EQ(NativePath("Win64\\sign.exe"), "Win64/sign.exe");
  EXPECT_EQ(NativePath("/no/such\\Отчеты\\x.xml"), "/no/such/Отчеты/x.xml");
}

TEST(NativePath, ComponentsMatchWithoutRegardToLetterCase) {
  zdtest::TTempFolder tmp;
  std::filesystem::create_directories(tmp.Path() + "Отчеты/Межевой план");
  zdtest::WriteAll(tmp.Path() + "Отчеты/Межевой план/00 - Чистый лист.xml", "x");

  const std::string lowered = tmp.Path() + "отчеты\\межевой ПЛАН\\00 - чистый лист.xml";
  EXPECT_EQ(NativePath(lowered), tmp.Path() + "Отчеты/Межевой план/00 - Чистый лист.xml");
  EXPECT_TRUE(FileExists(lowered));
  EXPECT_TRUE(DirectoryExists(tmp.Path() + "ОТЧЕТЫ"));
}

TEST(NativePath, MissingTailIsKeptAsWrittenForCreation) {
  zdtest::TTempFolder tmp;
  std::filesystem::create_directories(tmp.Path() + "Проект");
  EXPECT_EQ(NativePath(tmp.Path() + "проект\\Новый.txt"), tmp.Path() + "Проект/Новый.txt");
  WriteFileBytes(tmp.Path() + "проект\\Новый.txt", "abc");
  EXPECT_EQ(ReadFileBytes(tmp.Path() + "ПРОЕКТ\\новый.TXT"), "abc");
}

// What is read as a file's bytes is a file: a folder would read as nothing, a pipe would keep the
// read waiting for a writer; a link to a file is read as the file.
TEST(ReadFileBytes, ANameThatIsNoFileIsRefusedUnread) {
  zdtest::TTempFolder tmp;
  zdtest::WriteAll(tmp / "файл.pdf", "%PDF");
  std::filesystem::create_symlink(tmp / "файл.pdf", tmp / "ссылка.pdf");
  std::filesystem::create_directory(tmp / "папка.pdf");
  ASSERT_TRUE(zdtest::MakePipe(tmp / "канал.pdf"));
  EXPECT_EQ(ReadFileBytes(tmp / "ссылка.pdf"), "%PDF");
  for (const std::string name : {"папка.pdf", "канал.pdf"}) {
    try {
      ReadFileBytes(tmp / name);
      ADD_FAILURE() << name << " read";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "Файл \"" + tmp / name + "\" не прочитан. Это не файл.");
    }
  }
}

TEST(NativePath, DoubledSeparatorOfAFolderWithItsBackslashIsAccepted) {
  zdtest::TTempFolder tmp;
  zdtest::WriteAll(tmp.Path() + "log.txt", "1");
  EXPECT_TRUE(FileExists(tmp.Path() + "\\log.txt"));
}

TEST(ReplaceFileBytes, AFailedReplacementLeavesTheOldFileAndNoPart) {
  zdtest::TTempFolder tmp;
  const std::string file = tmp / "plan.xml.sig";
  ReplaceFileBytes(file, "first");
  ReplaceFileBytes(file, "second");
  EXPECT_EQ(zdtest::ReadAll(file), "second");

  // A folder in the file's place cannot be replaced by a file: the write itself succeeds and
  // the failure comes at the very end, where a truncating write would already have lost data.
  const std::string folder = tmp / "held.sig";
  std::filesystem::create_directories(folder + "/inside");
  EXPECT_THROW(ReplaceFileBytes(folder, "new"), std::runtime_error);
  EXPECT_TRUE(std::filesystem::is_directory(folder + "/inside"));
  EXPECT_THROW(ReplaceFileBytes(tmp / "no such folder/x.sig", "new"), std::runtime_error);
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.Path())) ++entries;
  EXPECT_EQ(entries, 2u) << "plan.xml.sig and held.sig, no part left behind";
}

// While it lives, no file grows past `bytes` bytes, as on a disk that fills up: a write past them
// fails instead of the process being stopped.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    const rlimit limit{bytes, old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, SIG_DFL);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit old_{};
};

// What stands at the name a file is replaced at, and what happens at the part name while the new
// bytes are written there: the name ends holding the new file, with the old one's mode or a new
// file's, or the old file as it was; nothing else is left in the folder, and what a link led to
// is never written.
TEST(ReplaceFile, WhatStandsAtTheNameAndAtThePartNameEndsWholeAndAlone) {
  const mode_t umaskNow = ::umask(0);
  ::umask(umaskNow);
  const mode_t freshMode = 0666 & ~umaskNow;
  const auto file = [](mode_t mode) {
    return [mode](const std::string& name) {
      zdtest::WriteAll(name, "old");
      ::chmod(name.c_str(), mode);
    };
  };
  // The file a link leads to, beside the name.
  const auto linked = [](const std::string& name) {
    zdtest::WriteAll(name + ".linked", "linked");
    ::chmod((name + ".linked").c_str(), 0600);
    return std::filesystem::path(name).filename().string() + ".linked";
  };
  const auto link = [linked](const std::string& name) { std::filesystem::create_symlink(linked(name), name); };
  // Someone else's link at the part name this process writes at, found as a replacement names it.
  const auto linkAtThePart = [file, linked](const std::string& name) {
    file(0600)(name);
    std::string part;
    try {
      ReplaceFile(name, [&part](const std::string& p) {
        part = p;
        throw std::runtime_error("only the part's name was wanted");
      });
    } catch (const std::runtime_error&) {
    }
    std::filesystem::create_symlink(linked(name), part);
  };
  const auto bytes = [](const std::string& name) { ReplaceFileBytes(name, "new"); };
  const auto fullDisk = [](const std::string& name) {
    const TFileSizeLimit limit(2);
    ReplaceFileBytes(name, "new");
  };
  const auto failingAfterMakingThePart = [](const std::string& name) {
    ReplaceFile(name, [](const std::string& part) {
      zdtest::WriteAll(part, "ne");
      throw std::runtime_error("the disk is full");
    });
  };
  // Another process replaces the same file while this one writes: each has a part of its own, and
  // the one that places its file last wins.
  const auto anotherProcessMeanwhile = [](const std::string& name) {
    ReplaceFile(name, [&name](const std::string& part) {
      zdtest::WriteAll(part, "new");
      const pid_t other = fork();
      if (other == 0) {
        try {
          ReplaceFileBytes(name, "the other's");
          _exit(0);
        } catch (...) {
          _exit(1);
        }
      }
      const std::optional<int> status = zdtest::WaitForChild(other, "the other process's replacement");
      ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "the other process's replacement failed";
      ASSERT_EQ(zdtest::ReadAll(name), "the other's");
      ASSERT_EQ(zdtest::ReadAll(part), "new");
    });
  };
  const struct {
    const char* what;
    std::function<void(const std::string& name)> put;  // at the name (and the part name) before; nothing when empty
    std::function<void(const std::string& name)> replace;
    bool replaced;
    const char* bytes;  // at the name after
    mode_t mode;        // of the file at the name after; 0: a new file's
  } cases[] = {
      {"nothing", nullptr, bytes, true, "new", 0},
      {"a file of its owner alone", file(0600), bytes, true, "new", 0600},
      {"a file for all to write", file(0666), bytes, true, "new", 0666},
      {"a read-only file", file(0444), bytes, false, "old", 0444},
      {"a link to a file of its owner alone", link, bytes, true, "new", 0},
      {"a file, and a link at the part name", linkAtThePart, bytes, false, "old", 0600},
      {"a file, the disk full while the bytes are written", file(0600), fullDisk, false, "old", 0600},
      {"a file, the write failing after making the part", file(0600), failingAfterMakingThePart, false, "old", 0600},
      {"a file, another process replacing it meanwhile", file(0600), anotherProcessMeanwhile, true, "new", 0600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    zdtest::TTempFolder tmp;
    const std::string name = tmp / "Схема.pdf";
    if (c.put) c.put(name);
    bool thrown = false;
    try {
      c.replace(name);
    } catch (const std::exception&) {
      thrown = true;
    }
    EXPECT_EQ(thrown, !c.replaced);
    struct stat st {};
    ASSERT_EQ(::lstat(name.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, c.mode ? c.mode : freshMode);
    EXPECT_EQ(zdtest::ReadAll(name), c.bytes);
    std::vector<std::string> names = {"Схема.pdf"};
    if (std::filesystem::exists(name + ".linked")) {
      EXPECT_EQ(zdtest::ReadAll(name + ".linked"), "linked");
      names.push_back("Схема.pdf.linked");
    }
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(tmp.Path())) found.push_back(e.path().filename().string());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, names);
  }
}

// The replacing rename takes the name only from the file it was told stands there, or only where
// none does: whatever else it finds there (another upload's store) stays under the name, and the
// file it was to move stays where it was.
TEST(RenameOver, TakesTheNameOnlyFromTheFileExpectedAndLeavesAnyOtherWhereItStands) {
  enum class TUnder { Nothing, TheExpected, AnotherFile };
  const struct {
    const char* name;
    TUnder under;
    bool expectsAFile;  // told a file stands there, or that none does
    bool renamed;
  } cases[] = {
      {"the file expected", TUnder::TheExpected, true, true},
      {"another file than the one expected", TUnder::AnotherFile, true, false},
      {"nothing where a file was expected", TUnder::Nothing, true, false},
      {"nothing, as expected", TUnder::Nothing, false, true},
      {"a file where none was expected", TUnder::AnotherFile, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder tmp;
    const std::string from = tmp / "EGRN.fdb.part1", to = tmp / "EGRN.fdb", looked = tmp / "looked at";
    zdtest::WriteAll(from, "moved");
    zdtest::WriteAll(looked, "the file looked at");
    if (c.under == TUnder::TheExpected) std::filesystem::rename(looked, to);
    if (c.under == TUnder::AnotherFile) zdtest::WriteAll(to, "another upload's store");
    const std::optional<TFileId> expected = c.expectsAFile ? FileIdOf(c.under == TUnder::TheExpected ? to : looked)
                                                           : std::nullopt;
    ASSERT_EQ(expected.has_value(), c.expectsAFile);

    EXPECT_EQ(RenameOver(from, to, expected), c.renamed);

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(tmp.Path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    if (c.renamed) {
      EXPECT_EQ(zdtest::ReadAll(to), "moved");
      EXPECT_FALSE(std::filesystem::exists(from));
      // The file it replaced is gone, and nothing else is left behind.
      EXPECT_EQ(names, (c.under == TUnder::TheExpected ? std::vector<std::string>{"EGRN.fdb"}
                                                      : std::vector<std::string>{"EGRN.fdb", "looked at"}));
      continue;
    }
    EXPECT_EQ(zdtest::ReadAll(from), "moved");
    if (c.under == TUnder::AnotherFile) {
      EXPECT_EQ(zdtest::ReadAll(to), "another upload's store");
    } else {
      EXPECT_FALSE(std::filesystem::exists(to));
    }
    EXPECT_EQ(zdtest::ReadAll(looked), "the file looked at");
  }
}

// A header made shorter leaves no tail of the longer one; a file that cannot be made is an error
// naming it.
TEST(OverwriteFileBytes, ShorterBytesLeaveNoTailAndAMissingFolderIsNamed) {
  zdtest::TTempFolder tmp;
  const std::string file = tmp / "~ГКН_Участки.0123456789abcdef.tab";
  OverwriteFileBytes(file, "!table\n!charset Neutral\n");
  OverwriteFileBytes(file, "!table\n");
  EXPECT_EQ(zdtest::ReadAll(file), "!table\n");
  const std::string missing = tmp / "no such folder/x.tab";
  try {
    OverwriteFileBytes(missing, "x");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace zemdesk::fs
