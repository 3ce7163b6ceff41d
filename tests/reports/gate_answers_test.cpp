// The gate every document passes to the project folder, by each way a run can end: what reaches
// the folder, what the user is told, what becomes of the file an earlier run left under the name,
// and the dialog's answer. A run that says it made its document is believed only once the document
// is found where the run saved it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/office/document_opener.h"
#include "reports/document_gate.h"
#include "reports/document_run.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace zemdesk::reports {
namespace {

namespace stdfs = std::filesystem;

constexpr const char* kName = "_Согласие.xml";
constexpr const char* kAside = "_Согласие (прежний).xml";

class GateAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = office::SetOpenHook([this](const std::vector<std::string>& argv) { opened_.push_back(argv.back()); });
    stdfs::create_directory(project_);
  }
  void TearDown() override { office::SetOpenHook(std::move(previous_)); }

  zdtest::TTempFolder temp_;
  const std::string project_ = temp_ / "project";
  std::vector<std::string> opened_;
  office::TOpenHook previous_;
};

TEST_F(GateAnswersTest, EachEndOfARunIsAnsweredAndToldAsWhatItIs) {
  const std::string told = std::string("Документ \"") + kName + "\" не создан и не сохранен в папке проекта.\r\n";
  const std::string setAside = std::string("\r\nПрежний документ переименован в \"") + kAside + "\".";
  const struct {
    const char* name;
    bool show, failed;
    const char* cause;
    bool saved;          // the run's document stands where the run saved it
    bool folderAtName;   // a folder, which nothing replaces, stands under the document's name
    bool delivered;      // DeliverDocument's answer
    std::string box;     // "": none
  } cases[] = {
      {"a document made", true, false, "", true, false, true, ""},
      {"a run the user cancelled", false, false, "", true, false, false, ""},
      {"a document the run made that is missing from the temporary folder", true, false, "", false, false, false,
       told + "Документ не найден во временной папке." + setAside},
      {"an unfinished document with its cause", false, true, "Раздел не создан.", true, false, false,
       told + "Раздел не создан." + setAside},
      {"an unfinished document the boxes above told", false, true, "", true, false, false,
       std::string("Документ \"") + kName +
           "\" не создан целиком и не сохранен в папке проекта (чего в нем не хватает, сказано выше)." + setAside},
      {"a folder under the document's name", true, false, "", true, true, false,
       told + "Не удалось сохранить файл \"" + project_ + "/" + kName +
           "\": под этим именем стоит папка. Переименуйте или перенесите ее, затем повторите."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string target = project_ + "/" + kName;
    const std::string document = temp_ / "report.xml";
    // The folders as the run leaves them, with what an earlier run left under the name.
    {
      stdfs::remove_all(project_);
      stdfs::create_directory(project_);
      opened_.clear();
      stdfs::remove(document);
      if (c.saved) zdtest::WriteAll(document, "this run's");
      if (c.folderAtName) {
        stdfs::create_directory(target);
      } else {
        zdtest::WriteAll(target, "an earlier run's");
      }
    }
    const TDocumentRun run{c.show, document, c.failed, c.cause};

    zdtest::TMessageBoxRecorder boxes;
    EXPECT_EQ(DeliverDocument(run, project_, 0, kName), c.delivered);
    std::vector<std::string> texts;
    for (const auto& box : boxes.Boxes()) texts.push_back(box.caption + ": " + box.text);
    EXPECT_EQ(texts, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{"Ошибка: " + c.box});

    if (c.delivered) {
      EXPECT_EQ(zdtest::ReadAll(target), "this run's");
      EXPECT_EQ(opened_, std::vector<std::string>{target});
    } else {
      EXPECT_TRUE(opened_.empty()) << opened_.front();
      // What an earlier run left is kept: under its own name after a cancel, set aside after a
      // document that was not made, and a folder stays as it is.
      const bool asideExpected = !c.box.empty() && !c.folderAtName;
      EXPECT_EQ(stdfs::exists(project_ + "/" + kAside), asideExpected);
      if (!c.folderAtName) {
        EXPECT_EQ(zdtest::ReadAll(asideExpected ? project_ + "/" + kAside : target), "an earlier run's");
        EXPECT_EQ(stdfs::exists(target), !asideExpected);
      }
    }

  }
}

}  // namespace
}  // namespace zemdesk::reports
