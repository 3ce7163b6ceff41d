#include "platform/fs/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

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

TEST(NativePath, DoubledSeparatorOfAFolderWithItsBackslashIsAccepted) {
  zdtest::TTempFolder tmp;
  zdtest::WriteAll(tmp.Path() + "log.txt", "1");
  EXPECT_TRUE(FileExists(tmp.Path() + "\\log.txt"));
}

}  // namespace
}  // namespace zemdesk::fs
