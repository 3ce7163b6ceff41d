/*
 * Checks writing, reading and extracting ZIP archives. A writer takes entries from files or from
 * memory, and Close finishes the archive; the tests then read it back in a later step, after the
 * writer is gone. Reading returns a list of entries, while extraction asks a callback for the
 * target path of each entry. Both take the same size limits and are expected to refuse with the
 * same message. Errors are std::runtime_error, and tests that need the wording catch them through
 * a small helper.
 */
#include "platform/zip/zip_archive.h"

#include <gtest/gtest.h>
#include <utime.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace zemdesk::zip {
namespace {

// 2021-03-04 05:06:08 local time: even seconds, which the archive's dates can hold.
std::time_t FixedLocalTime() {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so 121 and 2 mean March 2021.
  t.tm_year = 121;
  t.tm_mon = 2;
  t.tm_mday = 4;
  t.tm_hour = 5;
  t.tm_min = 6;
  t.tm_sec = 8;
  // A negative value lets mktime find out whether summer time applied on that date; a fixed 0
  // could shift the hour in some time zones.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// Returns the text of a std::runtime_error, or an empty string when nothing was thrown, so success
// and refusal can be compared as strings. Exceptions of other types pass through and fail the
// test.
std::string Message(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(ZipArchive, EntriesReadBackWithUtf8FlagDeflateAndDates) {
  struct TCase {
    const char* entry;
    std::string bytes;
    bool fromFile;
  } cases[] = {
      {"Папка/source.txt", std::string(100000, 'q'), true},
      {"one.bin", "\x01", true},
      {"empty.bin", "", false},
      {"bytes.txt", "written from memory", false},
  };
  zdtest::TTempFolder tmp;
  const std::time_t fixed = FixedLocalTime();
  const std::time_t before = std::time(nullptr);
  {
    // The inner block ends the writer's life before the archive is opened for reading.
    TZipWriter writer(tmp / "a.zip");
    int n = 0;
    for (const TCase& c : cases) {
      if (c.fromFile) {
        const std::string source = tmp / ("source" + std::to_string(n++));
        zdtest::WriteAll(source, c.bytes);
        const utimbuf times{fixed, fixed};
        // The date is set before the file is added, since the writer is expected to take it from
        // the source file.
        ASSERT_EQ(utime(source.c_str(), &times), 0);
        writer.AddFile(c.entry, source);
      } else {
        writer.AddBytes(c.entry, c.bytes);
      }
    }
    writer.Close();
  }
  const auto entries = ReadZipEntries(tmp / "a.zip", true);
  ASSERT_EQ(entries.size(), std::size(cases));
  for (size_t i = 0; i < entries.size(); ++i) {
    const TZipEntry& e = entries[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.name, cases[i].entry);
    EXPECT_EQ(e.bytes, cases[i].bytes);
    EXPECT_EQ(e.size, cases[i].bytes.size());
    // The flag is expected on plain ASCII names as well, not only on the Cyrillic one.
    EXPECT_EQ(e.flags & kUtf8NameFlag, kUtf8NameFlag);
    // Method 8 is deflate. It is used even for the empty entry and the one of a single byte, where
    // compression gains nothing.
    EXPECT_EQ(e.method, 8);
    if (cases[i].fromFile) {
      EXPECT_EQ(e.modified, fixed) << "the source file's date";
    } else {
      // Entry dates go in steps of two seconds, so the stored time can lie slightly before the
      // moment taken at the start; the margin of 2 on both sides absorbs that.
      EXPECT_GE(e.modified, before - 2) << "the time of writing";
      EXPECT_LE(e.modified, std::time(nullptr) + 2);
    }
  }
}

TEST(ZipArchive, MissingSourceFileIsAnErrorThatNamesIt) {
  zdtest::TTempFolder tmp;
  TZipWriter writer(tmp / "a.zip");
  const std::string message = Message([&] { writer.AddFile("x.txt", tmp / "absent.txt"); });
  EXPECT_NE(message.find(tmp / "absent.txt"), std::string::npos) << message;
}

TEST(ZipArchive, DamagedOrMissingArchiveIsAnError) {
  zdtest::TTempFolder tmp;
  std::string text;
  // Varied numbers keep the packed data long. A repetitive text would shrink to a few bytes, and
  // position 100 would then fall outside the compressed data. The entry's header takes 30 bytes
  // and the name 8, so 100 lies well beyond them.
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
  // The writer does not create missing folders; it fails at construction, before an entry is
  // added.
  EXPECT_THROW(TZipWriter(tmp / "no/such/folder/a.zip"), std::runtime_error);
}

// Entry names fill a 16-bit length; long ones come back whole and unchanged.
TEST(ZipArchive, NamesOfAnyLengthReadBackWhole) {
  zdtest::TTempFolder tmp;
  // The values stand around 4096, a likely buffer size, and end at 65535, the largest length 16
  // bits can hold. Each entry contains its own length as text, so a mix-up between entries would
  // show.
  const size_t lengths[] = {1, 4095, 4096, 4097, 65535};
  {
    TZipWriter writer(tmp / "a.zip");
    for (const size_t length : lengths) writer.AddBytes(std::string(length, 'n'), std::to_string(length));
    writer.Close();
  }
  const auto entries = ReadZipEntries(tmp / "a.zip", true);
  ASSERT_EQ(entries.size(), std::size(lengths));
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].name, std::string(lengths[i], 'n'));
    EXPECT_EQ(entries[i].bytes, std::to_string(lengths[i]));
  }
}

class ZipLimits : public ::testing::Test {
 protected:
  // Two entries that unpack to 1000 and 600 bytes of the same letter: a few bytes packed.
  ZipLimits() {
    TZipWriter writer(archive);
    writer.AddBytes("a.txt", std::string(1000, 'a'));
    writer.AddBytes("b.txt", std::string(600, 'b'));
    writer.Close();
  }
  // The order of these two members matters: archive is built from tmp, and both must be ready
  // before the constructor's body writes the file.
  zdtest::TTempFolder tmp;
  std::string archive = tmp / "limits.zip";
};

TEST_F(ZipLimits, CountUnpackedBytesPerEntryAndInAll) {
  // Limits are inclusive: 1000 bytes per entry and 1600 in all are exactly what the archive needs,
  // and one byte less in either is refused. In the last case a.txt alone uses up the total of
  // 1000, and b.txt goes over it.
  struct TCase {
    TZipLimits limits;
    const char* refusal;  // "" when the archive passes
  } cases[] = {
      {{1000, 1600}, ""},
      {{999, 1600}, "Файл a.txt в архиве " },
      {{1000, 1599}, "распаковывается в файлы больше допустимого"},
      {{1 << 20, 1000}, "распаковывается в файлы больше допустимого"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.limits.entryBytes) + "/" + std::to_string(c.limits.totalBytes));
    const std::string read = Message([&] { ReadZipEntries(archive, false, c.limits); });
    const std::string extracted = Message([&] { ExtractZipEntries(archive, [&](const TZipEntry& e) { return tmp / ("x_" + e.name); }, c.limits); });
    if (*c.refusal == '\0') {
      EXPECT_EQ(read, "");
      EXPECT_EQ(extracted, "");
    } else {
      EXPECT_NE(read.find(c.refusal), std::string::npos) << read;
      // Reading and extraction must word a refusal identically, so the message does not depend on
      // which of them the caller uses.
      EXPECT_EQ(extracted, read);
    }
  }
}

TEST_F(ZipLimits, ExtractionStreamsEachEntryToItsFile) {
  // An empty path from the callback means that the entry is skipped; the next one is still
  // extracted.
  ExtractZipEntries(archive, [&](const TZipEntry& e) { return e.name == "a.txt" ? std::string() : tmp / "out.txt"; });
  EXPECT_FALSE(std::filesystem::exists(tmp / "a.txt"));
  EXPECT_EQ(zdtest::ReadAll(tmp / "out.txt"), std::string(600, 'b'));
}

TEST_F(ZipLimits, RefusedEntryLeavesNoPartOfItsFile) {
  // The first entry takes 1000 of the 1200 bytes allowed and is complete. The second would bring
  // the sum to 1600, so extraction throws, and b's file must not remain even in part.
  EXPECT_THROW(ExtractZipEntries(archive, [&](const TZipEntry& e) { return tmp / ("x_" + e.name); }, {1000, 1200}),
               std::runtime_error);
  EXPECT_EQ(zdtest::ReadAll(tmp / "x_a.txt"), std::string(1000, 'a')) << "finished before the limit";
  EXPECT_FALSE(std::filesystem::exists(tmp / "x_b.txt"));
}

// Names are matched without regard to letter case, as the original platform's file system did:
// an entry lands on the file the folder already has under another spelling, and two entries that
// differ only in case make one file (the later one's bytes), also in a subfolder made on the way.
TEST(ZipExtraction, EntriesLandOnTheFileOfAnyLetterCase) {
  zdtest::TTempFolder tmp;
  {
    TZipWriter writer(tmp / "a.zip");
    writer.AddBytes("ДАННЫЕ.TXT", "new");
    writer.AddBytes("Папка/Один.txt", "first");
    writer.AddBytes("папка/ОДИН.TXT", "second");
    writer.Close();
  }
  // The trailing slash is needed because the callback joins folder and entry name by plain
  // concatenation.
  const std::string out = tmp / "out/";
  std::filesystem::create_directories(out + "Папка");
  zdtest::WriteAll(out + "данные.txt", "old");
  ExtractZipEntries(tmp / "a.zip", [&](const TZipEntry& e) { return out + e.name; });
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(out)) {
    names.push_back(entry.path().lexically_relative(out).generic_string());
  }
  // Directory iteration has no fixed order, so the names are sorted before the comparison.
  std::sort(names.begin(), names.end());
  // Three archive entries leave two files and the existing folder. The first spelling on disk
  // stays in both cases: "данные.txt" from before the extraction, and "Один.txt" from the earlier
  // of the two entries, with the bytes of the later one.
  EXPECT_EQ(names, (std::vector<std::string>{"Папка", "Папка/Один.txt", "данные.txt"}));
  EXPECT_EQ(zdtest::ReadAll(out + "данные.txt"), "new");
  EXPECT_EQ(zdtest::ReadAll(out + "Папка/Один.txt"), "second");
}

}  // namespace
}  // namespace zemdesk::zip
