// Files written through the write-back buffer hold the bytes a plain write leaves, whatever the
// order of seeks, reads and writes; a failed write is counted even when only the closing shows it.
#include "engine/buffered_writes.h"

#include <cpl_vsi.h>
#include <gtest/gtest.h>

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
  const std::string big(3 << 20, 'b');  // beyond the buffer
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
  };
  zdtest::TTempFolder folder;
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string plain = folder / ("plain" + std::to_string(i));
    const std::string buffered = folder / ("buffered" + std::to_string(i));
    EXPECT_EQ(Played(buffered, true, cases[i]), Played(plain, false, cases[i])) << "case " << i;
  }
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
