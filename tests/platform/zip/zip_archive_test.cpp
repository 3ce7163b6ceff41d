#include "platform/zip/zip_archive.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/temp_folder.h"

namespace zemdesk::zip {
namespace {

TEST(ZipArchive, EntriesReadBackWithUtf8FlagAndDeflate) {
  zdtest::TTempFolder tmp;
  zdtest::WriteAll(tmp / "source.txt", std::string(100000, 'q'));
  {
    TZipWriter writer(tmp / "a.zip");
    writer.AddFile("Папка/source.txt", tmp / "source.txt");
    writer.AddBytes("empty.bin", "");
    writer.Close();
  }
  const auto entries = ReadZipEntries(tmp / "a.zip", true);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "Папка/source.txt");
  EXPECT_EQ(entries[0].bytes, std::string(100000, 'q'));
  EXPECT_EQ(entries[1].size, 0u);
  for (const auto& e : entries) {
    EXPECT_EQ(e.flags & kUtf8NameFlag, kUtf8NameFlag) << e.name;
    EXPECT_EQ(e.method, 8) << e.name;
  }
}

TEST(ZipArchive, DamagedOrMissingArchiveIsAnError) {
  zdtest::TTempFolder tmp;
  std::string text;
  for (int i = 0; i < 5000; ++i) text += std::to_string(i * 7919) + ";";
  {
    TZipWriter writer(tmp / "a.zip");
    writer.AddBytes("data.txt", text);
    writer.Close();
  }
  std::string bytes = zdtest::ReadAll(tmp / "a.zip");
  bytes[100] = static_cast<char>(bytes[100] ^ 0x55);  // inside the compressed data
  zdtest::WriteAll(tmp / "a.zip", bytes);
  EXPECT_THROW(ReadZipEntries(tmp / "a.zip"), std::runtime_error);
  EXPECT_THROW(ReadZipEntries(tmp / "none.zip"), std::runtime_error);
  EXPECT_THROW(TZipWriter(tmp / "no/such/folder/a.zip"), std::runtime_error);
}

}  // namespace
}  // namespace zemdesk::zip
