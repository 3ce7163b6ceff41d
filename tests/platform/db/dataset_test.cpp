#include "platform/db/dataset.h"
#include "platform/db/dialect.h"

#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

namespace {

using zemdesk::db::TDataSet;
using zemdesk::db::TDbError;
using zemdesk::db::TQuery;
using zemdesk::db::TTable;
using zemdesk::db::TValue;

const char* const kSchema =
    "CREATE TABLE Участки (ID INTEGER PRIMARY KEY AUTOINCREMENT, Nn INTEGER, Квартал VARCHAR(20) COLLATE NOCASE, "
    "SRF VARCHAR(2), Kind INTEGER, Видимый BOOLEAN DEFAULT -1, КИ_Организация_Адрес VARCHAR(255) COLLATE NOCASE);"
    "INSERT INTO Участки (Nn, Квартал, SRF, Kind, Видимый, КИ_Организация_Адрес) VALUES "
    "(3, '50:01:0101', '50', 4, -1, 'Москва'),"
    "(1, '77:02:0202', '77', 1, 0, 'улица Ленина'),"
    "(2, '77:02:0303', '77', 4, -1, NULL),"
    "(1, '63:01:0404', '63', 2, -1, 'Самара');"
    "CREATE TABLE Documents (ID INTEGER PRIMARY KEY AUTOINCREMENT, NameDoc VARCHAR(255), AppliedFile BLOB);"
    "CREATE TABLE Basic_Documents (ID INTEGER PRIMARY KEY AUTOINCREMENT, Nn INTEGER, "
    "Document_ID INTEGER REFERENCES Documents(ID));"
    "INSERT INTO Documents (NameDoc) VALUES ('Выписка'), ('План');"
    "INSERT INTO Basic_Documents (Nn, Document_ID) VALUES (1, 2), (2, 1);";

struct TFilterCase {
  const char* filter;
  const char* sort;
  const char* ids;
};

class FilterTest : public ::testing::TestWithParam<TFilterCase> {};

TEST_P(FilterTest, SelectsAndOrdersTheExpectedRows) {
  zdtest::TScratchDatabase db(kSchema);
  TTable table(db.Connection(), "участки");
  table.Open();
  table.SetSort(GetParam().sort);
  table.SetFilter(GetParam().filter);
  table.SetFiltered(true);
  EXPECT_EQ(zdtest::JoinedColumn(table, "ID"), GetParam().ids);

  TQuery query(db.Connection());
  query.SetSQL("Select ID, Nn, Квартал, SRF, Kind, Видимый From Участки");
  query.SetFilter(GetParam().filter);
  query.SetFiltered(true);
  query.SetSort(GetParam().sort);
  query.Open();
  EXPECT_EQ(zdtest::JoinedColumn(query, "ID"), GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(
    AdoStrings, FilterTest,
    ::testing::Values(TFilterCase{"Видимый=True", "ID", "1|3|4"}, TFilterCase{"Kind = 4", "", "1|3"},
                      TFilterCase{"SRF='77' or SRF='50'", "Nn, ID", "2|3|1"},
                      TFilterCase{"(Квартал = '77:02:0303') and Kind = 4", "", "3"},
                      TFilterCase{"Квартал Like '%:01:%'", "ID DESC", "4|1"}, TFilterCase{"", "Nn, ID", "2|4|3|1"},
                      TFilterCase{"SRF='99'", "", ""}));

TEST(DataSet, FilterAndSortOutsideTheGrammarAreRefused) {
  zdtest::TScratchDatabase db(kSchema);
  TTable table(db.Connection(), "Участки");
  table.Open();
  for (const char* filter : {"1=1) Union Select * From Documents --", "ID = (Select Max(ID) From Documents)",
                             "SRF='77'; Delete From Участки", "Length(SRF) = 2", "(SRF = '77'", "ID = :ID",
                             // only the keyword rule stands in the way of this one
                             "ID In (Select ID From Documents)"}) {
    EXPECT_THROW(table.SetFilter(filter), TDbError) << filter;
  }
  EXPECT_EQ(table.RecordCount(), 4);
  table.SetFilter("SRF In ('77', '63') And Not (КИ_Организация_Адрес Is Null)");
  table.SetFiltered(true);
  EXPECT_EQ(zdtest::JoinedColumn(table, "ID"), "2|4");
  EXPECT_THROW(table.SetSort("ID; Drop Table Участки"), TDbError);
  // A quoted outside text stays a value.
  table.SetFilter("КИ_Организация_Адрес = " + zemdesk::db::QuotedStr("x' Or '1'='1"));
  EXPECT_EQ(table.RecordCount(), 0);
}

TEST(DataSet, FieldsByNameIgnoreCyrillicCaseAndByPosition) {
  zdtest::TScratchDatabase db(kSchema);
  TTable table(db.Connection(), "Участки");
  table.Open();
  EXPECT_EQ(table.FieldByName("ки_организация_адрес").AsString(), "Москва");
  EXPECT_EQ(table.FieldByName("КИ_Организация_адрес").AsString(), "Москва");
  EXPECT_EQ(table.Field(2).AsString(), "50:01:0101");
  EXPECT_EQ(table.Field(0).FieldName(), "ID");  // the hidden row ID is not a field
  EXPECT_THROW(table.FieldByName("Нет_такого"), TDbError);
}

TEST(DataSet, NavigatesLocatesAndReopensAtARow) {
  zdtest::TScratchDatabase db(kSchema);
  TTable table(db.Connection(), "Участки");
  table.Open();
  EXPECT_EQ(table.RecordCount(), 4);
  EXPECT_TRUE(table.Bof());
  table.Last();
  EXPECT_EQ(table.FieldByName("ID").AsInteger(), 4);
  table.Prior();
  EXPECT_EQ(table.RecNo(), 3);
  table.Next();
  table.Next();
  EXPECT_TRUE(table.Eof());
  table.SetRecNo(2);
  EXPECT_EQ(table.FieldByName("SRF").AsString(), "77");
  EXPECT_TRUE(table.Locate("КИ_Организация_Адрес", "УЛИЦА ЛЕНИНА"));
  EXPECT_EQ(table.FieldByName("ID").AsInteger(), 2);
  EXPECT_FALSE(table.Locate("SRF", "99"));
  EXPECT_EQ(table.FieldByName("ID").AsInteger(), 2);

  TQuery other(db.Connection());
  other.SetSQL("Delete From Участки Where ID = 1");
  other.ExecSQL();
  EXPECT_TRUE(table.ReopenAt("ID", 3));
  EXPECT_EQ(table.RecordCount(), 3);
  EXPECT_EQ(table.RecNo(), 2);
}

TEST(DataSet, EofStaysOnTheLastRowAndAnEmptyDatasetReadsNull) {
  zdtest::TScratchDatabase db(kSchema);
  TQuery q(db.Connection());
  q.SetSQL("Select ID From Участки Order By ID");
  q.Open();
  q.Last();
  q.Next();
  EXPECT_TRUE(q.Eof());
  EXPECT_EQ(q.FieldByName("ID").AsInteger(), 4);
  q.SetSQL("Select ID, SRF From Участки Where ID < 0");
  q.Open();
  EXPECT_TRUE(q.Eof() && q.Bof());
  EXPECT_EQ(q.RecNo(), 0);
  EXPECT_TRUE(q.FieldByName("SRF").IsNull());
  EXPECT_EQ(q.FieldByName("SRF").AsString(), "");
  EXPECT_THROW(q.Delete(), TDbError);

  TTable table(db.Connection(), "Участки");
  table.Open();
  table.Last();
  table.Delete();  // deleting the last row leaves the new last row current, at Eof
  EXPECT_TRUE(table.Eof());
  EXPECT_EQ(table.FieldByName("ID").AsInteger(), 3);
}

TEST(DataSet, DeclaredTypesReachTheFields) {
  zdtest::TScratchDatabase db(kSchema);
  TTable table(db.Connection(), "Участки");
  table.Open();
  using zemdesk::db::TColumnType;
  EXPECT_EQ(table.FieldByName("ID").DataType(), TColumnType::ctCounter);
  EXPECT_EQ(table.FieldByName("Видимый").DataType(), TColumnType::ctBoolean);
  EXPECT_EQ(table.FieldByName("Квартал").DataType(), TColumnType::ctText);
  EXPECT_EQ(table.FieldByName("Квартал").Size(), 20);
}

TEST(Editing, InsertGivesTheNewRowsIdAndDefaultsWithEvents) {
  zdtest::TScratchDatabase db(kSchema);
  TTable table(db.Connection(), "Участки");
  std::vector<std::string> events;
  table.AfterInsert = [&](TDataSet&) { events.push_back("AfterInsert"); };
  table.BeforePost = [&](TDataSet& ds) { events.push_back("BeforePost:" + ds.FieldByName("SRF").AsString()); };
  table.AfterPost = [&](TDataSet&) { events.push_back("AfterPost"); };
  table.SetSort("Nn DESC");
  table.Open();
  table.Append();
  table.FieldByName("SRF").SetAsString("16");
  table.FieldByName("Nn").SetAsInteger(0);
  table.Post();
  EXPECT_EQ(table.LastInsertID(), 5);
  EXPECT_EQ(table.FieldByName("ID").AsInteger(), 5);       // read back, not the last row of a read
  EXPECT_EQ(table.FieldByName("Видимый").AsInteger(), -1);  // the table's default
  EXPECT_EQ((std::vector<std::string>{"AfterInsert", "BeforePost:16", "AfterPost"}), events);
  EXPECT_EQ(table.RecordCount(), 5);
}

TEST(Editing, BeforePostCanStopThePost) {
  zdtest::TScratchDatabase db(kSchema);
  TTable table(db.Connection(), "Участки");
  table.BeforePost = [](TDataSet&) { throw TDbError("stop"); };
  table.Open();
  table.Edit();
  table.FieldByName("SRF").SetAsString("01");
  EXPECT_THROW(table.Post(), TDbError);
  table.Cancel();
  table.Requery();
  EXPECT_EQ(table.FieldByName("SRF").AsString(), "50");
}

TEST(Editing, EditPostsToTheTableAndOutsideEditIsRefused) {
  zdtest::TScratchDatabase db(kSchema);
  TTable table(db.Connection(), "Участки");
  table.Open();
  EXPECT_THROW(table.FieldByName("SRF").SetAsString("01"), TDbError);
  table.Locate("ID", 3);
  table.Edit();
  table.FieldByName("КИ_Организация_Адрес").SetAsString("Тверь");
  table.FieldByName("Kind").SetAsString("7");
  table.Next();  // moving on posts, as the platform's datasets did
  table.Prior();
  EXPECT_EQ(table.FieldByName("Kind").Value().AsInteger(), 7);  // read back as the column stores it
  EXPECT_TRUE(table.FieldByName("Kind").Value().IsInteger());
  TQuery q(db.Connection());
  q.SetSQL("Select КИ_Организация_Адрес From Участки Where ID = 3");
  q.Open();
  EXPECT_EQ(q.Field(0).AsString(), "Тверь");
}

TEST(Editing, YesNoFieldsStoreMinusOneForAnyTrueValue) {
  // A copy that writes the integer 1 (or a text) into a Yes/No column must still be found by
  // the statements and filters that test the column against True.
  const std::vector<std::pair<TValue, int64_t>> cases = {
      {TValue(int64_t{1}), -1}, {TValue(true), -1}, {TValue(std::string("-1")), -1},
      {TValue(int64_t{0}), 0}, {TValue(false), 0}};
  for (const auto& [given, stored] : cases) {
    zdtest::TScratchDatabase db(kSchema);
    TTable table(db.Connection(), "Участки");
    table.Open();
    table.Locate("ID", 2);
    table.Edit();
    table.FieldByName("Видимый").SetValue(given);
    table.Post();
    TQuery q(db.Connection());
    q.SetSQL("Select Видимый, Count(*) From Участки Where ID = 2 and Видимый = " +
             std::string(stored ? "True" : "False"));
    q.Open();
    EXPECT_EQ(q.Field(1).AsInteger(), 1) << given.AsString();
    EXPECT_EQ(q.Field(0).AsInteger(), stored) << given.AsString();
  }
}

TEST(Editing, EditOnAnEmptyTableAppendsARow) {
  zdtest::TScratchDatabase db("CREATE TABLE Окно_Карта_план (ID INTEGER PRIMARY KEY AUTOINCREMENT, cbFormula SMALLINT);");
  TTable table(db.Connection(), "Окно_Карта_план");
  table.Open();
  table.Edit();
  EXPECT_EQ(table.State(), zemdesk::db::TDataSetState::dsInsert);
  table.FieldByName("cbFormula").SetAsInteger(2);
  table.Post();
  table.Close();
  table.Open();
  ASSERT_EQ(table.RecordCount(), 1);
  EXPECT_EQ(table.FieldByName("cbFormula").AsInteger(), 2);
}

TEST(Editing, QueryRowsAreFoundAgainByTheirTablesTextKey) {
  zdtest::TScratchDatabase db(
      "CREATE TABLE dRegionsRF (ID VARCHAR(2) PRIMARY KEY, Content VARCHAR(255), Used BOOLEAN DEFAULT 0, "
      "Updated DATETIME);"
      "INSERT INTO dRegionsRF (ID, Content, Updated) VALUES ('50', 'Московская область', '2023-01-01'), "
      "('77', 'Москва', '2023-01-01');");
  TQuery q(db.Connection());
  q.SetSQL("Select ID, Content, Used, Updated From dRegionsRF Order By ID");
  q.Open();
  q.Locate("ID", "77");
  q.Edit();
  q.FieldByName("Used").SetAsBoolean(true);
  q.FieldByName("Updated").Clear();
  q.Post();
  q.Requery();
  EXPECT_EQ(zdtest::JoinedColumn(q, "Used"), "0|-1");
  EXPECT_EQ(zdtest::JoinedColumn(q, "Updated"), "01.01.2023|");
}

TEST(Editing, DeletingFromAJoinedQueryDeletesFromTheNamedTable) {
  zdtest::TScratchDatabase db(kSchema);
  TQuery q(db.Connection());
  q.SetSQL("Select B.ID, B.Nn, D.NameDoc From Basic_Documents B Inner Join Documents D On B.Document_ID = D.ID "
           "Order By B.Nn");
  q.SetUpdateTable("Basic_Documents");
  std::string deleting;
  q.BeforeDelete = [&](TDataSet& ds) { deleting = ds.FieldByName("NameDoc").AsString(); };
  q.Open();
  q.Delete();
  EXPECT_EQ(deleting, "План");
  EXPECT_EQ(q.RecordCount(), 1);
  TQuery check(db.Connection());
  check.SetSQL("Select (Select Count(*) From Basic_Documents) & '/' & (Select Count(*) From Documents)");
  check.Open();
  EXPECT_EQ(check.Field(0).AsString(), "1/2");
}

TEST(Editing, CountersAreNotReusedAfterDelete) {
  zdtest::TScratchDatabase db(kSchema);
  TTable table(db.Connection(), "Documents");
  table.Open();
  table.Last();
  table.Delete();
  table.Append();
  table.FieldByName("NameDoc").SetAsString("Новый");
  table.Post();
  EXPECT_EQ(table.LastInsertID(), 3);
  EXPECT_EQ(db.Connection()->LastInsertID(), 3);
}

TEST(DateFields, ReadAndTypedAsThePlatformShowedDates) {
  zdtest::TScratchDatabase db("CREATE TABLE Documents (ID INTEGER PRIMARY KEY AUTOINCREMENT, DateDoc DATETIME, "
                              "NameDoc VARCHAR(20));"
                              "INSERT INTO Documents (DateDoc, NameDoc) VALUES ('2021-03-04', '2021-03-04');");
  TTable table(db.Connection(), "Documents");
  table.Open();
  EXPECT_EQ(table.FieldByName("DateDoc").AsString(), "04.03.2021");
  EXPECT_EQ(table.FieldByName("NameDoc").AsString(), "2021-03-04");  // text stays text
  table.Edit();
  table.FieldByName("DateDoc").SetAsString("29.02.2020 10:30");
  table.Post();
  TQuery q(db.Connection());
  q.SetSQL("Select DateDoc From Documents Where DateDoc > #2020-02-28#");
  q.Open();
  EXPECT_EQ(q.Field(0).Value().AsString(), "2020-02-29 10:30:00");  // stored so that dates compare in order
  table.Edit();
  table.FieldByName("DateDoc").SetAsString("");
  table.Post();
  EXPECT_TRUE(table.FieldByName("DateDoc").IsNull());
}

TEST(Blobs, FileRoundTripThroughAField) {
  zdtest::TScratchDatabase db(kSchema);
  const std::string bytes("\x00\x01\xff\xfe" "PNG data\r\n", 14);
  zdtest::WriteAll(db.Folder() / "образ.png", bytes);
  TTable table(db.Connection(), "Documents");
  table.Open();
  table.Edit();
  table.FieldByName("AppliedFile").LoadFromFile(db.Folder() / "образ.png");
  table.Post();
  table.Close();
  table.Open();
  table.FieldByName("AppliedFile").SaveToFile(db.Folder() / "копия.png");
  EXPECT_EQ(zdtest::ReadAll(db.Folder() / "копия.png"), bytes);
}

TEST(Transactions, RollbackUndoesAndCommitKeeps) {
  zdtest::TScratchDatabase db(kSchema);
  auto& c = *db.Connection();
  TQuery q(db.Connection());
  q.SetSQL("Delete From Участки");
  c.BeginTrans();
  EXPECT_TRUE(c.InTransaction());
  q.ExecSQL();
  c.RollbackTrans();
  EXPECT_FALSE(c.InTransaction());
  TTable table(db.Connection(), "Участки");
  table.Open();
  EXPECT_EQ(table.RecordCount(), 4);
  c.BeginTrans();
  q.ExecSQL();
  c.CommitTrans();
  table.Requery();
  EXPECT_EQ(table.RecordCount(), 0);
}

TEST(Connection, ReopensOnAnotherFileAndRefusesMissingOnes) {
  zdtest::TScratchDatabase a(kSchema), b;
  auto c = a.Connection();
  c->Reopen("Data Source=" + b.Folder().Path() + "Проект.mdb");
  TTable table(c, "Участки");
  EXPECT_THROW(table.Open(), TDbError);
  EXPECT_THROW(c->Reopen("Data Source=" + b.Folder().Path() + "Нет.mdb"), TDbError);
}

}  // namespace
