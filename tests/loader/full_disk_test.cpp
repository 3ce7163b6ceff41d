// A disk that fills up under any step of regfeed's upload (the template's copy, the store's writes,
// the layers, the project's record of documents) is told as a full disk, in one Russian message
// naming the project folder, and the user's earlier files stay whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "loader/captured_upload.h"
#include "loader/full_disk.h"
#include "loader/store_fixture.h"
#include "platform/ui/application.h"
#include "support/command.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kPlan5 = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml";
const std::string kExtract = ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/kitangelov_kvzu07.xml";
// A plan the store has no free pages for: its file grows.
const std::string kPlan9 = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_9.xml";

// Every entry of the folder by name, with the digest of its bytes.
std::map<std::string, std::string> Entries(const zdtest::TTempFolder& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fsys::directory_iterator(folder.Path())) {
    entries[entry.path().filename().string()] = regfeed_test::Digest(zdtest::ReadAll(entry.path().string()));
  }
  return entries;
}

// The entries whose names begin with `prefix`.
std::map<std::string, std::string> Named(const std::map<std::string, std::string>& entries, const std::string& prefix) {
  std::map<std::string, std::string> named;
  for (const auto& [name, digest] : entries) {
    if (name.starts_with(prefix)) named.emplace(name, digest);
  }
  return named;
}

class TFullDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zemdesk::ui::EnsureApplication();
    zemdesk::SetAutomationFactory(&gis::StartEmbeddedGis);
  }
};

// Each step meets a disk with room for what the upload wrote before it: for its own files' first
// bytes or for none of them. The upload stops there with one message in the user's words; the
// earlier layers, store and project database stay as they were, no file of the step is left behind,
// and once there is room again the same upload goes through.
TEST_F(TFullDiskTest, AFullDiskAtEveryStepIsToldAsOneAndKeepsTheEarlierFiles) {
  // Room for the new store's start from the template, and for nothing of its growth.
  const size_t started = fsys::file_size(ZEMDESK_PROGRAM_DIR "/EGRN_Template.fdb");
  const std::string queued = "Файл остался в очереди, сведения, загруженные в базу раньше, сохранены.";
  const std::string back = "База сведений ЕГРН остается такой, какой была до загрузки: файлы этой загрузки в ней не "
                           "сохранены.";
  const struct {
    const char* step;
    const char* database;
    const std::string& file;
    const char* files;  // the names of the files whose growth meets the full disk
    size_t room;        // the bytes they may still grow by
    const char* told;   // what the message says did not happen
    bool layersKept;    // the earlier layers stay byte for byte
    bool storeKept;     // and so does the earlier store
    std::string kept = "";  // what the message says becomes of the file, when it says
    // How the disk says it has no room: EDQUOT is told wherever ENOSPC is, and a write that takes
    // nothing and says nothing where the upload writes with its own calls.
    zdtest::TNoRoom how = zdtest::TNoRoom::NoSpace;
  } cases[] = {
      {"the template's copy, part way", "Проект.mdb", kExtract, "", 64 << 10, "не удалось начать новую базу сведений ЕГРН",
       true, true},
      {"the template's copy, its first byte", "Проект.mdb", kExtract, "", 1, "не удалось начать новую базу сведений ЕГРН",
       true, true},
      {"the store, none of its growth", "EGRN.fdb", kPlan9, "EGRN.fdb", 0, "файл \"kitangelov_kpt10_9.xml\" не загружен",
       true, false, queued},
      {"the store, part of its growth", "EGRN.fdb", kPlan9, "EGRN.fdb", 64 << 10,
       "файл \"kitangelov_kpt10_9.xml\" не загружен", true, false, queued},
      // Started afresh through the project's database, the store that loaded nothing gives way to
      // the earlier one, byte for byte: the file is in no queue, and the message says so. The room
      // holds the template's copy and the few lines that say whose the earlier store set aside is.
      {"a new store, none of its growth", "Проект.mdb", kPlan9, "EGRN.fdb", started + 1024,
       "файл \"kitangelov_kpt10_9.xml\" не загружен", true, true, back},
      {"the layers, none of their bytes", "EGRN.fdb", kExtract, "~", 0, "не перестроены слои ГКН_Кварталы, ГКН_Участки",
       true, false},
      {"the layers, part way", "EGRN.fdb", kExtract, "~", 3000, "не перестроены слои ГКН_Кварталы, ГКН_Участки", true,
       false},
      {"the project's record of documents, none of its bytes", "EGRN.fdb", kExtract, "Проект.mdb", 0,
       "не записаны в базу проекта документы файлов \"kitangelov_kvzu07.xml\"", false, false},
      {"the project's record of documents, part way", "EGRN.fdb", kExtract, "Проект.mdb", 2048,
       "не записаны в базу проекта документы файлов \"kitangelov_kvzu07.xml\"", false, false},
      {"the template's copy, the quota used up", "Проект.mdb", kExtract, "", 64 << 10,
       "не удалось начать новую базу сведений ЕГРН", true, true, "", zdtest::TNoRoom::Quota},
      {"the template's copy, a write that says nothing", "Проект.mdb", kExtract, "", 64 << 10,
       "не удалось начать новую базу сведений ЕГРН", true, true, "", zdtest::TNoRoom::ShortWrite},
      {"the store, the quota used up", "EGRN.fdb", kPlan9, "EGRN.fdb", 0, "файл \"kitangelov_kpt10_9.xml\" не загружен",
       true, false, "", zdtest::TNoRoom::Quota},
      {"the layers, the quota used up", "EGRN.fdb", kExtract, "~", 3000, "не перестроены слои ГКН_Кварталы, ГКН_Участки",
       true, false, "", zdtest::TNoRoom::Quota},
      {"the project's record of documents, the quota used up", "EGRN.fdb", kExtract, "Проект.mdb", 0,
       "не записаны в базу проекта документы файлов \"kitangelov_kvzu07.xml\"", false, false, "", zdtest::TNoRoom::Quota},
      {"the project's record of documents, the quota used up part way", "EGRN.fdb", kExtract, "Проект.mdb", 2048,
       "не записаны в базу проекта документы файлов \"kitangelov_kvzu07.xml\"", false, false, "", zdtest::TNoRoom::Quota},
      {"the project's record of documents, a write that says nothing", "EGRN.fdb", kExtract, "Проект.mdb", 0,
       "не записаны в базу проекта документы файлов \"kitangelov_kvzu07.xml\"", false, false, "",
       zdtest::TNoRoom::ShortWrite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    zdtest::TTempFolder folder;
    zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
    fsys::rename(folder / "Проект_шаблон.mdb", folder / "Проект.mdb");
    std::string out, errors;
    ASSERT_EQ(regfeed_test::CapturedUpload(folder / "Проект.mdb", {kPlan5}, out, errors), 0) << errors;
    const auto before = Entries(folder);
    {
      const zdtest::TFailingWrite full(folder.Path(), c.room, c.how, c.files);
      EXPECT_EQ(regfeed_test::CapturedUpload(folder / c.database, {c.file}, out, errors), 1);
      EXPECT_TRUE(full.Failed());
    }
    EXPECT_THAT(errors, StartsWith("[Ошибка] В папке проекта \"" + folder.Path() + "\" " + c.told));
    EXPECT_THAT(errors, HasSubstr(": на диске не хватило места."));
    EXPECT_THAT(errors, EndsWith(" Освободите место на этом диске, затем повторите загрузку.\n"));
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    if (!c.kept.empty()) {
      EXPECT_THAT(errors, HasSubstr(": на диске не хватило места. " + c.kept + " Освободите"));
    }
    EXPECT_THAT(out, Not(HasSubstr("Error")));
    EXPECT_THAT(out, Not(HasSubstr("Импорт завершен.")));

    const auto after = Entries(folder);
    EXPECT_EQ(Named(after, "Проект.mdb"), Named(before, "Проект.mdb"));
    if (c.layersKept) EXPECT_EQ(Named(after, "ГКН_"), Named(before, "ГКН_"));
    if (c.storeKept) EXPECT_EQ(Named(after, "EGRN.fdb"), Named(before, "EGRN.fdb"));
    EXPECT_TRUE(Named(after, "~").empty());
    EXPECT_TRUE(Named(after, "_").empty());
    EXPECT_EQ(after.count("EGRN.fdb.прежняя"), 0u);
    for (const auto& [name, digest] : after) EXPECT_TRUE(before.count(name)) << name;

    // The next upload is a program of its own, as the user's next try is: the store engine of this
    // one may have given the store up after the failed write.
    const zdtest::TProgramRun again = zdtest::RunProgram(std::string(ZEMDESK_PROGRAM_DIR) + "/regfeed/regfeed --upload " +
                                                         zdtest::ShellQuote(folder / c.database) + " " +
                                                         zdtest::ShellQuote(c.file));
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_THAT(again.out, EndsWith("Импорт завершен.\n"));
  }
}

}  // namespace
