// An upload whose lock was lost (the lock file replaced by one it may not write) writes nothing
// more: its queued file is neither loaded nor refused, the layers are not touched, and the upload
// ends telling why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "loader/file_adding.h"
#include "loader/queued_store.h"
#include "loader/readers.h"
#include "loader/store.h"
#include "loader/store_lock.h"
#include "loader/upload_action.h"
#include "loader/xml_files.h"
#include "platform/ui/application.h"
#include "support/command.h"
#include "support/file_faults.h"
#include "support/process_state.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::HasSubstr;

// The scripted upload kept stopped by its user (Ctrl+Z) past a later holder's settle while its lock
// file is removed: the later holder goes on, and the upload, once it runs again, writes nothing
// more and ends with a message and exit code 1, the layers untouched.
TEST(UploadLostLockTest, AScriptedUploadStoppedWhileAnotherTookItsLockEndsToldWithoutWritingTheLayers) {
  zdtest::TTempFolder folder;
  zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
  fsys::rename(folder / "Проект_шаблон.mdb", folder / "Проект.mdb");
  zdtest::TStartedProgram upload("echo \"pid $$\"; exec " + std::string(ZEMDESK_PROGRAM_DIR) + "/regfeed/regfeed --upload " +
                                 zdtest::ShellQuote(folder / "Проект.mdb") + " " +
                                 zdtest::ShellQuote(ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_9.xml") +
                                 " 2>&1");
  ASSERT_TRUE(upload.ReadUntil("pid "));
  const pid_t pid = std::stoi(upload.Out().substr(upload.Out().find("pid ") + 4));
  ASSERT_TRUE(upload.ReadUntil("Соединение с базой данных")) << upload.Out();
  ASSERT_EQ(::kill(pid, SIGSTOP), 0);
  const bool stopped = zdtest::Eventually([pid] { return zdtest::ProcessStopped(pid); });
  if (stopped) fsys::remove(folder / "EGRN.fdb.lock");
  {
    // The later holder's settle at its default; a wait that lasts is a fault, which fails by name.
    regfeed::TStoreWait wait;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    wait.check = [limit] {
      if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("the later holder waited past its limit");
    };
    std::optional<regfeed::TStoreLock> later;
    if (stopped) {
      EXPECT_NO_THROW(later.emplace(folder.Path(), wait));
    }
    ::kill(pid, SIGCONT);
    ASSERT_TRUE(stopped) << "the upload never stopped";
    EXPECT_EQ(upload.Finish(), 1) << upload.Out();
  }
  EXPECT_THAT(upload.Out(), HasSubstr("остановлена: файл блокировки \"" + folder / "EGRN.fdb.lock" +
                                      "\" заменен или удален, пока эта загрузка не могла проверить блокировку"));
  EXPECT_THAT(upload.Out(), ::testing::Not(HasSubstr("Импорт завершен.")));
  // Its file is neither stored nor queued once the next holder puts the previous store back: the
  // user is told to load it again, and nothing comes after that.
  const std::string out = upload.Out();
  const size_t lost = out.find("Больше эта загрузка ничего не записывает");
  ASSERT_NE(lost, std::string::npos) << out;
  const std::string rest = out.substr(lost);
  EXPECT_THAT(rest, HasSubstr("Загрузите снова: \"" ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_9.xml\"."));
  EXPECT_EQ(rest.find('\n'), rest.size() - 1) << "written after the loss: " << rest;
  EXPECT_TRUE(fsys::exists(folder / "EGRN.fdb")) << "the store the upload started was removed after its lock was lost";
  for (const auto& entry : fsys::directory_iterator(folder.Path())) {
    EXPECT_NE(entry.path().extension(), ".TAB") << "a layer was written: " << entry.path();
  }
}

TEST(UploadLostLockTest, AnUploadThatLostItsLockLeavesItsFileWaitingAndTheLayersUntouched) {
  zemdesk::ui::EnsureApplication();
  zemdesk::SetAutomationFactory(&gis::StartEmbeddedGis);
  regfeed_test::TQueuedStore queued;
  regfeed::TdmFib& store = queued.store;
  const zdtest::TTempFolder& folder = queued.folder;
  const std::vector<std::string>& boxes = queued.boxes;
  auto MI = std::make_unique<zemdesk::TMapInfo>();

  {
    const regfeed::TStoreHold hold(store);
    // Another user's file this one may not write; the suite runs as root, whom no permission
    // stops: the open's refusal is put in.
    const zdtest::TOpenWatch refused("EGRN.fdb.lock", [] { return EACCES; });
    zdtest::WriteAll(folder / "spare", "");
    fsys::rename(folder / "spare", folder / "EGRN.fdb.lock");
    try {
      regfeed::UploadListedFiles(store, *MI, [](const std::string&, std::int32_t) {},
                                 [](const std::string&, bool, std::int32_t) {});
      ADD_FAILURE() << "the upload went on without its lock";
    } catch (const regfeed::TStoreLockLost& e) {
      EXPECT_THAT(e.what(), HasSubstr("Загрузка в базу сведений ЕГРН папки \"" + folder.Path() +
                                      "\" остановлена: файл блокировки \"" + folder / "EGRN.fdb.lock" +
                                      "\" заменен файлом, в который этой программе нельзя писать"));
    }
  }
  EXPECT_TRUE(boxes.empty()) << "the file was refused for the lost lock: " << boxes.front();
  const std::vector<regfeed::TXmlFileRow> rows = regfeed::ReadXmlFiles(store);
  ASSERT_EQ(rows.size(), 1u) << "the file left the list";
  EXPECT_GT(rows[0].State, 0) << "the file is not waiting";
  zemdesk::firebird::TFbDatabase other;
  other.Open(folder / "EGRN.fdb");
  zemdesk::firebird::TFbQuery parcels(other, "select count(*) from PARCELS_CONTOURS", true);
  parcels.Open();
  EXPECT_EQ(zemdesk::firebird::ValueText(parcels.Field(0)), "0");
  for (const auto& entry : fsys::directory_iterator(folder.Path())) {
    EXPECT_NE(entry.path().extension(), ".TAB") << "a layer was written: " << entry.path();
  }
}

// A holder that loses its lock while it adds its files stops at once: the file it was adding is
// not added, and the adding writes no closing line that would count it.
TEST(UploadLostLockTest, AnAddingThatLostItsLockStopsWithoutItsClosingLine) {
  zdtest::TTempFolder folder;
  zdtest::CopyProgramFile("EGRN_Template.fdb", folder.Path());
  fsys::rename(folder / "EGRN_Template.fdb", folder / "EGRN.fdb");
  regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
  std::vector<std::string> log;
  store.Log = &log;
  store.dbPath = folder.Path();
  store.dbName = "EGRN.fdb";
  ASSERT_TRUE(store.Connect());
  const regfeed::TStoreHold hold(store);
  // Another user's file this one may not write, put under the lock's name while the second file
  // is read; the open's refusal is put in, the suite running as root.
  const zdtest::TOpenWatch refused("EGRN.fdb.lock", [] { return EACCES; });
  int prepared = 0;
  const regfeed::TPreparePass prepare = [&](std::uint16_t kind, const std::string& path, regfeed::TPrepareData& data) {
    if (++prepared == 2) {
      zdtest::WriteAll(folder / "spare", "");
      fsys::rename(folder / "spare", folder / "EGRN.fdb.lock");
    }
    regfeed::PrepareXmlFile(kind, path, store, data);
  };
  std::vector<std::string> lines;
  bool added = false;
  EXPECT_THROW(regfeed::AddXmlFiles(store,
                                    {ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml",
                                     ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_9.xml"},
                                    [&lines](const std::string& text, std::int32_t) { lines.push_back(text); },
                                    [&lines](const std::string& text, bool, std::int32_t) { lines.push_back(text); },
                                    [&added] { added = true; }, prepare),
               regfeed::TStoreLockLost);
  EXPECT_FALSE(added) << "the list was read again after the loss";
  for (const std::int32_t count : {0, 1, 2}) {
    for (const std::int32_t refused : {0, 1}) {
      EXPECT_THAT(lines, ::testing::Not(::testing::Contains(HasSubstr(regfeed::AddedText(count, refused)))))
          << "a closing line";
    }
  }
  ASSERT_EQ(regfeed::ReadXmlFiles(store).size(), 1u) << "the file read after the loss was added";
}

}  // namespace
