// A store another program has open: an upload through a project database, which would start it
// afresh, is refused naming that program, and the store stays where it was, whole, under it; an
// engine that keeps the store to itself (the engine's own `isql-fb`) is told in Russian, naming
// the store and what to do, as every refusal of the engine to open a database is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "loader/store.h"
#include "loader/upload_batch.h"
#include "platform/firebird/firebird.h"
#include "platform/ui/application.h"
#include "support/command.h"
#include "support/temp_folder.h"
#include "support/waits.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::HasSubstr;

const char* const kIsql = "/usr/bin/isql-fb";

// Whether an engine keeps the file at `path` to itself: its file lock lets no one share it.
bool KeptToItself(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  const bool kept = ::flock(file, LOCK_SH | LOCK_NB) != 0;
  ::close(file);
  return kept;
}

// The engine's own `isql-fb` with its installed settings, holding the database at `path` open
// until this goes: it ends once its input, which a pipe of the test's gives it, ends.
class TIsqlHolding {
 public:
  TIsqlHolding(const zdtest::TTempFolder& folder, const std::string& path) {
    const std::string input = folder / "isql-input";
    // Held open both ways by the test, the pipe never keeps anyone waiting for its other end.
    if (::mkfifo(input.c_str(), 0600) != 0 || (input_ = ::open(input.c_str(), O_RDWR | O_CLOEXEC)) < 0) {
      throw std::runtime_error("no pipe");
    }
    program_.emplace("{ echo 'select 1 from rdb$database;'; cat " + zdtest::ShellQuote(input) +
                     "; } | env -u FIREBIRD -u FIREBIRD_LOCK " + kIsql + " -q -user SYSDBA " + zdtest::ShellQuote(path) +
                     " >/dev/null 2>&1");
  }
  ~TIsqlHolding() {
    // The pipe's last writer gone, its input ends.
    ::close(input_);
    program_->Finish();
  }
  TIsqlHolding(const TIsqlHolding&) = delete;
  TIsqlHolding& operator=(const TIsqlHolding&) = delete;

 private:
  int input_ = -1;
  std::optional<zdtest::TStartedProgram> program_;
};

// Who has the store open while the upload comes: this process's engine (a regfeed window beside
// it shares it) or the engine's own program.
enum class THolderKind { ThisEngine, Isql };

const struct {
  const char* name;
  THolderKind holder;
  const char* program;
} kHolders[] = {
    {"a connection of this program's engine", THolderKind::ThisEngine, "test_loader"},
    {"the engine's own isql-fb", THolderKind::Isql, "isql-fb"},
};

TEST(OpenStoreTest, AnUploadThatWouldStartAnOpenStoreAfreshIsRefusedNamingTheProgram) {
  zemdesk::ui::EnsureApplication();
  zemdesk::SetAutomationFactory(&gis::StartEmbeddedGis);
  for (const auto& c : kHolders) {
    SCOPED_TRACE(c.name);
    if (c.holder == THolderKind::Isql && !fsys::exists(kIsql)) continue;
    zdtest::TTempFolder folder;
    zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
    fsys::rename(folder / "Проект_шаблон.mdb", folder / "Проект.mdb");
    zdtest::CopyProgramFile("EGRN_Template.fdb", folder.Path());
    const std::string store = folder / "EGRN.fdb";
    fsys::rename(folder / "EGRN_Template.fdb", store);
    struct stat before {};
    ASSERT_EQ(::stat(store.c_str(), &before), 0);
    std::optional<zemdesk::firebird::TFbDatabase> window;
    std::unique_ptr<TIsqlHolding> isql;
    if (c.holder == THolderKind::ThisEngine) {
      window.emplace();
      window->Open(store);
    } else {
      isql = std::make_unique<TIsqlHolding>(folder, store);
      ASSERT_TRUE(zdtest::WaitUntil([&store] { return KeptToItself(store); }, "isql-fb's hold of the store"));
    }

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int exit = regfeed::UploadWithoutWindow(ZEMDESK_PROGRAM_DIR "/", folder / "Проект.mdb",
                                                  {ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml"});
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit, 1) << out << err;
    EXPECT_THAT(err, HasSubstr("База сведений ЕГРН \"" + store + "\" открыта программой \"" + c.program + "\""));
    EXPECT_THAT(err, HasSubstr("загрузка через базу проекта начала бы ее заново"));
    EXPECT_THAT(err, HasSubstr("Закройте базу в той программе, затем повторите загрузку."));
    struct stat after {};
    ASSERT_EQ(::stat(store.c_str(), &after), 0) << "the store left its name";
    EXPECT_EQ(after.st_ino, before.st_ino) << "the open store was replaced";
    EXPECT_FALSE(fsys::exists(folder / "EGRN.fdb.прежняя"));
    if (window) {
      zemdesk::firebird::TFbQuery listed(*window, "select count(*) from XMLFILES", true);
      listed.Open();
      EXPECT_EQ(zemdesk::firebird::ValueText(listed.Field(0)), "0");
    }
  }
}

// Each refusal of the engine to open a database the user can meet, in Russian: it names the file
// and what to do.
TEST(OpenStoreTest, TheEnginesRefusalsToOpenADatabaseAreToldInRussianNamingIt) {
  const struct {
    const char* name;
    // Makes the database at the path, or what stands in its place; a holder it starts is kept.
    void (*make)(const zdtest::TTempFolder& folder, const std::string& path, std::unique_ptr<TIsqlHolding>& holder);
    const char* told;
  } cases[] = {
      {"no file", [](const zdtest::TTempFolder&, const std::string&, std::unique_ptr<TIsqlHolding>&) {},
       "Файла базы данных \"%\" нет. Проверьте, что он на месте"},
      {"a file that is no database",
       [](const zdtest::TTempFolder&, const std::string& path, std::unique_ptr<TIsqlHolding>&) {
         zdtest::WriteAll(path, std::string(16384, 'x'));
       },
       "Файл \"%\" - не база данных, которую открывает эта программа"},
      {"a database isql-fb keeps to itself",
       [](const zdtest::TTempFolder& folder, const std::string& path, std::unique_ptr<TIsqlHolding>& holder) {
         zdtest::CopyProgramFile("EGRN_Template.fdb", folder.Path());
         fsys::rename(folder / "EGRN_Template.fdb", path);
         holder = std::make_unique<TIsqlHolding>(folder, path);
         ASSERT_TRUE(zdtest::WaitUntil([&path] { return KeptToItself(path); }, "isql-fb's hold of the database"));
       },
       "База данных \"%\" открыта программой \"isql-fb\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder folder;
    const std::string path = folder / "EGRN.fdb";
    std::unique_ptr<TIsqlHolding> holder;
    if (std::string(c.name).find("isql") != std::string::npos && !fsys::exists(kIsql)) continue;
    c.make(folder, path, holder);
    std::string told = c.told;
    told.replace(told.find('%'), 1, path);
    zemdesk::firebird::TFbDatabase database;
    try {
      database.Open(path);
      ADD_FAILURE() << "opened";
    } catch (const zemdesk::firebird::TFbError& e) {
      EXPECT_THAT(e.what(), HasSubstr(told));
      EXPECT_THAT(e.what(), ::testing::ContainsRegex("затем повторите\\.$"));
    }
  }
}

// An upload through a store that is not there is refused and leaves nothing in the folder, not
// even the lock file it took meanwhile.
TEST(OpenStoreTest, AnUploadThroughAMissingStoreLeavesNothing) {
  zdtest::TTempFolder folder;
  regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
  std::vector<std::string> boxes;
  store.Handle = [&boxes](const std::string& text, const std::string&) { boxes.push_back(text); };
  store.dbPath = folder.Path();
  store.dbName = "EGRN.fdb";
  EXPECT_FALSE(store.Connect());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_THAT(boxes[0], HasSubstr("Не найдена база сведений ЕГРН \"" + folder / "EGRN.fdb" + "\""));
  EXPECT_TRUE(fsys::is_empty(folder.Path())) << fsys::directory_iterator(folder.Path())->path();
}

}  // namespace
