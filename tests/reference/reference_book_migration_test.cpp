// The reference-book database carried over to a newer release: the user's settings, region
// choices and own rows survive, the release's code lists and coordinate systems win, and the old
// file ends as a zip archive beside the database.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "migration_fixture.h"
#include "platform/zip/zip_archive.h"

namespace zdtest {
namespace {

const std::string kBook = "Справочники.mdb";

class ReferenceBookMigration : public MigrationTest {
 protected:
  void SetUp() override {
    MigrationTest::SetUp();
    MakeRelease("Справочники_шаблон.mdb", kBook,
                "UPDATE Настройки SET Значение = '2025-01-01' WHERE Параметр = 'kladr_date';"
                "INSERT INTO Настройки (Параметр, Наименование, Значение) VALUES ('new_key', 'Новый', 'из выпуска');");
    CopyInstalled("Справочники_шаблон.mdb", kBook,
                  "UPDATE Параметры SET Версия = '1';"
                  "UPDATE Настройки SET Значение = '2019', Наименование = 'Старая подпись' WHERE Параметр = 'year';"
                  "UPDATE Настройки SET Значение = '2020-05-05' WHERE Параметр IN ('kladr_date', 'last_update');"
                  "INSERT INTO Настройки (Параметр, Наименование, Значение) VALUES ('old_key', 'Старый', 'x');"
                  "UPDATE dRegionsRF SET Used = -1, Updated = '2020-05-05', Content = 'Старое имя' WHERE ID = '50';"
                  "INSERT INTO Кадастровые_инженеры (КИ_Фамилия, КИ_Имя) VALUES ('Иванов', 'Иван'), ('Петров', 'Пётр');"
                  "INSERT INTO CoordSystems (ID, SRF, Content) VALUES ('50.9', '50', 'Своя система');"
                  "INSERT INTO Виды_участков (ID, Наименование) VALUES ('999', 'Свой вид');"
                  "CREATE TABLE Старая_таблица (ID INTEGER);"
                  "INSERT INTO Старая_таблица VALUES (1);"
                  "ALTER TABLE Масштабы ADD COLUMN Устаревшая VARCHAR(10);"
                  "INSERT INTO Масштабы (Значение, Устаревшая) VALUES (25, 'x');"
                  "INSERT INTO Documents (NameDoc, AppliedFile) VALUES ('Скан', X'00FF10'), ('Без образа', NULL);");
  }

  std::string Book(const std::string& sql) { return Rows(Installed(kBook), sql); }
};

TEST_F(ReferenceBookMigration, UserRowsSurviveAndReleaseListsWin) {
  Run(kBook);
  EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().text;
  EXPECT_EQ(Book("Select Max(Версия) From Параметры"), "2");

  // Settings: the user's values, except the two dates that describe the release; captions and
  // keys from the release.
  EXPECT_EQ(Book("Select Наименование, Значение From Настройки Where Параметр = 'year'"), "Текущий год,2019");
  EXPECT_EQ(Book("Select Значение From Настройки Where Параметр = 'kladr_date'"), "2025-01-01");
  EXPECT_EQ(Book("Select Значение From Настройки Where Параметр = 'last_update'"), "");
  EXPECT_EQ(Book("Select Значение From Настройки Where Параметр = 'new_key'"), "из выпуска");
  EXPECT_EQ(Book("Select Count(*) From Настройки Where Параметр = 'old_key'"), "0");

  // Regions: names from the release, choices from the user.
  EXPECT_EQ(Book("Select Content <> 'Старое имя', Used, Updated From dRegionsRF Where ID = '50'"), "1,-1,2020-05-05");

  // Own rows once each; release rows that the old file also held are not doubled.
  EXPECT_EQ(Book("Select КИ_Фамилия From Кадастровые_инженеры Order By ID"), "Иванов|Петров");
  EXPECT_EQ(Book("Select Group_Concat(Значение) From (Select Значение From Масштабы Order By Значение)"),
            "5,10,20,25,50,100,200,500,1000,2000,5000");
  EXPECT_EQ(Book("Select Count(*) From pragma_table_info('Масштабы') Where name = 'Устаревшая'"), "0");

  // The release's code lists and coordinate systems stand alone; a table only the old file had
  // is gone.
  EXPECT_EQ(Book("Select Count(*) From CoordSystems Where ID = '50.9'"), "0");
  EXPECT_EQ(Book("Select Count(*) From Виды_участков Where ID = '999'"), "0");
  EXPECT_EQ(Book("Select Count(*) From sqlite_master Where name = 'Старая_таблица'"), "0");

  // Long binary values arrive byte for byte; a NULL stays NULL.
  EXPECT_EQ(Book("Select NameDoc, hex(AppliedFile), AppliedFile Is Null From Documents Order By ID"),
            "Скан,00FF10,0|Без образа,,1");
  EXPECT_TRUE(std::filesystem::is_empty(context.tempPath));
}

TEST_F(ReferenceBookMigration, OldFileEndsAsItsOnlyZipEntry) {
  const std::string original = ReadAll(Installed(kBook));
  Run(kBook);
  const std::vector<std::string> files = BackupFiles(kBook);
  ASSERT_EQ(files.size(), 1u);
  // "Справочники.mdb.yymmdd_hhnnss.zip"
  const std::string& archive = files.front();
  ASSERT_EQ(archive.size(), kBook.size() + 14 + 4) << archive;
  EXPECT_EQ(archive.substr(0, kBook.size() + 1), kBook + ".");
  EXPECT_EQ(archive.substr(kBook.size() + 7, 1), "_");
  EXPECT_EQ(archive.substr(archive.size() - 4), ".zip");
  const auto entries = zemdesk::zip::ReadZipEntries(Installed(archive), true);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, archive.substr(0, archive.size() - 4));
  EXPECT_EQ(entries[0].method, 8);  // Deflate
  EXPECT_EQ(entries[0].bytes, original);
  // The release copy stays where it was.
  EXPECT_EQ(Rows(releaseDir + kBook, "Select Max(Версия) From Параметры"), "2");
}

TEST_F(ReferenceBookMigration, LogTellsTheVersionsAndTheSteps) {
  Run(kBook);
  const std::vector<std::string> lines = LogLines();
  auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  const std::vector<std::string> expected = {"Start UpdateSpr", "path_upd - " + installedDir, "db_upd - " + kBook, "verOld - 1", "verCur - 2",
        std::string(" UpdateTables"), std::string("Обновление данных начало..."),
        std::string("Обновление данных в Настройки"), std::string("Дополнительные данные в Настройки"),
        std::string("Обновление закончено."), std::string("Обновление справочника c 1 до 2"),
        std::string("End UpdateSpr.")};
  for (const std::string& line : expected) {
    EXPECT_LT(at(line), static_cast<long>(lines.size())) << line;
  }
  EXPECT_LT(at("verCur - 2"), at(" UpdateTables"));
  EXPECT_LT(at("Обновление закончено."), at("Обновление справочника c 1 до 2"));
  EXPECT_EQ(lines.back(), "End UpdateSpr.");
  const bool blobLogged = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.rfind("Документ: 1, Образ: " + context.tempPath, 0) == 0 && l.size() > 5 && l.substr(l.size() - 5) == ".blob";
  });
  EXPECT_TRUE(blobLogged);
  EXPECT_EQ(progress.closedWith, "\r\nОбновление закончено.");
}

}  // namespace
}  // namespace zdtest
