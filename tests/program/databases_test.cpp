// The databases the build makes: the rows and column orders that callers rely on.

#include <gtest/gtest.h>

#include "databases_fixture.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/db/table.h"
#include "platform/text/datetime.h"
#include "support/datasets.h"

namespace {

using zemdesk::db::TColumnType;
using zemdesk::db::TQuery;
using zemdesk::db::TTable;

class BuiltDatabases : public ::testing::Test {
 protected:
  zdtest::TBuiltDatabases databases_;
  const std::shared_ptr<zemdesk::db::TConnection>& R() const { return databases_.Get("Справочники.mdb"); }
  const std::shared_ptr<zemdesk::db::TConnection>& P() const { return databases_.Get("Проект_шаблон.mdb"); }
};

TEST_F(BuiltDatabases, SettingsHoldEveryKeyInOrderWithItsDefault) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"year", "2022"},
      {"projection", "NonEarth Units \"m\" Bounds (0,0)(2000000,2000000)"},
      {"style_file", "cfg_styles.xml"},
      {"export_kind", "JPEG"},
      {"export_size", "300"},
      {"export_pdf", "да"},
      {"win_scale", "100"},
      {"usl_width", "6"},
      {"usl_height", "3.2"},
      {"mod_kartaplan", "нет"},
      {"mod_pplan", "нет"},
      {"kladr_update", "да"},
      {"update_use_proxy", "нет"},
      {"update_proxy_name", ""},
      {"update_proxy_port", "8080"},
      {"update_proxy_user", ""},
      {"update_proxy_password", ""},
      {"kladr_date", ""},
      {"last_update", ""},
      {"fias_master_token", "5f1c7a92-0b3e-4e6d-9c84-27a0d3b6e1f5"},
      {"http_connect_timeout", "30"},
      {"http_read_timeout", "60"},
      {"update_max_file_mb", "2048"},
      {"update_max_package_mb", "4096"}};
  TQuery q(R());
  q.SetSQL("Select Параметр, Значение From Настройки Order By ID");
  q.Open();
  std::vector<std::pair<std::string, std::string>> actual;
  for (; !q.Eof(); q.Next()) actual.emplace_back(q.Field(0).AsString(), q.Field(1).AsString());
  EXPECT_EQ(actual, expected);

  // The update check takes these six values by position, in ascending ID order.
  q.SetSQL("Select Значение, ID From Настройки Where Параметр in('kladr_update','update_use_proxy',"
           "'update_proxy_name','update_proxy_port','update_proxy_user','update_proxy_password') Order By ID");
  q.Open();
  EXPECT_EQ(zdtest::JoinedColumn(q, "Значение"), "да|нет||8080||");
}

TEST_F(BuiltDatabases, SettingsGridShowsNeitherThePasswordNorTheDates) {
  TTable t(R(), "Настройки");
  t.SetFilter("Видимый=True");
  t.SetFiltered(true);
  t.Open();
  const std::string shown = zdtest::JoinedColumn(t, "Параметр");
  EXPECT_EQ(shown.find("update_proxy_password"), std::string::npos);
  EXPECT_EQ(shown.find("kladr_date"), std::string::npos);
  EXPECT_NE(shown.find("update_proxy_user"), std::string::npos);
}

struct TPosition {
  const char* table;
  int position;
  const char* column;
};

class ColumnPositions : public BuiltDatabases, public ::testing::WithParamInterface<TPosition> {};

// Reference-book windows and pickers address these columns by position (counting from 0).
TEST_P(ColumnPositions, ReferenceBookColumnSitsWhereTheWindowsLookForIt) {
  const auto columns = zemdesk::db::Columns(*R(), GetParam().table);
  ASSERT_GT(columns.size(), static_cast<size_t>(GetParam().position));
  EXPECT_EQ(columns[static_cast<size_t>(GetParam().position)].name, GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, ColumnPositions,
    ::testing::Values(
        TPosition{"Настройки", 2, "Наименование"}, TPosition{"Настройки", 3, "Значение"},
        TPosition{"Кадастровые_инженеры", 1, "КИ_Фамилия"}, TPosition{"Кадастровые_инженеры", 4, "КИ_Номер"},
        TPosition{"Заказчики", 1, "Тип_заказчика"}, TPosition{"Заказчики", 2, "Заказчик_фамилия"},
        TPosition{"Заказчики", 5, "Заказчик_СНИЛС"}, TPosition{"Заказчики", 7, "Заказчик_ОГРНИП"},
        TPosition{"Заказчики", 9, "Заказчик_организация"}, TPosition{"Заказчики", 10, "Заказчик_ОГРН"},
        TPosition{"Заказчики", 11, "Заказчик_ИНН"}, TPosition{"Заказчики", 12, "Заказчик_страна"},
        TPosition{"Заказчики", 13, "Агент_фамилия"}, TPosition{"Заказчики", 16, "Агент_должность"},
        TPosition{"Организации", 1, "Организация"}, TPosition{"Организации", 5, "Телефон"},
        TPosition{"Организации", 6, "Адрес"}, TPosition{"Организации", 9, "Фамилия"},
        TPosition{"Организации", 12, "Должность"}, TPosition{"Организации", 14, "ОГРН"},
        TPosition{"Средства_измерения", 1, "Наименование"}, TPosition{"Средства_измерения", 3, "Сертификат"},
        TPosition{"Геопункты", 2, "Наименование_сети"}, TPosition{"Геопункты", 3, "Класс_сети"},
        TPosition{"Геопункты", 4, "Название"}, TPosition{"Геопункты", 6, "X"}, TPosition{"Геопункты", 7, "Y"},
        TPosition{"Геопункты", 13, "Система_координат"}, TPosition{"dCadastralContents", 1, "Kind"},
        TPosition{"dCadastralContents", 2, "Content"}, TPosition{"Заключения_КИ", 1, "Заключение_КИ"},
        TPosition{"Перечень_документов", 2, "Наименование"}, TPosition{"Перечень_документов", 5, "Дата_выдачи"},
        TPosition{"Субъекты_права", 3, "Сведения_о_правах"}, TPosition{"Размеры_листов", 3, "Высота"},
        TPosition{"Категории_земель", 2, "Наименование"}, TPosition{"Виды_использования", 1, "Наименование"},
        TPosition{"Виды_использования_док", 1, "Наименование"},
        TPosition{"Виды_обременений_док", 1, "Наименование"}));

TEST_F(BuiltDatabases, CodeListsCarryTheRegistersDictionaries) {
  struct TRow {
    const char* database;
    const char* sql;
    const char* expected;
  };
  const TRow rows[] = {
      {"Справочники.mdb", "Select Наименование From Категории_земель Where Код = '003002000000'",
       "Земли населённых пунктов"},
      {"Справочники.mdb", "Select Content & '/' & ID_RR From dRegionSRF Where ID = '77'", "Москва/77"},
      {"Справочники.mdb", "Select Count(*) From Виды_закрепления Where ID = '626003000000'", "1"},
      // The editor lists the network kinds in ID order and stores the item index as the kind.
      {"Справочники.mdb", "Select Наименование From dGeoNets Where ID = 0", "Пункт государственной геодезической сети"},
      {"Проект_шаблон.mdb", "Select Count(*) From dGeoNets Where ID Between 0 And 5", "6"},
      {"Проект_шаблон.mdb", "Select Content From dCategories Where ID = '003001000000'",
       "Земли сельскохозяйственного назначения"},
      // Nn numbers the rows in the dictionary's order.
      {"Проект_шаблон.mdb", "Select Count(*) From dAllowedUse_02 Where Nn Is Null", "0"},
      {"Проект_шаблон.mdb", "Select Count(*) = Max(Nn) From dAllowedUse_02", "1"},
      {"Проект_шаблон.mdb", "Select Count(*) = Max(Nn) From dUtilizations_01 Where Nn Is Not Null", "1"},
      {"Проект_шаблон.mdb", "Select Count(*) = Max(Nn) From dBoundaryTypes", "1"},
      // A zone kind belongs to the boundary type of its branch of the classifier: territorial
      // zones to 7, zones with special conditions of use to 6; all of classifier version 4.
      {"Проект_шаблон.mdb", "Select BoundType From dZones Where ID = '218010010000'", "7"},
      {"Проект_шаблон.mdb", "Select BoundType From dZones Where ID = '218020070000'", "6"},
      {"Проект_шаблон.mdb", "Select Count(*) From dZones Where BoundType Is Null Or Version <> 4", "0"},
      // Zones and territories share the zone page (group 0); the other types have pages of their own.
      {"Проект_шаблон.mdb", "Select Grp From dBoundaryTypes Where ID = 6", "0"},
      {"Проект_шаблон.mdb", "Select Grp From dBoundaryTypes Where ID = 8", "0"},
      {"Проект_шаблон.mdb", "Select Grp From dBoundaryTypes Where ID = 18", "18"},
      {"Проект_шаблон.mdb", "Select Grp From dBoundaryTypes Where ID = 22", "22"},
      // The plan kinds that form parcels are the register's methods (dMethod) by their codes:
      // the boundary plan sends the kind's number as its method.
      {"Проект_шаблон.mdb", "Select Content From dMethods Where ID = 1", "Образование земельных участков путем выдела"},
      {"Проект_шаблон.mdb", "Select Content From dMethods Where ID = 2", "Образование земельных участков путем раздела"},
      {"Проект_шаблон.mdb", "Select Content From dMethods Where ID = 5", "Образование земельных участков из земель"},
  };
  for (const TRow& row : rows) {
    TQuery q(databases_.Get(row.database));
    q.SetSQL(row.sql);
    q.Open();
    ASSERT_FALSE(q.Eof()) << row.sql;
    EXPECT_EQ(q.Field(0).AsString(), row.expected) << row.sql;
  }
}

TEST_F(BuiltDatabases, IntegerKeysAreCountersThatNeverReuseValues) {
  for (const auto& db : databases_.All()) {
    if (db.name.rfind("ФИАС_", 0) == 0) continue;  // the address tables carry the register's own ids
    for (const std::string& table : zemdesk::db::TableNames(*db.connection)) {
      for (const auto& column : zemdesk::db::Columns(*db.connection, table)) {
        if (!column.primaryKey || zemdesk::db::ColumnTypeOf(column.declaredType) != TColumnType::ctInteger) continue;
        EXPECT_EQ(column.type, TColumnType::ctCounter) << db.name << " " << table << "." << column.name;
      }
    }
  }
}

TEST_F(BuiltDatabases, DefaultDocumentListIsCopiedByPositionSoBothListsAlign) {
  const auto a = zemdesk::db::Columns(*P(), "Перечень_документов_картаплан");
  const auto b = zemdesk::db::Columns(*P(), "Перечень_документов_отп_картаплан");
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].name, b[i].name);
    EXPECT_EQ(a[i].declaredType, b[i].declaredType);
  }
}

TEST_F(BuiltDatabases, WindowStateTablesHaveTheirFirstRowAndControlTypes) {
  struct TCase {
    const char* table;
    const char* column;
    TColumnType type;
  };
  const TCase cases[] = {{"Окно_Межевой_план", "clb", TColumnType::ctInteger},
                         {"Окно_Межевой_план", "rgActKind", TColumnType::ctSmallInt},
                         {"Окно_Межевой_план_xml", "cbZip", TColumnType::ctBoolean},
                         {"Окно_Проект_межевания", "cbCadResume", TColumnType::ctBoolean},
                         {"Окно_Карта_план", "cbFormula", TColumnType::ctSmallInt},
                         {"Окно_Карта_план", "cbEnclosure", TColumnType::ctBoolean},
                         {"Окно_Карта_план_xml", "cbFolder", TColumnType::ctBoolean}};
  for (const TCase& c : cases) {
    TTable t(P(), c.table);
    t.Open();
    EXPECT_EQ(t.RecordCount(), 1) << c.table;
    EXPECT_EQ(t.FieldByName(c.column).DataType(), c.type) << c.table << "." << c.column;
  }
  // The map-plan dialog presets the second area-error formula, and its export reads the choice
  // from this row before the dialog has ever stored one.
  TQuery q(P());
  q.SetSQL("Select cbFormula From Окно_Карта_план");
  q.Open();
  EXPECT_EQ(q.Field(0).AsInteger(), 1);
  // The boundary plan's export puts the attachments into their own folder until the user says
  // otherwise.
  TQuery folder(P());
  folder.SetSQL("Select cbFolder, cbSign, cbZip From Окно_Межевой_план_xml");
  folder.Open();
  EXPECT_TRUE(folder.FieldByName("cbFolder").AsBoolean());
  EXPECT_FALSE(folder.FieldByName("cbSign").AsBoolean());
  EXPECT_FALSE(folder.FieldByName("cbZip").AsBoolean());
}

TEST_F(BuiltDatabases, NewProjectTitleRowsAreTheOnesThatCarryTheRegion) {
  // A new project gets its title rows from the new-project dialog; the dialogs work on the first
  // row, so the template must bring none of its own.
  for (const char* table : {"Титульный", "Титульный_картаплан", "Титульный_проект"}) {
    TQuery q(P());
    q.SetSQL(std::string("Insert Into ") + table + " (SRF) Values(\"77\")");
    q.ExecSQL();
    TTable t(P(), table);
    t.Open();
    EXPECT_EQ(t.RecordCount(), 1) << table;
    EXPECT_EQ(t.FieldByName("SRF").AsString(), "77") << table;
  }
}

TEST_F(BuiltDatabases, DocumentListsCarryEveryColumnOfTheDocumentEditor) {
  // The record editor binds all of these for each of its document lists.
  const std::vector<std::pair<const char*, TColumnType>> editor = {
      {"Тип", TColumnType::ctText},
      {"Наименование", TColumnType::ctMemo},
      {"Серия", TColumnType::ctText},
      {"Номер", TColumnType::ctText},
      {"Дата_выдачи", TColumnType::ctDateTime},
      {"Автор", TColumnType::ctText},
      {"Дата_публикации", TColumnType::ctDateTime},
      {"Публикация", TColumnType::ctText},
      {"Масштаб_карты", TColumnType::ctText},
      {"Дата_создания_карты", TColumnType::ctDateTime},
      {"Дата_обновления_карты", TColumnType::ctDateTime},
      {"Включать_в_XML", TColumnType::ctBoolean},
      {"Изображение", TColumnType::ctBlob},
      {"Изображение_тип", TColumnType::ctText},
      {"Изображение_название", TColumnType::ctText},
      {"Изображение_подпись", TColumnType::ctBlob},
      {"Nn", TColumnType::ctInteger}};
  const std::vector<std::pair<const char*, const char*>> lists = {
      {"Справочники.mdb", "Перечень_документов"},
      {"Проект_шаблон.mdb", "Перечень_документов"},
      {"Проект_шаблон.mdb", "Перечень_документов_картаплан"},
      {"Проект_шаблон.mdb", "Перечень_документов_отп_картаплан"},
      {"Проект_шаблон.mdb", "Приложения"},
      {"Проект_шаблон.mdb", "Приложения_проект"}};
  for (const auto& [database, table] : lists) {
    for (const auto& [column, type] : editor) {
      EXPECT_EQ(zemdesk::db::ColumnOf(*databases_.Get(database), table, column).type, type)
          << database << " " << table << "." << column;
    }
  }
}

TEST_F(BuiltDatabases, OlderDocumentListRowsCanBeMovedIntoTheDocumentLibrary) {
  // After a migration the older layout's rows sit in Перечень_документов of the new file, and the
  // conversion reads these columns from there and marks each row as moved.
  const std::vector<std::pair<const char*, TColumnType>> older = {
      {"Вид_документа", TColumnType::ctText},
      {"Номер_регистрации", TColumnType::ctText},
      {"Дата_регистрации", TColumnType::ctDateTime},
      {"Дата_начала_действ", TColumnType::ctDateTime},
      {"Дата_прекращения_действ", TColumnType::ctDateTime},
      {"Нотариус", TColumnType::ctText},
      {"Особые_отметки", TColumnType::ctMemo},
      {"Код_подразделения", TColumnType::ctText},
      {"В_исходные_документы", TColumnType::ctBoolean},
      {"В_приложение", TColumnType::ctBoolean},
      {"Перенос", TColumnType::ctBoolean}};
  for (const char* database : {"Справочники.mdb", "Проект_шаблон.mdb"}) {
    for (const auto& [column, type] : older) {
      EXPECT_EQ(zemdesk::db::ColumnOf(*databases_.Get(database), "Перечень_документов", column).type, type)
          << database << " " << column;
    }
  }
}

TEST_F(BuiltDatabases, ColumnsHaveTheKindsAndWidthsTheirEditorsUse) {
  struct TCase {
    const char* database;
    const char* table;
    const char* column;
    TColumnType type;
    int size;  // characters of a text column, 0 otherwise
  };
  const TCase cases[] = {
      // The address editor stores the index of its "Вид адреса" box (0 or 1) here.
      {"Проект_шаблон.mdb", "Locations", "Is_Address", TColumnType::ctInteger, 0},
      {"Проект_шаблон.mdb", "Титульный", "КИ_СРО", TColumnType::ctMemo, 0},
      {"Проект_шаблон.mdb", "Титульный", "КИ_Организация_Адрес", TColumnType::ctMemo, 0},
      {"Справочники.mdb", "Кадастровые_инженеры", "КИ_СРО", TColumnType::ctMemo, 0},
      {"Справочники.mdb", "Кадастровые_инженеры", "КИ_Организация_Адрес", TColumnType::ctMemo, 0},
      {"Проект_шаблон.mdb", "Титульный_проект", "Должность", TColumnType::ctMemo, 0},
      {"Проект_шаблон.mdb", "Титульный_проект", "Подпись", TColumnType::ctText, 50},
      {"Проект_шаблон.mdb", "Титульный_проект", "КИ_Телефон", TColumnType::ctText, 100},
      {"Проект_шаблон.mdb", "Титульный_проект", "КИ_EMail", TColumnType::ctText, 60},
      {"Проект_шаблон.mdb", "Титульный_проект", "Заголовок_чертежа", TColumnType::ctText, 255},
      {"Проект_шаблон.mdb", "Титульный_проект", "Название_чертежа", TColumnType::ctText, 100},
      {"Проект_шаблон.mdb", "Титульный_проект", "Разработал", TColumnType::ctText, 60},
      {"Проект_шаблон.mdb", "Титульный_проект", "Проверил", TColumnType::ctText, 60},
      {"Проект_шаблон.mdb", "Титульный_проект", "Контроль", TColumnType::ctText, 60},
      {"Проект_шаблон.mdb", "Титульный_проект", "Method", TColumnType::ctInteger, 0},
      {"Проект_шаблон.mdb", "Титульный_картаплан", "КИ_Организация_Адрес", TColumnType::ctMemo, 0},
      {"Проект_шаблон.mdb", "Титульный_картаплан", "Орг_ОЛ_Автор", TColumnType::ctText, 500},
      {"Проект_шаблон.mdb", "Заказчики_картаплан", "ФЛ_Автор", TColumnType::ctText, 500},
      {"Проект_шаблон.mdb", "Заказчики_картаплан", "Орг_Наименование", TColumnType::ctText, 500},
      {"Проект_шаблон.mdb", "Заказчики_картаплан", "Орг_ИНН", TColumnType::ctText, 500},
      {"Проект_шаблон.mdb", "Заказчики_картаплан", "Орг_ОГРН", TColumnType::ctText, 500},
      {"Проект_шаблон.mdb", "Заказчики_картаплан", "Орг_рег_орган", TColumnType::ctText, 500},
      {"Проект_шаблон.mdb", "Заказчики_картаплан", "ОЛ_Автор", TColumnType::ctText, 500},
      {"Проект_шаблон.mdb", "Органы_согласования_картаплан", "Согласование_Организация", TColumnType::ctText, 500},
      {"Проект_шаблон.mdb", "dUtilizations_01", "Nn", TColumnType::ctInteger, 0},
      // A code of dOldNumbers_02 such as "03": an integer column would drop its leading zero.
      {"Проект_шаблон.mdb", "ObjectsRealty", "Kind", TColumnType::ctText, 12},
      {"Проект_шаблон.mdb", "Basic_Documents", "Scale", TColumnType::ctText, 255},
      {"Проект_шаблон.mdb", "Информация_о_участках", "Реестровый_номер", TColumnType::ctMemo, 0},
  };
  for (const TCase& c : cases) {
    const auto column = zemdesk::db::ColumnOf(*databases_.Get(c.database), c.table, c.column);
    EXPECT_EQ(column.type, c.type) << c.table << "." << c.column;
    EXPECT_EQ(column.size, c.size) << c.table << "." << c.column;
  }
}

TEST_F(BuiltDatabases, InsertedRowsGetTheirInsertionTimeFromTheDatabase) {
  const std::vector<std::pair<const char*, const char*>> tables = {
      {"Проект_шаблон.mdb", "Documents"},      {"Проект_шаблон.mdb", "Categories"},
      {"Проект_шаблон.mdb", "Utilizations"},   {"Проект_шаблон.mdb", "Encumbrances"},
      {"Проект_шаблон.mdb", "Natural_Objects"}, {"Проект_шаблон.mdb", "Locations"},
      {"Справочники.mdb", "Documents"},        {"Квадра.mdb", "Documents"}};
  for (const auto& [database, table] : tables) {
    TTable t(databases_.Get(database), table);
    t.Open();
    t.Append();
    t.FieldByName("ID").Clear();
    t.Post();
    const double inserted = t.FieldByName("Insert_Date").AsDateTime();
    EXPECT_NEAR(inserted, zemdesk::text::Now(), 1.0 / 24 / 60) << database << " " << table;
  }
}

TEST_F(BuiltDatabases, AttachmentTablesHoldANamedFileOfAShortKind) {
  for (const char* table : {"Input_Data", "New_Parcels", "Scheme_Geodesic", "Scheme_Disposition", "Diagram_Parcels",
                            "План_границ_картаплан", "Scheme_ZU_on_KPT", "Agreement_Document"}) {
    const auto name = zemdesk::db::ColumnOf(*P(), table, "File_Name");
    const auto kind = zemdesk::db::ColumnOf(*P(), table, "File_Kind");
    EXPECT_EQ(name.type, TColumnType::ctText) << table;
    EXPECT_EQ(kind.type, TColumnType::ctText) << table;
    EXPECT_EQ(kind.size, 3) << table;
    EXPECT_EQ(zemdesk::db::ColumnOf(*P(), table, "File_Obj").type, TColumnType::ctBlob) << table;
  }
}

TEST_F(BuiltDatabases, ReleaseCopyHasTheInstalledLayoutAndVersion) {
  const auto& release = databases_.Get("Справочники_шаблон.mdb");
  EXPECT_EQ(zemdesk::db::TableNames(*release), zemdesk::db::TableNames(*R()));
  TQuery q(release);
  q.SetSQL("Select Max(Версия) From Параметры");
  q.Open();
  EXPECT_FALSE(q.Field(0).AsString().empty());
}

TEST_F(BuiltDatabases, AddressFixtureAnswersTheItemQueries) {
  TQuery q(databases_.Get("ФИАС_50.mdb"));
  // The land-plot item query with the administrative hierarchy in place of %0:s.
  q.SetSQL("Select a.Id, SteadNum as ItemName, \"з/у\" as ItemType, \"\" as BuildNum, \"\" as BuildType, "
           "\"\" as StructNum, \"\" as StructType, \"\" as Kladr, Oktmo, Okato, Postal, SteadGuid as ItemGuid, "
           "SteadLevel as ItemLevel, h.Parent_Id From STEADS a Inner Join ADM_HIERARCHY h On a.Id = h.Id");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("ItemName").AsString() + " " + q.FieldByName("ItemType").AsString(), "15 з/у");
  EXPECT_EQ(q.FieldByName("Parent_Id").AsInteger(), 1004);
  q.SetSQL("Select Top 1 Version From dFIAS_Settings");
  q.Open();
  EXPECT_EQ(q.Field(0).AsDateTime(), zemdesk::text::EncodeDate(2023, 5, 16));
}

}  // namespace
