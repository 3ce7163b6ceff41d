// A project database in an older layout carried over to the release's layout: counters that other
// tables refer to keep their values, and the data that older layouts kept elsewhere moves into the
// tables that replaced them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "migration_fixture.h"

namespace zdtest {
namespace {

// The release copy and the installed file share this name, and the folder alone tells them apart:
// releaseDir + kProject against Installed(kProject).
const std::string kProject = "Проект.mdb";

// Layout version 1, written out in full instead of copied from a template, so the tables here are
// just the ones an old file had. Rows that must arrive stand beside rows that must be dropped or
// changed, such as an owner of lot 7 beside an owner of lot 404, which no parcel row has. The
// tests below expect these exact IDs and values, so a row added for one of them can change the
// result of another.
const char* const kOldProject = R"(
CREATE TABLE Параметры (ID INTEGER PRIMARY KEY AUTOINCREMENT, Версия VARCHAR(20));
INSERT INTO Параметры (Версия) VALUES ('1');
CREATE TABLE Информация_о_участках (ID INTEGER PRIMARY KEY AUTOINCREMENT, Квартал VARCHAR(40),
  Номер_участка VARCHAR(40), Note TEXT);
INSERT INTO Информация_о_участках (ID, Квартал, Номер_участка) VALUES
  (2, '50:01', '5'), (6, 'a', 'bc'), (7, '50:01', '7'), (8, '50:01', 'z'), (9, '50:01', 'z');
CREATE TABLE Собственники (ID INTEGER PRIMARY KEY AUTOINCREMENT, Квартал VARCHAR(40), Номер_участка VARCHAR(40),
  Размер_доли VARCHAR(20), Реквизиты VARCHAR(255), Субъект VARCHAR(255), Адрес VARCHAR(255));
INSERT INTO Собственники (Квартал, Номер_участка, Размер_доли, Реквизиты, Субъект, Адрес) VALUES
  ('50:01', '7', '1/2', 'Свидетельство 1', 'Сидоров', 'Москва'),
  ('50:01', '5', '', 'Выписка', 'ООО Ромашка', 'Химки'),
  ('50:01', '404', '', 'Нет', 'Никто', '');
CREATE TABLE Номера_объектов (ID INTEGER PRIMARY KEY AUTOINCREMENT, Учтенный BOOLEAN,
  Кадастровый_номер VARCHAR(40), Квартал VARCHAR(40), Номер_участка VARCHAR(40));
INSERT INTO Номера_объектов (Учтенный, Кадастровый_номер, Квартал, Номер_участка) VALUES
  (0, ' 50:01:0101:12 ', '50:01', '7'), (-1, '50:01:0101:13', '50:01', '7'), (0, '  ', '50:01', '7'),
  (0, '50:01:0101:14', '50:01', '404');
CREATE TABLE OldNumbers (ID INTEGER PRIMARY KEY AUTOINCREMENT, Parcel_ID INTEGER, Kind VARCHAR(12),
  Number VARCHAR(40));
INSERT INTO OldNumbers (Parcel_ID, Kind, Number) VALUES (7, '01', ' 123 '), (7, '02', '');
CREATE TABLE Системы_координат (ID INTEGER PRIMARY KEY AUTOINCREMENT, Код VARCHAR(20), Зона VARCHAR(10),
  Система VARCHAR(255), CsId INTEGER);
INSERT INTO Системы_координат (Код, Зона, Система, CsId) VALUES
  ('50.1', '1', 'МСК-50 зона 1', 11), (NULL, NULL, 'Условная', 12);
CREATE TABLE Системы_координат_картаплан (ID INTEGER PRIMARY KEY AUTOINCREMENT, Код VARCHAR(20),
  Зона VARCHAR(10), Система VARCHAR(255), CsId INTEGER);
INSERT INTO Системы_координат_картаплан (Код, Зона, Система, CsId) VALUES
  ('50.1', '1', 'Дубль', 99), ('', '2', 'Без кода', 13);
CREATE TABLE Перечень_документов (ID INTEGER PRIMARY KEY AUTOINCREMENT, Тип VARCHAR(12), Наименование TEXT,
  Серия VARCHAR(45), Номер VARCHAR(45), Дата_выдачи DATETIME, Автор VARCHAR(255), Nn INTEGER,
  Вид_документа VARCHAR(255), Изображение BLOB, В_исходные_документы BOOLEAN, В_приложение BOOLEAN);
INSERT INTO Перечень_документов (Тип, Наименование, Серия, Номер, Дата_выдачи, Автор, Nn, Вид_документа,
  Изображение, В_исходные_документы, В_приложение) VALUES
  ('558101010000', 'Свидетельство', '77', '123456', '2010-02-03', 'Росреестр', 1, 'Свид', X'0102', -1, 0);
CREATE TABLE Титульный (ID INTEGER PRIMARY KEY AUTOINCREMENT, SRF VARCHAR(2), Заказчик_тип INTEGER,
  Заказчик_фамилия VARCHAR(100), Заказчик_имя VARCHAR(100), Заказчик_организация VARCHAR(255),
  Заказчик_ИНН VARCHAR(12));
INSERT INTO Титульный (SRF, Заказчик_тип, Заказчик_фамилия, Заказчик_имя, Заказчик_организация, Заказчик_ИНН)
  VALUES ('50', 1, 'Смирнов', 'Алексей', 'ООО', '7701');
CREATE TABLE Средства_измерения (ID INTEGER PRIMARY KEY AUTOINCREMENT, Наименование VARCHAR(255));
INSERT INTO Средства_измерения (Наименование) VALUES ('Тахеометр'), ('Нивелир');
CREATE TABLE Окно_Межевой_план (ID INTEGER PRIMARY KEY AUTOINCREMENT, clb INTEGER, rgActKind SMALLINT);
INSERT INTO Окно_Межевой_план (clb, rgActKind) VALUES (7, 2);
CREATE TABLE Окно_Проект_межевания (ID INTEGER PRIMARY KEY AUTOINCREMENT, clb INTEGER);
INSERT INTO Окно_Проект_межевания (clb) VALUES (5), (6);
CREATE TABLE Diagram_Parcels (ID INTEGER PRIMARY KEY AUTOINCREMENT, File_Name VARCHAR(255), File_Kind VARCHAR(3),
  File_Obj BLOB);
INSERT INTO Diagram_Parcels (File_Name, File_Kind, File_Obj) VALUES
  ('Diagram_Parcels', 'PDF', X'01'), ('Скан.pdf', 'PDF', X'02');
)";

// The whole migration runs in SetUp, anew for each test, so the tests on this fixture only read
// its result. A test that needs other input uses MigrationTest directly, builds its own two files
// and calls Run itself.
class ProjectMigration : public MigrationTest {
 protected:
  void SetUp() override {
    // Google Test calls just the overriding SetUp, so the base preparation happens only through
    // this call.
    MigrationTest::SetUp();
    // Parcel IDs 1 to 3 are already taken on the release side, so the old row with ID 2 has to
    // move to another number. The pair 'ab', 'c' joins to the same text as the old pair 'a', 'bc'.
    // The second insert fills the default document list that MapPlanGetsTheDefaultDocumentList
    // expects to find copied.
    MakeRelease("Проект_шаблон.mdb", kProject,
                "INSERT INTO Информация_о_участках (ID, Квартал, Номер_участка) VALUES"
                "  (1, '50:01', '1'), (2, 'ab', 'c'), (3, '50:01', '3');"
                "INSERT INTO Перечень_документов_отп_картаплан (Nn, Тип, Наименование) VALUES"
                "  (1, 'x', 'Карта'), (2, 'y', 'План');");
    MakeInstalled(kProject, kOldProject);
    Run(kProject);
  }

  // Queries the migrated file. The result is one string, with commas between columns and "|"
  // between rows, so a row too many or too few fails a comparison just as a wrong value does.
  std::string Project(const std::string& sql) { return Rows(Installed(kProject), sql); }
};

TEST_F(ProjectMigration, CounterTablesKeepTheOldCounterValues) {
  // 2 is below the next counter value and takes 4; 7 gets fillers for 5 and 6; "a"+"bc" reads
  // as the release's "ab"+"c" and is not inserted; the two equal rows 8 and 9 both arrive.
  EXPECT_EQ(Project("Select ID, Квартал, Номер_участка From Информация_о_участках Order By ID"),
            "1,50:01,1|2,ab,c|3,50:01,3|4,50:01,5|7,50:01,7|8,50:01,z|9,50:01,z");
  // The log names each counter value used up by a filler. Comparing the full list shows that 5 and
  // 6 were the only ones: 4 went to a real row, and 8 and 9 followed 7 without a gap.
  std::vector<std::string> offsets;
  for (const std::string& line : LogLines()) {
    if (line.rfind("Смещение счетчика ", 0) == 0) offsets.push_back(line);
  }
  EXPECT_EQ(offsets, (std::vector<std::string>{"Смещение счетчика 5", "Смещение счетчика 6"}));
  // A new order column is numbered as the rows arrive.
  EXPECT_EQ(Project("Select Наименование, Nn From Средства_измерения Order By ID"), "Тахеометр,1|Нивелир,2");
}

// A drawing stored before runs were recorded arrives naming no run, and no run is made up for it:
// an export tells it as an earlier run's only once a run of its document is handed over.
TEST_F(ProjectMigration, StoredDrawingsArriveWholeNamingNoRun) {
  // "Is Null" yields 1 in SQLite when the value is missing, so the middle column says that the
  // drawing names no run.
  EXPECT_EQ(Project("Select File_Name, Run_ID Is Null, Hex(File_Obj) From Diagram_Parcels Order By ID"),
            "Diagram_Parcels,1,01|Скан.pdf,1,02");
  EXPECT_EQ(Project("Select Count(*) From Document_Runs"), "0");
}

// A project database made before documents' runs were recorded, brought up to date against the
// template the program ships: the record of runs and each drawing's run arrive, and every stored
// file keeps its bytes, naming no run.
TEST_F(MigrationTest, AProjectMadeBeforeRunsWereRecordedGetsTheRecordFromTheShippedTemplate) {
  CopyProgramFile("Справочники_шаблон.mdb", releaseDir);
  CopyProgramFile("Проект_шаблон.mdb", folder.Path());
  // The template is copied under its own name, and the release folder must hold it under the
  // project's name, hence the rename on the way in.
  std::filesystem::rename(folder / "Проект_шаблон.mdb", releaseDir + kProject);
  // Takes the shipped layout back to the time before runs: the table of runs goes, and version 1
  // marks the copy as the older file.
  std::string older = "DROP TABLE Document_Runs; UPDATE Параметры SET Версия = '1';";
  // SQLite refuses DROP COLUMN for a column that does not exist, so each table named here must
  // have Run_ID in the shipped template. A further table that gains the column belongs in this
  // list too, or the copy would no longer stand for the older layout.
  for (const char* table : {"Input_Data", "New_Parcels", "Scheme_Geodesic", "Scheme_Disposition", "Diagram_Parcels",
                            "План_границ_картаплан", "Scheme_ZU_on_KPT"}) {
    older += std::string("ALTER TABLE ") + table + " DROP COLUMN Run_ID;";
  }
  // The stored bytes include 00 and the line-break pair 0D 0A, which a copy made as text could cut
  // short or alter. The hex comparisons below would show either.
  CopyInstalled("Проект_шаблон.mdb", kProject,
                older +
                    "INSERT INTO Scheme_Geodesic (File_Name, File_Kind, File_Obj) VALUES "
                    "('Scheme_Geodesic', 'PDF', X'00FF0D0A1A0A'), ('Скан.pdf', 'PDF', X'25504446');"
                    "INSERT INTO План_границ_картаплан (File_Name, File_Kind, File_Obj) VALUES "
                    "('План_границ_картаплан', 'PDF', X'0D0A00');");
  Run(kProject);
  const std::string project = Installed(kProject);
  // Naming the Document column makes the query fail if the table arrived without it; "0,0" then
  // says that the table is there and empty.
  EXPECT_EQ(Rows(project, "Select Count(*), Count(Document) From Document_Runs"), "0,0");
  EXPECT_EQ(Rows(project, "Select File_Name, Run_ID Is Null, Hex(File_Obj) From Scheme_Geodesic Order By ID"),
            "Scheme_Geodesic,1,00FF0D0A1A0A|Скан.pdf,1,25504446");
  EXPECT_EQ(Rows(project, "Select File_Name, Run_ID Is Null, Hex(File_Obj) From План_границ_картаплан"),
            "План_границ_картаплан,1,0D0A00");
}

// The first window table has one row in the old file, and its values 7 and 2 replace the
// release's. The second has two old rows, 5 and 6, against the single row of the release, so
// neither is taken and the release's clb of 0 stays.
TEST_F(ProjectMigration, WindowStateIsKeptOnlyWhenBothFilesHoldTheSameRows) {
  EXPECT_EQ(Project("Select ID, clb, rgActKind From Окно_Межевой_план"), "1,7,2");
  EXPECT_EQ(Project("Select ID, clb From Окно_Проект_межевания"), "1,0");
}

// Owners are matched to parcels by quarter and lot number, and Parcel_ID is the ID the parcel had
// in the old file: lot 5 gives 2. A share is added to the right in brackets, "Свидетельство 1
// (1/2)", while an empty share adds nothing. The owner of lot 404 matches no parcel and is left
// out.
TEST_F(ProjectMigration, OwnersBecomeNeighboursOfTheirOldParcels) {
  EXPECT_EQ(Project("Select Parcel_ID, NameRight, NameOwner, ContactAddress From Neighbours Order By ID"),
            "7,Свидетельство 1 (1/2),Сидоров,Москва|2,Выписка,ООО Ромашка,Химки");
}

// Of the four numbers in Номера_объектов one arrives, trimmed and with kind 03. The others drop
// out because one is marked as registered (-1), one is blank after trimming, and one belongs to
// lot 404, which has no parcel. OldNumbers rows keep their own kind, and the one with an empty
// number is skipped.
TEST_F(ProjectMigration, UnregisteredNumbersAndOldNumbersBecomeObjectsRealty) {
  EXPECT_EQ(Project("Select Parcel_ID, Kind, Number From ObjectsRealty Order By ID"),
            "7,03,50:01:0101:12|7,01,123");
}

// A code such as 50.1 gives the region 50 and stays the ID. Without a code, whether NULL or empty,
// the region becomes 00 and the zone completes the ID: no zone gives 00.0, zone 2 gives 00.2. The
// map plan's second 50.1, "Дубль", is dropped because that ID has already been taken.
TEST_F(ProjectMigration, OldCoordinateSystemsAreTakenOnceEach) {
  EXPECT_EQ(Project("Select ID, SRF, Content, CsZone, CsId From CoordSystems Order By CsId"),
            "50.1,50,МСК-50 зона 1,1,11|00.0,00,Условная,0,12|00.2,00,Без кода,2,13");
  std::vector<std::string> warnings;
  // The loop takes in each box of the whole migration, so a warning or error from any other
  // conversion would fail this test as well.
  for (const auto& box : boxes.Boxes()) {
    EXPECT_EQ(box.caption, "Предупреждение");
    warnings.push_back(box.text);
  }
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "Код для системы координат \"Условная\" не указан.\r\nВнесите код согласно требований xml-схемы.",
                          "Код для системы координат \"Без кода\" не указан.\r\nВнесите код согласно требований xml-схемы."}));
}

// One old row is split in two: the document itself goes to Documents, and its order number and two
// flags go to Basic_Documents, which points back through Document_ID.
TEST_F(ProjectMigration, OldDocumentListMovesIntoTheDocumentLibrary) {
  EXPECT_EQ(Project("Select ID, Code_Document, NameDoc, ShortNameDoc, Series, Number, DateDoc, IssueOrgan, "
                    "hex(AppliedFile) From Documents"),
            "1,558101010000,Свидетельство,Свид,77,123456,2010-02-03,Росреестр,0102");
  EXPECT_EQ(Project("Select Document_ID, Nn, IsInputData, IsAppendix From Basic_Documents"), "1,1,-1,0");
  // The old row stays in its table and is marked with -1 as moved.
  EXPECT_EQ(Project("Select Перенос From Перечень_документов"), "-1");
}

// Person_SNILS has no matching column in the old title table, so it must arrive as NULL and not as
// an empty text.
TEST_F(ProjectMigration, CustomerOfTheTitleBecomesTheFirstClient) {
  EXPECT_EQ(Project("Select Nn, Client_Type, Person_FamilyName, Person_FirstName, Organization_Name, "
                    "Organization_INN, Person_SNILS Is Null From Clients"),
            "1,1,Смирнов,Алексей,ООО,7701,1");
}

// The old file has no such list, so the rows come from the release's
// Перечень_документов_отп_картаплан, each with the XML flag switched on (-1).
TEST_F(ProjectMigration, MapPlanGetsTheDefaultDocumentList) {
  EXPECT_EQ(Project("Select Nn, Тип, Наименование, Включать_в_XML From Перечень_документов_картаплан Order By ID"),
            "1,x,Карта,-1|2,y,План,-1");
}

TEST_F(ProjectMigration, OldLayoutWithEverySourceTableMigratesWithoutAnError) {
  EXPECT_EQ(Project("Select Max(Версия) From Параметры"), "2");
  // Warnings are allowed here, since the two coordinate systems without a code raise them; only a
  // box with the error caption fails the test.
  for (const auto& box : boxes.Boxes()) EXPECT_NE(box.caption, "Ошибка") << box.text;
}

// A project already in the release's layout: the conversions find their targets filled and leave
// them alone; a source that only older layouts had is missing, which its conversion reports
// before the update goes on. Documents keep their counters, on which Basic_Documents rest.
TEST_F(MigrationTest, ProjectInTheNewLayoutKeepsItsRowsAndReportsMissingOldSources) {
  MakeRelease("Проект_шаблон.mdb", kProject,
              "INSERT INTO Перечень_документов_отп_картаплан (Nn, Тип) VALUES (1, 'x');");
  // The file has the current layout and only claims version 1, which is what starts the update.
  // Each target that must stay untouched gets one row of its own, with IDs such as 3, 5 and 2 that
  // a renumbering would change.
  CopyInstalled("Проект_шаблон.mdb", kProject,
                "UPDATE Параметры SET Версия = '1';"
                "INSERT INTO Documents (ID, NameDoc) VALUES (3, 'Мой');"
                "INSERT INTO Basic_Documents (ID, Nn, Document_ID) VALUES (5, 1, 3);"
                "INSERT INTO Перечень_документов (Тип, Nn) VALUES ('старый', 1);"
                "INSERT INTO Clients (ID, Nn, Person_FamilyName) VALUES (2, 1, 'Клиент');"
                "INSERT INTO CoordSystems (ID, SRF, Content) VALUES ('50.1', '50', 'Моя');"
                "INSERT INTO Информация_о_участках (ID, Квартал) VALUES (4, '50:01');"
                "INSERT INTO ObjectsRealty (Parcel_ID, Kind, Number) VALUES (4, '01', '77');"
                "INSERT INTO Перечень_документов_картаплан (Nn, Тип) VALUES (1, 'мой');");
  Run(kProject);
  const std::string project = Installed(kProject);
  EXPECT_EQ(Rows(project, "Select Max(Версия) From Параметры"), "2");
  EXPECT_EQ(Rows(project, "Select ID, NameDoc From Documents"), "3,Мой");
  EXPECT_EQ(Rows(project, "Select ID, Document_ID From Basic_Documents"), "5,3");
  // The old list holds a row that could be moved, but Documents is already filled, so the row
  // keeps its mark at 0.
  EXPECT_EQ(Rows(project, "Select Перенос From Перечень_документов"), "0");
  EXPECT_EQ(Rows(project, "Select ID, Person_FamilyName From Clients"), "2,Клиент");
  EXPECT_EQ(Rows(project, "Select ID, Content From CoordSystems"), "50.1,Моя");
  EXPECT_EQ(Rows(project, "Select Parcel_ID, Kind, Number From ObjectsRealty"), "4,01,77");
  // The release offers a default row 'x'; the project's own row keeps it out.
  EXPECT_EQ(Rows(project, "Select Тип From Перечень_документов_картаплан"), "мой");
  std::vector<std::string> errors;
  for (const auto& box : boxes.Boxes()) {
    EXPECT_EQ(box.caption, "Ошибка");
    errors.push_back(box.text);
  }
  // Registry numbers are guarded by their filled target before their source is read.
  ASSERT_EQ(errors.size(), 1u);
  // Neighbours gets no row in the setup above, so its conversion goes on to read its source, and
  // the error names that missing table.
  EXPECT_NE(errors[0].find("Собственники"), std::string::npos) << errors[0];
  EXPECT_EQ(BackupFiles(kProject).size(), 1u);
}

// The technical-plan module's tables: rows that lost their link to the main object are tied to
// the object the first pass carried over last, or to 1 when it carried none; the customer comes
// from its own title table.
TEST_F(MigrationTest, TechnicalPlanRowsAreTiedToTheLastObject) {
  struct TCase {
    const char* objects;
    // The expected KeyParameters rows. The first character serves a second time as the ID expected
    // in DiagramContour, so that ID has to stay a single digit.
    const char* linked;
  };
  const TCase cases[] = {{"INSERT INTO OKS (ID, Name) VALUES (2, 'Гараж'), (4, 'Дом');", "4,a|3,b"},
                         {"", "1,a|3,b"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.objects);
    // Both cases run inside one test and share one SetUp, so the files of the first case have to
    // be cleared before the second builds its own.
    for (const std::string& dir : {installedDir, releaseDir}) {
      std::filesystem::remove_all(dir);
      std::filesystem::create_directories(dir);
    }
    const std::string moduleTables =
        "CREATE TABLE OKS (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name VARCHAR(50));"
        "CREATE TABLE KeyParameters (ID INTEGER PRIMARY KEY AUTOINCREMENT, Oks_ID INTEGER, Value VARCHAR(10));"
        "CREATE TABLE DiagramContour (ID INTEGER PRIMARY KEY AUTOINCREMENT, Oks_ID INTEGER);";
    // План_этажей is created on the release side only and without rows, unlike the module tables
    // that both files have.
    MakeRelease("Проект_шаблон.mdb", kProject,
                moduleTables + "CREATE TABLE План_этажей (ID INTEGER PRIMARY KEY AUTOINCREMENT, ID_плана INTEGER);");
    MakeInstalled(kProject, "CREATE TABLE Параметры (ID INTEGER PRIMARY KEY AUTOINCREMENT, Версия VARCHAR(20));"
                            "INSERT INTO Параметры (Версия) VALUES ('1');" +
                                moduleTables + c.objects +
                                "INSERT INTO KeyParameters (Oks_ID, Value) VALUES (NULL, 'a'), (3, 'b');"
                                "INSERT INTO DiagramContour (Oks_ID) VALUES (NULL);"
                                "CREATE TABLE TP (ID INTEGER PRIMARY KEY AUTOINCREMENT, Тип_заказчика INTEGER,"
                                "  Заказчик_Наименование VARCHAR(255));"
                                "INSERT INTO TP (Тип_заказчика, Заказчик_Наименование) VALUES (2, 'АО Заказчик');");
    Run(kProject, 2);
    const std::string project = Installed(kProject);
    // Only the missing link is filled in, with 4 as the last object or 1 without objects. The row
    // that already names object 3 keeps it, although no old OKS row has that ID.
    EXPECT_EQ(Rows(project, "Select Oks_ID, Value From KeyParameters Order By ID"), c.linked);
    EXPECT_EQ(Rows(project, "Select Oks_ID From DiagramContour"), std::string(c.linked).substr(0, 1));
    // No row was inserted on either side, so this one is made by the migration itself.
    EXPECT_EQ(Rows(project, "Select ID_плана From План_этажей"), "1");
    EXPECT_EQ(Rows(project, "Select Nn, Client_Type, Organization_Name From Clients"), "1,2,АО Заказчик");
  }
}

}  // namespace
}  // namespace zdtest
