// A stop asked while files are added is no fault of the file being added nor of the store: the
// adding ends there, the files before it stay added, and the stop passes on to be told once by the
// program as it ends; nothing is told of it as a file not added, nor as the adding's error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "loader/file_adding.h"
#include "loader/readers.h"
#include "loader/store_fixture.h"
#include "loader/xml_files.h"
#include "platform/process/stop_signals.h"

namespace {

using ::testing::HasSubstr;

const std::string kFirst = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml";
const std::string kSecond = ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/kitangelov_kvzu07.xml";
const std::string kThird = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/rrstudio_doc9359401.xml";

class FileAddingStopTest : public regfeed_test::TStoreTest {
 protected:
  // Adds the three files, the second one's prepare pass throwing `failure`; the lines of the
  // adding's progress and its messages.
  std::vector<std::string> Add(const std::function<void()>& failure, std::vector<std::string>& lines) {
    const regfeed::TPreparePass prepare = [&](std::uint16_t kind, const std::string& path, regfeed::TPrepareData& data) {
      if (path == kSecond) failure();
      regfeed::PrepareXmlFile(kind, path, store, data);
    };
    return regfeed::AddXmlFiles(
        store, {kFirst, kSecond, kThird}, [&lines](const std::string& text, std::int32_t) { lines.push_back(text); },
        [&lines](const std::string& text, bool, std::int32_t) { lines.push_back(text); }, [] {}, prepare);
  }

  std::vector<std::string> Listed() {
    std::vector<std::string> files;
    for (const regfeed::TXmlFileRow& row : regfeed::ReadXmlFiles(store)) files.push_back(row.XmlFile);
    return files;
  }
};

TEST_F(FileAddingStopTest, AFileThatFailsItsReadingIsRefusedAndTheAddingGoesOn) {
  std::vector<std::string> lines;
  const std::vector<std::string> messages = Add([] { throw std::runtime_error("Ошибка чтения."); }, lines);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Файл \"kitangelov_kvzu07.xml\" не добавлен. Ошибка чтения.");
  EXPECT_EQ(Listed(), (std::vector<std::string>{kFirst, kThird}));
  EXPECT_THAT(lines, ::testing::Contains(regfeed::AddedText(2, 1)));
}

TEST_F(FileAddingStopTest, AStopAskedWhileFilesAreAddedEndsTheAddingAndPassesOn) {
  std::vector<std::string> lines;
  EXPECT_THROW(Add([] { throw zemdesk::process::TStopAsked(SIGTERM); }, lines), zemdesk::process::TStopAsked);
  EXPECT_EQ(Listed(), std::vector<std::string>{kFirst});
  for (const std::string& line : lines) EXPECT_THAT(line, ::testing::Not(HasSubstr("не добавлен")));
}

}  // namespace
