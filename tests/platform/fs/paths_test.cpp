#include "platform/fs/paths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/temp_folder.h"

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
  ASSERT_EQ(mkfifo((tmp / "канал.pdf").c_str(), 0644), 0);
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
