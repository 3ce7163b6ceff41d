#include "reports/word_opener.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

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

// What stands under the name, or a disk that fills up part way through the copy, is told as what it
// is, with what to change; the name keeps what it held and nothing is opened.
TEST_F(WordOpener, RefusesATargetThatCannotBeReplacedByWhatStopsItAndOpensNothing) {
  const std::string target = folder_ / "_Согласие.xml";
  const std::string notSaved = "Не удалось сохранить файл \"" + target + "\": ";
  const std::string folder = folder_.Path().substr(0, folder_.Path().size() - 1);
  enum class TStand { Folder, OthersFile, ReadOnlyFile, DiskFilling, QuotaUsedUp };
  const struct {
    const char* name;
    TStand stand;
    std::string told;
  } cases[] = {
      // No one may replace a folder with a file, root included.
      {"a folder", TStand::Folder, notSaved + "под этим именем стоит папка. Переименуйте или перенесите ее, затем повторите."},
      {"another user's file", TStand::OthersFile,
       notSaved + "это файл другого пользователя (54321), и заменить его нельзя. Попросите его удалить файл или "
                  "разрешить вам запись в него, затем повторите."},
      {"the user's read-only file", TStand::ReadOnlyFile,
       notSaved + "файл защищен от записи. Снимите с него запрет записи, затем повторите."},
      {"a disk that fills part way", TStand::DiskFilling,
       notSaved + "на диске папки \"" + folder + "\" не хватило места. Освободите место на этом диске, затем повторите."},
      {"the user's quota used up", TStand::QuotaUsedUp,
       notSaved + "на диске папки \"" + folder + "\" не хватило места. Освободите место на этом диске, затем повторите."},
  };
  zdtest::WriteAll(folder_ / "report.xml", std::string(100000, 'x'));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(target);
    if (c.stand == TStand::Folder) {
      std::filesystem::create_directory(target);
    } else {
      zdtest::WriteAll(target, "earlier");
    }
    if (c.stand == TStand::OthersFile) {
      // Only root can make another user's file.
      if (::geteuid() != 0) continue;
      ASSERT_EQ(::chown(target.c_str(), 54321, 54321), 0);
    }
    if (c.stand == TStand::OthersFile || c.stand == TStand::ReadOnlyFile) ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    std::optional<zdtest::TFailingWrite> filling;
    if (c.stand == TStand::DiskFilling) filling.emplace(folder_.Path(), 30000);
    // The copy is made beside the target, under the name the replacement gives it.
    std::optional<zdtest::TOpenWatch> quota;
    if (c.stand == TStand::QuotaUsedUp) quota.emplace("_Согласие.xml.part" + std::to_string(::getpid()), [] { return EDQUOT; });

    EXPECT_EQ(Refusal(folder_ / "report.xml", target), c.told);
    EXPECT_TRUE(opened_.empty());
    if (c.stand != TStand::Folder) EXPECT_EQ(zdtest::ReadAll(target), "earlier");
    if (c.stand == TStand::DiskFilling) EXPECT_TRUE(filling->Failed());
  }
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
