#include "platform/db/dialect.h"

#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/db/query.h"

namespace {

using zemdesk::db::TQuery;
using zemdesk::db::TValue;

const char* const kSchema =
    "CREATE TABLE Люди (ID INTEGER PRIMARY KEY AUTOINCREMENT, Фамилия VARCHAR(50) COLLATE NOCASE, "
    "Имя VARCHAR(50) COLLATE NOCASE, Видимый BOOLEAN, Дата DATETIME, Content VARCHAR(20));"
    "INSERT INTO Люди (Фамилия, Имя, Видимый, Дата, Content) VALUES "
    "('Иванов', 'Пётр', -1, '2021-03-04', 'Content'),"
    "('Петрова', NULL, 1, '2022-01-01', 'x'),"
    "('Сидоров', 'Иван', 0, NULL, 'y');";

struct TDialectCase {
  const char* sql;
  const char* expected;  // the first column of every row, joined with "|"
};

class DialectTest : public ::testing::TestWithParam<TDialectCase> {};

TEST_P(DialectTest, StatementReadsTheRowsAccessWouldRead) {
  zdtest::TScratchDatabase db(kSchema);
  EXPECT_EQ(zdtest::JoinedColumn(db.Connection(), GetParam().sql), GetParam().expected) << zemdesk::db::AccessToSqlite(GetParam().sql);
}

INSTANTIATE_TEST_SUITE_P(
    Access, DialectTest,
    ::testing::Values(
        // A double-quoted text is a literal even when a column has that name.
        TDialectCase{"Select Фамилия From Люди Where Content = \"Content\"", "Иванов"},
        TDialectCase{"Select \"Content\" From Люди Where ID = 1", "Content"},
        TDialectCase{"Select ID From Люди Where Фамилия Like \"%ов\" Order By ID", "1|3"},
        // & concatenates, and a NULL operand counts as empty text.
        TDialectCase{"Select Фамилия & ' ' & Имя From Люди Order By ID", "Иванов Пётр|Петрова |Сидоров Иван"},
        TDialectCase{"Select UCase(Left(Фамилия, 1)) & Mid(Фамилия, 2, 2) From Люди Where ID = 1", "Ива"},
        TDialectCase{"Select Люди.Фамилия&Люди.Имя From Люди Where ID = 1", "ИвановПётр"},
        TDialectCase{"Select L.Фамилия & '/' & L.Имя From Люди L Where L.ID = 3", "Сидоров/Иван"},
        // Top n, in the outer statement and in a subquery.
        TDialectCase{"Select Top 1 Фамилия From Люди Order By ID Desc", "Сидоров"},
        TDialectCase{"Select Фамилия From Люди Where ID In (Select Top 2 ID From Люди Order By ID) Order By ID",
                     "Иванов|Петрова"},
        // Yes is -1 in Access; a stored 1 still counts as Yes, compared with True or bare.
        TDialectCase{"Select Фамилия From Люди Where Видимый = True Order By ID", "Иванов|Петрова"},
        TDialectCase{"Select Фамилия From Люди Where Видимый=true Order By ID", "Иванов|Петрова"},
        TDialectCase{"Select Фамилия From Люди Where Видимый <> True", "Сидоров"},
        TDialectCase{"Select Фамилия From Люди Where Not (Видимый = True)", "Сидоров"},
        TDialectCase{"Select Фамилия From Люди Where ID <= 1 And Видимый = True", "Иванов"},
        TDialectCase{"Select IIf(Видимый = True, 'да', 'нет') From Люди Order By ID", "да|да|нет"},
        TDialectCase{"Select Фамилия From Люди Where Видимый Order By ID", "Иванов|Петрова"},
        TDialectCase{"Select Фамилия From Люди Where Видимый = False", "Сидоров"},
        TDialectCase{"Select Фамилия From Люди Where Not Видимый", "Сидоров"},
        // Dates: #yyyy-mm-dd# and #m/d/yyyy#.
        TDialectCase{"Select Фамилия From Люди Where Дата > #2021-12-31#", "Петрова"},
        TDialectCase{"Select Фамилия From Люди Where Дата = #3/4/2021#", "Иванов"},
        // Cyrillic letter case folded by UCase, Like and NOCASE comparison alike.
        TDialectCase{"Select ID From Люди Where UCase(Фамилия) Like '%ИВАН%' Order By ID", "1"},
        TDialectCase{"Select ID From Люди Where Фамилия Like '%иван%' Or Имя Like 'ИВАН' Order By ID", "1|3"},
        TDialectCase{"Select ID From Люди Where Фамилия = 'ПЕТРОВА'", "2"},
        TDialectCase{"Select LCase(Фамилия) From Люди Where ID = 3", "сидоров"},
        // Nz, IIf, Len, CStr, Trim.
        TDialectCase{"Select Nz(Имя, '-') From Люди Order By ID", "Пётр|-|Иван"},
        TDialectCase{"Select IIf(Видимый, 'да', 'нет') From Люди Order By ID", "да|да|нет"},
        TDialectCase{"Select Len(Фамилия) From Люди Where ID = 2", "7"},
        TDialectCase{"Select Right(Фамилия, 2) From Люди Where ID = 3", "ов"},
        TDialectCase{"Select \"Письмо от \" & CStr(Дата) From Люди Where ID = 1", "Письмо от 04.03.2021"},
        TDialectCase{"Select CStr(1.5) & '|' & Trim('  a  ')", "1.5|a"}));

TEST(DialectRewrite, LeavesParametersBracketsAndQuotesInside) {
  EXPECT_EQ(zemdesk::db::AccessToSqlite("Select [Top] From T Where A = :Квартал And B = 'it''s \"x\"'"),
            "Select [Top] From T Where A = :Квартал And B = 'it''s \"x\"'");
  EXPECT_EQ(zemdesk::db::AccessToSqlite("Insert Into T (A) Values(\"say \"\"hi\"\" it's\")"),
            "Insert Into T (A) Values('say \"hi\" it''s')");
}

TEST(DialectRewrite, TrueStoredIsMinusOne) {
  // Only a comparison with True tests for non-zero: a True to store is Access's -1.
  EXPECT_EQ(zemdesk::db::AccessToSqlite("Insert Into T (A, B) Values (True, False)"),
            "Insert Into T (A, B) Values (-1, 0)");
  EXPECT_EQ(zemdesk::db::AccessToSqlite("Update T Set A = True, C = False Where B = True"), "Update T Set A = -1, C = 0 Where B <> 0");
}

TEST(DialectRewrite, QuotedStrEscapesQuotes) { EXPECT_EQ(zemdesk::db::QuotedStr("O'Brien"), "'O''Brien'"); }

TEST(Parameters, CyrillicNamesNullsAndTypesRoundTrip) {
  zdtest::TScratchDatabase db(kSchema);
  TQuery q(db.Connection());
  q.SetSQL("Insert Into Люди (Фамилия, Имя, Видимый, Дата) Values (:Фамилия, :Имя, :Видимый, :Дата)");
  q.SetParam("фамилия", "Кузнецов");
  q.SetParam("Имя", nullptr);
  q.SetParam("Видимый", true);
  q.SetParam("Дата", TValue::FromDateTime(zemdesk::text::EncodeDate(2020, 2, 29)));
  EXPECT_EQ(q.ExecSQL(), 1);
  q.SetSQL("Select Имя, Видимый, Дата From Люди Where Фамилия = :Ф");
  q.SetParam("Ф", "КУЗНЕЦОВ");
  q.Open();
  ASSERT_FALSE(q.Eof());
  EXPECT_TRUE(q.FieldByName("Имя").IsNull());
  EXPECT_EQ(q.FieldByName("Видимый").AsInteger(), -1);
  EXPECT_TRUE(q.FieldByName("видимый").AsBoolean());
  EXPECT_EQ(q.FieldByName("Дата").AsDateTime(), zemdesk::text::EncodeDate(2020, 2, 29));
}

TEST(Commands, ASecondStatementIsRefusedNotDropped) {
  zdtest::TScratchDatabase db(kSchema);
  TQuery q(db.Connection());
  q.SetSQL("Delete From Люди Where ID = 1; Delete From Люди");
  EXPECT_THROW(q.ExecSQL(), zemdesk::db::TDbError);
  q.SetSQL("Select Count(*) As N From Люди;");  // a closing ";" is no second statement
  q.SetFilter("N > 0");
  q.SetFiltered(true);
  q.Open();
  EXPECT_EQ(q.Field(0).AsInteger(), 3);
}

TEST(Parameters, MissingValueIsAnError) {
  zdtest::TScratchDatabase db(kSchema);
  TQuery q(db.Connection());
  q.SetSQL("Select * From Люди Where ID = :ID");
  EXPECT_THROW(q.Open(), zemdesk::db::TDbError);
}

}  // namespace
