/*
 * Checks the log files: which kind goes to which file, how a log is started and extended, and how
 * an error is both logged and shown. Each test that writes uses its own temporary folder and reads
 * the result back as raw bytes, since the text on disk is in Windows-1251.
 */
#include "_common/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace zemdesk {
namespace {

// The bracket must close right after the seconds, so a line with milliseconds does not match this
// pattern.
const std::regex kShortLine(R"(\[\d\d\.\d\d\.\d\d \d\d:\d\d:\d\d\] .*)");
const std::regex kLongLine(R"(\[\d\d\.\d\d\.\d\d \d\d:\d\d:\d\d \d\d\d\] .*)");

std::vector<std::string> Lines(const std::string& path) {
  const std::string all = zdtest::ReadAll(path);
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < all.size()) {
    const size_t end = all.find("\r\n", pos);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    // Without this stop, npos + 2 would wrap round to 1 and the loop would never end.
    if (end == std::string::npos) break;
    lines.push_back(all.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

TEST(Log, KindsSelectTheFile) {
  EXPECT_EQ(LogFileName(1), "log_zemdesk.txt");
  EXPECT_EQ(LogFileName(4), "log_zemdesk.txt");
  EXPECT_EQ(LogFileName(8), "log_zemdesk.txt");
  EXPECT_EQ(LogFileName(2), "log_kvadra.txt");
  EXPECT_EQ(LogFileName(16), "log_ostrova.txt");
  // Kinds are compared whole, not as bit masks: 3 is not taken as 1 and 2 together.
  for (int kind : {0, 3, 32, -1}) EXPECT_EQ(LogFileName(kind), "") << kind;
}

TEST(Log, CreateRestartsTheFileAndAppendAddsMillisecondLines) {
  zdtest::TTempFolder tmp;
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += "old line\r\n";
  zdtest::WriteAll(tmp / "log_zemdesk.txt", hundred);

  CreateLog(tmp.Path(), 1, "Старт");
  AppendLogLine(tmp.Path(), 4, "Карта-план");
  AppendLogLine(tmp.Path(), 8, "Проект");

  const auto lines = Lines(tmp / "log_zemdesk.txt");
  // The hundred old lines are gone, and kinds 1, 4 and 8 share one file, so three lines remain.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(std::regex_match(lines[0], kShortLine)) << lines[0];
  EXPECT_TRUE(std::regex_match(lines[1], kLongLine)) << lines[1];
  // Windows-1251 on disk: "Старт" is five single bytes.
  EXPECT_EQ(lines[0].substr(lines[0].size() - 5), "\xD1\xF2\xE0\xF0\xF2");
}

TEST(Log, UnknownKindsAndEmptyFoldersWriteNothing) {
  zdtest::TTempFolder tmp;
  CreateLog(tmp.Path(), 3, "x");
  CreateLog(tmp.Path(), 32, "x");
  CreateLog("", 1, "x");
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Path()));
}

TEST(Log, AppendNeverCreatesAMissingLog) {
  zdtest::TTempFolder tmp;
  AppendLogLine(tmp.Path(), 1, "lost");
  // A missing folder is passed over silently when appending, whereas CreateLog throws for one.
  AppendLogLine(tmp / "no such folder/", 1, "lost");
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Path()));
}

TEST(Log, CreateInAMissingFolderFails) {
  zdtest::TTempFolder tmp;
  EXPECT_THROW(CreateLog(tmp / "missing/", 1, "x"), std::runtime_error);
}

TEST(Log, ReportErrorLogsThePlaceAndShowsTheMessageAlone) {
  zdtest::TTempFolder tmp;
  zdtest::TMessageBoxRecorder boxes;
  CreateLog(tmp.Path(), 2, "start");
  ReportError(0, tmp.Path(), 2, "Ошибка", "GetConProvider", "сбой");
  const auto lines = Lines(tmp / "log_kvadra.txt");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("GetConProvider: \xF1\xE1\xEE\xE9"), std::string::npos);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "сбой");
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
}

}  // namespace
}  // namespace zemdesk
