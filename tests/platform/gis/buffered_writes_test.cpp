// Files written through the write-back buffer hold the bytes a plain write leaves, whatever the
// order of seeks, reads and writes; a failed write is counted even when only the closing shows it.
#include "engine/buffered_writes.h"

#include <cpl_vsi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

struct TStep {
  enum TKind { Write, Read, Truncate } kind;
  long offset;  // from the start; -1 for the end of the file
  std::string bytes;  // what is written; for a read its length is what is read
};

// The bytes of every read, in order, then the file's content, with the file written plainly or
// through the buffer.
std::vector<std::string> Played(const std::string& path, bool buffered, const std::vector<TStep>& steps) {
  const std::string name = buffered ? gis::BufferedWritePath(path) : path;
  VSILFILE* f = VSIFOpenL(name.c_str(), "wb+");
  EXPECT_NE(f, nullptr) << path;
  std::vector<std::string> seen;
  for (const TStep& step : steps) {
    if (step.kind == TStep::Truncate) {
      EXPECT_EQ(VSIFTruncateL(f, static_cast<vsi_l_offset>(step.offset)), 0);
      continue;
    }
    if (step.offset < 0) {
      VSIFSeekL(f, 0, SEEK_END);
    } else {
      VSIFSeekL(f, static_cast<vsi_l_offset>(step.offset), SEEK_SET);
    }
    if (step.kind == TStep::Write) {
      EXPECT_EQ(VSIFWriteL(step.bytes.data(), 1, step.bytes.size(), f), step.bytes.size());
    } else {
      std::string got(step.bytes.size(), '\0');
      got.resize(VSIFReadL(got.data(), 1, got.size(), f));
      seen.push_back(got + (VSIFEofL(f) ? "<eof>" : "") + "@" + std::to_string(VSIFTellL(f)));
    }
  }
  EXPECT_EQ(VSIFCloseL(f), 0);
  seen.push_back(zdtest::ReadAll(path));
  return seen;
}

TEST(BufferedWrites, SeeksReadsAndWritesLeaveThePlainWritesBytes) {
  const long kPage = 16 << 10;  // the buffer's page
  const std::string big(3 << 20, 'b');
  const std::string beyondKept(12 << 20, 'k');  // more than the 8 MB kept of one file
  const std::vector<std::vector<TStep>> cases = {
      // Records with an end mark after each, as the MapInfo driver writes its data file.
      {{TStep::Write, 0, "head"}, {TStep::Write, 4, "rec1"}, {TStep::Write, -1, "\x1a"}, {TStep::Write, 8, "rec2"},
       {TStep::Write, -1, "\x1a"}, {TStep::Write, 0, "HEAD"}},
      // Reads of bytes still held, across their edge and past the end.
      {{TStep::Write, 0, "abcdef"}, {TStep::Read, 2, "xx"}, {TStep::Read, 4, "xxxxxx"}, {TStep::Write, 3, "Z"},
       {TStep::Read, 0, "xxxxxxx"}},
      // A write away from the held run, a hole left unwritten, a write before the run.
      {{TStep::Write, 100, "far"}, {TStep::Write, 10, "near"}, {TStep::Write, 2000000, "beyond"},
       {TStep::Write, 103, "on"}},
      // A run larger than the buffer, rewritten in the middle, then the file cut.
      {{TStep::Write, 0, "start"}, {TStep::Write, 5, big}, {TStep::Write, 1 << 20, "mid"}, {TStep::Truncate, 4096, ""},
       {TStep::Write, -1, "tail"}, {TStep::Read, 4090, "xxxxxxxxxx"}},
      // Writes and reads across the edge of two pages.
      {{TStep::Write, kPage - 3, "across"}, {TStep::Read, kPage - 5, "xxxxxxxxxx"}, {TStep::Write, kPage - 1, "EDGE"},
       {TStep::Read, 0, std::string(kPage + 8, 'x')}},
      // A gap left by a write past the end reads as zeros, within a kept page and beyond it.
      {{TStep::Write, 0, "a"}, {TStep::Write, 3 * kPage + 10, "z"}, {TStep::Read, 0, "xxxx"},
       {TStep::Read, 2 * kPage - 2, "xxxx"}, {TStep::Read, 3 * kPage + 8, "xxxxxx"}},
      // A cut inside a changed page: the bytes past it are gone when the file grows again, also
      // from the page touched last.
      {{TStep::Write, 0, std::string(kPage + 300, 'x')}, {TStep::Truncate, kPage + 100, ""},
       {TStep::Read, kPage + 90, "xxxxxxxxxxxxxxxxxxxx"}, {TStep::Write, kPage + 200, "past"},
       {TStep::Read, kPage + 96, "xxxxxxxx"}, {TStep::Truncate, 10, ""}, {TStep::Truncate, 3 * kPage, ""},
       {TStep::Read, kPage + 196, "xxxxxxxx"}, {TStep::Read, 8, "xxxx"}, {TStep::Write, -1, "end"}},
      // More pages than are kept: the first, written back to make room, is read again and
      // changed; one write larger than all the kept pages.
      {{TStep::Write, 0, "first"}, {TStep::Write, 7, beyondKept}, {TStep::Read, 0, "xxxxxxxxx"},
       {TStep::Write, 2, "IRS"}, {TStep::Read, 0, "xxxxxxxxx"}, {TStep::Write, 40, "x"},
       {TStep::Write, 0, beyondKept}, {TStep::Read, 20 * kPage, "xxx"}},
  };
  zdtest::TTempFolder folder;
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string plain = folder / ("plain" + std::to_string(i));
    const std::string buffered = folder / ("buffered" + std::to_string(i));
    const std::vector<std::string> got = Played(buffered, true, cases[i]);
    const std::vector<std::string> want = Played(plain, false, cases[i]);
    ASSERT_EQ(got.size(), want.size()) << "case " << i;
    for (size_t j = 0; j < got.size(); ++j) {
      // Told by the first differing byte: the strings run to megabytes.
      const auto differs = std::mismatch(got[j].begin(), got[j].end(), want[j].begin(), want[j].end()).first;
      EXPECT_TRUE(got[j] == want[j]) << "case " << i << (j + 1 == got.size() ? ", the file" : ", read " + std::to_string(j))
                                     << ": sizes " << got[j].size() << " and " << want[j].size() << ", differ from byte "
                                     << differs - got[j].begin();
    }
  }
}

// A page written back to make room is read again when written anew, though GDAL opened the file
// only for writing.
TEST(BufferedWrites, AFileOpenedOnlyForWritingIsRewrittenBeyondTheKeptPages) {
  zdtest::TTempFolder folder;
  const std::string path = folder / "written.bin";
  std::string expected(12 << 20, 'w');
  VSILFILE* f = VSIFOpenL(gis::BufferedWritePath(path).c_str(), "wb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(VSIFWriteL(expected.data(), 1, expected.size(), f), expected.size());
  VSIFSeekL(f, 3, SEEK_SET);
  EXPECT_EQ(VSIFWriteL("again", 1, 5, f), 5u);
  EXPECT_EQ(VSIFCloseL(f), 0);
  expected.replace(3, 5, "again");
  EXPECT_TRUE(zdtest::ReadAll(path) == expected);
}

// The files of one table share one bound of kept pages, however large each grows: a table's
// save holds no more memory for a larger plan. Pages another file let go of are read again.
TEST(BufferedWrites, TheFilesOfOneTableKeepTheirPagesWithinOneBound) {
  zdtest::TTempFolder folder;
  const std::vector<std::string> names = {"t.dat", "t.map", "t.id"};
  std::vector<VSILFILE*> files;
  std::vector<std::string> expected(names.size());
  for (const std::string& name : names) {
    files.push_back(VSIFOpenL(gis::BufferedWritePath(folder / name).c_str(), "wb"));
    ASSERT_NE(files.back(), nullptr);
  }
  const size_t kBound = 8 << 20, kChunk = 64 << 10;
  size_t mostKept = 0;
  for (size_t written = 0; written < 6 << 20; written += kChunk) {
    for (size_t i = 0; i < files.size(); ++i) {
      const std::string chunk(kChunk, static_cast<char>('a' + (written / kChunk + i) % 26));
      EXPECT_EQ(VSIFWriteL(chunk.data(), 1, chunk.size(), files[i]), chunk.size());
      expected[i] += chunk;
      // Back to the file's first bytes, let go of long ago, as a map file's index block is rewritten.
      VSIFSeekL(files[i], 0, SEEK_SET);
      EXPECT_EQ(VSIFWriteL(names[i].data(), 1, names[i].size(), files[i]), names[i].size());
      expected[i].replace(0, names[i].size(), names[i]);
      VSIFSeekL(files[i], 0, SEEK_END);
      mostKept = std::max(mostKept, gis::BufferedBytesKept());
    }
  }
  EXPECT_LE(mostKept, kBound);
  for (size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(VSIFCloseL(files[i]), 0);
    EXPECT_TRUE(zdtest::ReadAll(folder / names[i]) == expected[i]) << names[i];
  }
  EXPECT_EQ(gis::BufferedBytesKept(), 0u);
}

TEST(BufferedWrites, TheFileSystemBesideTheFilesIsTheRealOne) {
  zdtest::TTempFolder folder;
  zdtest::WriteAll(folder / "a.txt", "12345");
  VSIStatBufL stat{};
  ASSERT_EQ(VSIStatL(gis::BufferedWritePath(folder / "a.txt").c_str(), &stat), 0);
  EXPECT_EQ(stat.st_size, 5);
  EXPECT_EQ(VSIRename(gis::BufferedWritePath(folder / "a.txt").c_str(), gis::BufferedWritePath(folder / "b.txt").c_str()), 0);
  EXPECT_EQ(zdtest::ReadAll(folder / "b.txt"), "12345");
  EXPECT_EQ(VSIUnlink(gis::BufferedWritePath(folder / "b.txt").c_str()), 0);
  EXPECT_NE(VSIStatL((folder / "b.txt").c_str(), &stat), 0);
}

TEST(BufferedWrites, AWriteThatFailsOnlyAtTheClosingIsCounted) {
  const int before = gis::BufferedWriteFailures();
  VSILFILE* f = VSIFOpenL(gis::BufferedWritePath("/dev/full").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(VSIFWriteL("record", 1, 6, f), 6u);  // held: the device is not asked yet
  EXPECT_NE(VSIFCloseL(f), 0);
  EXPECT_GT(gis::BufferedWriteFailures(), before);
}

}  // namespace
