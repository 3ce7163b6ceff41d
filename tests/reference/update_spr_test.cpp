// When the update migrates, what a cancel keeps, what a failed start leaves, and the export as the
// GIS scripts call it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "migration_fixture.h"
#include "platform/text/codepage.h"
#include "platform/ui/application.h"
#include "reference/db_migration.h"
#include "reference/db_version.h"
#include "support/library.h"

namespace zdtest {
namespace {

const std::string kBook = "Справочники.mdb";

const char* const kOldBook = R"(
CREATE TABLE Параметры (ID INTEGER PRIMARY KEY AUTOINCREMENT, Версия VARCHAR(20));
CREATE TABLE Кадастровые_инженеры (ID INTEGER PRIMARY KEY AUTOINCREMENT, КИ_Фамилия VARCHAR(100));
INSERT INTO Кадастровые_инженеры (КИ_Фамилия) VALUES ('Иванов'), ('Петров'), ('Сидоров');
CREATE TABLE Заказчики (ID INTEGER PRIMARY KEY AUTOINCREMENT, Заказчик_фамилия VARCHAR(100));
INSERT INTO Заказчики (Заказчик_фамилия) VALUES ('Смирнов');
)";

TEST_F(MigrationTest, MigratesOnlyWhenTheReleaseVersionSortsHigherAsText) {
  struct TCase {
    const char* installed;  // NULL: no version row
    const char* release;
    bool migrates;
  };
  const TCase cases[] = {{"1", "1", false}, {"2", "1", false}, {"9", "10", false},
                         {nullptr, "1", true},  {"1", "2", true},  {"1.9", "1.10", false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.installed ? c.installed : "NULL") + " -> " + c.release);
    for (const std::string& dir : {installedDir, releaseDir}) {
      std::filesystem::remove_all(dir);
      std::filesystem::create_directories(dir);
    }
    MakeRelease("Справочники_шаблон.mdb", kBook, std::string("UPDATE Параметры SET Версия = '") + c.release + "';");
    MakeInstalled(kBook, std::string(kOldBook) + (c.installed ? std::string("INSERT INTO Параметры (Версия) VALUES ('") +
                                                                   c.installed + "');"
                                                             : ""));
    const std::string before = ReadAll(Installed(kBook));
    Run(kBook);
    const std::vector<std::string> lines = LogLines();
    EXPECT_EQ(lines[lines.size() - 2].rfind("verCur - ", 0) != 0, c.migrates);
    EXPECT_EQ(BackupFiles(kBook).size(), c.migrates ? 1u : 0u);
    if (c.migrates) {
      EXPECT_EQ(Rows(Installed(kBook), "Select КИ_Фамилия From Кадастровые_инженеры"), "Иванов|Петров|Сидоров");
    } else {
      EXPECT_EQ(ReadAll(Installed(kBook)), before);
    }
  }
}

TEST_F(MigrationTest, CancelKeepsTheRowsSoFarAndStillPacksTheBackup) {
  MakeRelease("Справочники_шаблон.mdb", kBook);
  MakeInstalled(kBook, std::string(kOldBook) + "INSERT INTO Параметры (Версия) VALUES ('1');");
  // Cancelled before the third engineer; customers come later in the order and are never reached.
  progress.cancelAt = [](const TScriptedProgress::TStep& step) {
    return step.message.empty() && step.progress == 2 && step.maximum == 2;
  };
  const auto order = [&] {
    std::vector<std::string> names;
    for (const auto& step : progress.steps) {
      if (step.message.rfind("\r\nТаблица - ", 0) == 0) names.push_back(step.message.substr(std::string("\r\nТаблица - ").size()));
    }
    return names;
  };
  Run(kBook);
  EXPECT_EQ(Rows(Installed(kBook), "Select КИ_Фамилия From Кадастровые_инженеры"), "Иванов|Петров");
  const auto visited = order();
  ASSERT_FALSE(visited.empty());
  EXPECT_EQ(visited.back(), "Кадастровые_инженеры");
  EXPECT_EQ(Rows(Installed(kBook), "Select Count(*) From Заказчики"), "0");
  EXPECT_TRUE(progress.closed);
  EXPECT_EQ(progress.closedWith, "\r\nОбновление закончено.");
  const std::vector<std::string> files = BackupFiles(kBook);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].substr(files[0].size() - 4), ".zip");
  const std::vector<std::string> lines = LogLines();
  EXPECT_EQ(lines[lines.size() - 2], "Обновление справочника c 1 до 2");
  for (const std::string& line : lines) EXPECT_EQ(line.rfind("Дополнительные данные в ", 0), std::string::npos);
}

TEST_F(MigrationTest, TableThatFailsKeepsItsRowsSoFarAndTheNextTableFollows) {
  // The release makes a code unique that the old layout let repeat.
  const std::string later = "CREATE TABLE После (ID INTEGER PRIMARY KEY AUTOINCREMENT, Имя VARCHAR(10));";
  MakeRelease("Справочники_шаблон.mdb", kBook,
              "CREATE TABLE Уникальные (ID INTEGER PRIMARY KEY AUTOINCREMENT, Код VARCHAR(10) UNIQUE, Имя VARCHAR(10));" +
                  later);
  MakeInstalled(kBook, std::string(kOldBook) +
                           "CREATE TABLE Уникальные (ID INTEGER PRIMARY KEY AUTOINCREMENT, Код VARCHAR(10), Имя VARCHAR(10));" +
                           later +
                           "INSERT INTO Параметры (Версия) VALUES ('1');"
                           "INSERT INTO Уникальные (Код, Имя) VALUES ('a', 'первый'), ('a', 'второй'), ('b', 'третий');"
                           "INSERT INTO После (Имя) VALUES ('дошли');");
  Run(kBook);
  EXPECT_EQ(Rows(Installed(kBook), "Select Код, Имя From Уникальные"), "a,первый");
  EXPECT_EQ(Rows(Installed(kBook), "Select Имя From После"), "дошли");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
  const std::vector<std::string> lines = LogLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), boxes.Boxes()[0].text), lines.end());
}

TEST_F(MigrationTest, FailedStartPutsTheUsersFileBack) {
  MakeRelease("Справочники_шаблон.mdb", kBook);
  std::filesystem::remove(releaseDir + "Справочники_шаблон.mdb");
  MakeInstalled(kBook, std::string(kOldBook) + "INSERT INTO Параметры (Версия) VALUES ('1');");
  const std::string before = ReadAll(Installed(kBook));
  EXPECT_ANY_THROW(Run(kBook));
  EXPECT_EQ(ReadAll(Installed(kBook)), before);
  EXPECT_TRUE(BackupFiles(kBook).empty());
  EXPECT_EQ(progress.shownTotalMaximum, -1);  // no window was opened
}

TEST_F(MigrationTest, UnreadableVersionIsReportedAndCountsAsEmpty) {
  MakeInstalled("Пустой.mdb", "CREATE TABLE Другое (ID INTEGER);");
  EXPECT_EQ(zemdesk::reference::GetVer(context, installedDir, "Пустой.mdb"), "");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
  bool logged = false;
  for (const std::string& line : LogLines()) logged = logged || line.rfind("GetVer: ", 0) == 0;
  EXPECT_TRUE(logged);
}

TEST(BackupStamp, IsPointYearMonthDayUnderscoreTime) {
  const zemdesk::text::TDateTime moment =
      zemdesk::text::EncodeDateTime({2026, 3, 7, 9, 5, 4, 500});
  EXPECT_EQ(zemdesk::reference::BackupStamp(moment), ".260307_090504");
}

TEST(BackupArchive, DamagedArchiveKeepsTheBackup) {
  TTempFolder folder;
  const std::string backup = folder / "Проект.mdb.260307_090504";
  WriteAll(backup, std::string(1000, 'x'));
  // A folder in the archive's place: the archive cannot be written, the backup stays.
  std::filesystem::create_directory(backup + ".zip");
  EXPECT_ANY_THROW(zemdesk::reference::PackBackup(backup));
  EXPECT_TRUE(std::filesystem::exists(backup));
}

// Through the library, as a GIS script calls it: Windows-1251 arguments, the library's own
// progress window.
TEST_F(MigrationTest, ExportMigratesWithAnsiArguments) {
  zemdesk::ui::EnsureApplication();
  TZemdeskLibrary library;
  using TUpdateSpr = void (*)(uintptr_t, int32_t, const char*, const char*, const char*, const char*, const char*);
  auto updateSpr = library.Export<TUpdateSpr>("UpdateSpr");
  ASSERT_NE(updateSpr, nullptr);
  MakeRelease("Справочники_шаблон.mdb", kBook);
  MakeInstalled(kBook, std::string(kOldBook) + "INSERT INTO Параметры (Версия) VALUES ('1');");
  updateSpr(0, 1, Ansi(appDir).c_str(), Ansi(installedDir).c_str(), Ansi(kBook).c_str(), Ansi(releaseDir).c_str(),
            Ansi(kBook).c_str());
  EXPECT_TRUE(library.Boxes().empty()) << library.Boxes().front().text;
  EXPECT_EQ(Rows(Installed(kBook), "Select Max(Версия) From Параметры"), "2");
  EXPECT_EQ(Rows(Installed(kBook), "Select КИ_Фамилия From Кадастровые_инженеры"), "Иванов|Петров|Сидоров");
  EXPECT_EQ(BackupFiles(kBook).size(), 1u);
}

TEST_F(MigrationTest, ExportReportsAFailedStartUnderItsName) {
  TZemdeskLibrary library;
  using TUpdateSpr = void (*)(uintptr_t, int32_t, const char*, const char*, const char*, const char*, const char*);
  auto updateSpr = library.Export<TUpdateSpr>("UpdateSpr");
  MakeRelease("Справочники_шаблон.mdb", kBook);
  std::filesystem::remove(releaseDir + "Справочники_шаблон.mdb");
  MakeInstalled(kBook, std::string(kOldBook) + "INSERT INTO Параметры (Версия) VALUES ('1');");
  updateSpr(0, 1, Ansi(appDir).c_str(), Ansi(installedDir).c_str(), Ansi(kBook).c_str(), Ansi(releaseDir).c_str(),
            Ansi(kBook).c_str());
  ASSERT_EQ(library.Boxes().size(), 1u);
  EXPECT_EQ(library.Boxes()[0].caption, "Ошибка");
  bool logged = false;
  for (const std::string& line : LogLines()) logged = logged || line.rfind("UpdateSpr: ", 0) == 0;
  EXPECT_TRUE(logged);
  EXPECT_EQ(Rows(Installed(kBook), "Select Max(Версия) From Параметры"), "1");
}

}  // namespace
}  // namespace zdtest
