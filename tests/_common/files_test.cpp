/*
 * Checks the small file helpers: Base64 text, GUID text, making and deleting folders, and reading
 * ini values. They work on files in a temporary folder of each test; the last test also shows that
 * an ini value is returned in the same shared buffer as other text results.
 */
#include "_common/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "_common/result_buffers.h"
#include "support/temp_folder.h"

namespace zemdesk {
namespace {

TEST(Base64, PaddingFollowsTheByteCount) {
  EXPECT_EQ(EncodeBase64("", 0), "");
  EXPECT_EQ(EncodeBase64("M", 1), "TQ==");
  EXPECT_EQ(EncodeBase64("Ma", 2), "TWE=");
  EXPECT_EQ(EncodeBase64("Man", 3), "TWFu");
  const unsigned char high[] = {0xFF, 0xFE, 0xFD, 0x00};
  // Three bytes give four characters: FF FE FD becomes "//79". The single byte left over gives
  // "AA" and two padding signs. Bytes above 7F also show that they are not taken as negative
  // numbers.
  EXPECT_EQ(EncodeBase64(high, 4), "//79AA==");
}

TEST(Base64, FileToBase64ReadsTheWholeFileOrFails) {
  zdtest::TTempFolder tmp;
  // The length is given because the data starts with a zero byte, which would otherwise end the
  // string at once.
  zdtest::WriteAll(tmp / "pic.bin", std::string("\x00\x01\x02\x03\x04", 5));
  EXPECT_EQ(FileToBase64(tmp / "pic.bin"), "AAECAwQ=");
  EXPECT_THROW(FileToBase64(tmp / "missing.bin"), std::runtime_error);
}

TEST(Guid, LowerCaseHexInFiveGroups) {
  const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
  const std::string a = NewGuidText(), b = NewGuidText();
  EXPECT_TRUE(std::regex_match(a, form)) << a;
  EXPECT_NE(a, b);
}

TEST(Folders, MakeDirectoryIsOneLevel) {
  zdtest::TTempFolder tmp;
  EXPECT_TRUE(MakeDirectory(tmp / "Новая"));
  EXPECT_TRUE(MakeDirectory(tmp / "новая"));  // exists, spelled in another case
  EXPECT_FALSE(MakeDirectory(tmp / "нет\\такой"));
  EXPECT_TRUE(std::filesystem::is_directory(tmp / "Новая"));
}

TEST(Folders, DeleteFolderRemovesEverything) {
  zdtest::TTempFolder tmp;
  std::filesystem::create_directories(tmp / "a/b");
  zdtest::WriteAll(tmp / "a/b/f.txt", "x");
  EXPECT_TRUE(DeleteFolder(tmp / "a"));
  EXPECT_FALSE(std::filesystem::exists(tmp / "a"));
  // The second call finds nothing to delete, which is reported as false and not as success.
  EXPECT_FALSE(DeleteFolder(tmp / "a"));
}

TEST(Ini, SectionsAndKeysWithoutRegardToCase) {
  zdtest::TTempFolder tmp;
  // The same key stands first in another section, so a search that ignored sections would return
  // "wrong". Spaces around key and value and the enclosing quotes are dropped, and the last value
  // is in Windows-1251 but comes back as UTF-8.
  zdtest::WriteAll(tmp / "zrc_cfg.ini",
                   "; comment\r\n[Win32]\r\nCON=wrong\r\n[win64]\r\n con = Provider=X;Data Source=%s\\%s \r\n"
                   "Q=\"quoted\"\r\nName=\xCF\xF0\xEE\xE5\xEA\xF2\r\n");
  EXPECT_EQ(ReadIniValue(tmp / "zrc_cfg.ini", "Win64", "CON"), "Provider=X;Data Source=%s\\%s");
  EXPECT_EQ(ReadIniValue(tmp / "zrc_cfg.ini", "Win64", "Q"), "quoted");
  EXPECT_EQ(ReadIniValue(tmp / "zrc_cfg.ini", "Win64", "Name"), "Проект");
  EXPECT_EQ(ReadIniValue(tmp / "zrc_cfg.ini", "Win64", "None"), "");
  EXPECT_EQ(ReadIniValue(tmp / "missing.ini", "Win64", "CON"), "");
}

TEST(Ini, ReadIniStringSharesTheTemporaryFolderBuffer) {
  zdtest::TTempFolder tmp;
  zdtest::WriteAll(tmp / "a.ini", "[S]\r\nK=value\r\n");
  const char* temp = ReturnText(TResultBuffer::rbCommon, GetTempDir());
  EXPECT_EQ(std::string(temp), GetTempDir());
  const char* ini = ReadIniString(tmp / "a.ini", "S", "K");
  // The addresses are equal, so the second result has overwritten the first: temp now reads
  // "value".
  EXPECT_EQ(temp, ini);
  EXPECT_STREQ(temp, "value");
}

}  // namespace
}  // namespace zemdesk
