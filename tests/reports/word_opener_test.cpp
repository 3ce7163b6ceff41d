#include "reports/word_opener.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/office/document_opener.h"
#include "support/file_faults.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace {

// Records what would have been opened; no program is ever started.
class WordOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ =
        zemdesk::office::SetOpenHook([this](const std::vector<std::string>& argv) { opened_.push_back(argv.back()); });
  }
  void TearDown() override { zemdesk::office::SetOpenHook(std::move(previous_)); }

  zdtest::TTempFolder folder_;
  std::vector<std::string> opened_;
  zemdesk::office::TOpenHook previous_;
};

TEST_F(WordOpener, CopiesOverTheTargetAndOpensIt) {
  zdtest::WriteAll(folder_ / "report.xml", "new");
  zdtest::WriteAll(folder_ / "_Межевой план.xml", "old and longer");
  zdtest::TMessageBoxRecorder boxes;

  EXPECT_TRUE(zemdesk::OpenInWord(folder_ / "report.xml", folder_ / "_Межевой план.xml"));

  EXPECT_EQ(zdtest::ReadAll(folder_ / "_Межевой план.xml"), "new");
  EXPECT_EQ(opened_, std::vector<std::string>{folder_ / "_Межевой план.xml"});
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(WordOpener, AcceptsTheSystemsBackslashPaths) {
  zdtest::WriteAll(folder_ / "report.xml", "doc");
  std::string windows = folder_.Path();
  for (char& c : windows) c = c == '/' ? '\\' : c;
  zemdesk::OpenInWord(windows + "report.xml", windows + "_Согласие.xml");
  EXPECT_EQ(zdtest::ReadAll(folder_ / "_Согласие.xml"), "doc");
  EXPECT_EQ(opened_, std::vector<std::string>{folder_ / "_Согласие.xml"});
}

TEST_F(WordOpener, DoesNothingWithoutASource) {
  zdtest::TMessageBoxRecorder boxes;
  EXPECT_FALSE(zemdesk::OpenInWord(folder_ / "report.xml", folder_ / "_Согласие.xml"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "_Согласие.xml"));
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(boxes.Boxes().empty());
}

// The refusal's text, empty when the call did not refuse.
std::string Refusal(const std::string& source, const std::string& target) {
  try {
    zemdesk::OpenInWord(source, target);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return {};
}

TEST_F(WordOpener, RefusesATargetThatCannotBeReplacedAndOpensNothing) {
  zdtest::WriteAll(folder_ / "report.xml", "new");
  // A folder in the target's place cannot be overwritten by anyone, root included.
  std::filesystem::create_directory(folder_ / "_Согласие.xml");

  EXPECT_EQ(Refusal(folder_ / "report.xml", folder_ / "_Согласие.xml"),
            "Файл \"" + (folder_ / "_Согласие.xml") + "\" используется другим приложением.");
  EXPECT_TRUE(opened_.empty());
}

// A folder the user may not write is named as such, not as a file some program holds open.
// /sys refuses every new file, root's included.
TEST_F(WordOpener, RefusesAFolderThatCannotBeWrittenAndOpensNothing) {
  zdtest::WriteAll(folder_ / "report.xml", "new");

  EXPECT_EQ(Refusal(folder_ / "report.xml", "/sys\\_Согласие.xml"),
            "Не удалось сохранить файл \"/sys\\_Согласие.xml\": в папку \"/sys\" нельзя записывать.");
  EXPECT_TRUE(opened_.empty());
}

// A full disk, however the disk says it and wherever the copy meets it, is told as a full disk,
// with the folder whose disk it is, and the earlier file stays.
TEST_F(WordOpener, RefusesACopyOnAFullDiskAsAFullDisk) {
  zdtest::WriteAll(folder_ / "report.xml", "new");
  zdtest::WriteAll(folder_ / "_Согласие.xml", "earlier");
  for (const zdtest::TNoRoom how : {zdtest::TNoRoom::NoSpace, zdtest::TNoRoom::Quota, zdtest::TNoRoom::ShortCopy}) {
    for (const size_t room : {size_t{0}, size_t{2}}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(how)) + ", room " + std::to_string(room));
      const zdtest::TFailingWrite full(folder_.Path(), room, how);

      EXPECT_EQ(Refusal(folder_ / "report.xml", folder_ / "_Согласие.xml"),
                "Не удалось сохранить файл \"" + (folder_ / "_Согласие.xml") + "\": на диске папки \"" +
                    std::filesystem::path(folder_ / "x").parent_path().string() +
                    "\" не хватило места. Освободите место на этом диске, затем повторите.");
      EXPECT_EQ(zdtest::ReadAll(folder_ / "_Согласие.xml"), "earlier");
      EXPECT_TRUE(opened_.empty());
    }
  }
}

}  // namespace
