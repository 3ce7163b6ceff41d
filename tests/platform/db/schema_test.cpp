/*
 * Checks what the schema reader reports about an SQLite database: a table's columns, the user's
 * tables and the foreign keys between them. A test makes a scratch database from its own SQL, then
 * passes the open connection to the reader and compares the answer with the declarations.
 */
#include "platform/db/schema.h"

#include <gtest/gtest.h>

#include "db_fixture.h"

namespace {

using zemdesk::db::TColumnType;

TEST(Schema, ColumnsInDeclaredOrderWithTypesAndCounters) {
  zdtest::TScratchDatabase db(
      "CREATE TABLE Акт_сдачи_МЗ (ID INTEGER PRIMARY KEY AUTOINCREMENT, КИ_Фамилия VARCHAR(255), "
      "Масштаб INTEGER, rgKind SMALLINT, cbZip BOOLEAN, КИ_Должность TEXT, Дата DATETIME, X DOUBLE, "
      "Изображение BLOB, Код TEXT(3));");
  // The name is given in lower case on purpose: SQLite folds the case of ASCII letters alone, so a
  // Cyrillic table name needs matching beyond the engine's.
  const auto cols = zemdesk::db::Columns(*db.Connection(), "акт_сдачи_мз");
  const std::vector<std::pair<std::string, TColumnType>> expected = {
      {"ID", TColumnType::ctCounter},      {"КИ_Фамилия", TColumnType::ctText},
      {"Масштаб", TColumnType::ctInteger}, {"rgKind", TColumnType::ctSmallInt},
      {"cbZip", TColumnType::ctBoolean},   {"КИ_Должность", TColumnType::ctMemo},
      {"Дата", TColumnType::ctDateTime},   {"X", TColumnType::ctFloat},
      {"Изображение", TColumnType::ctBlob}, {"Код", TColumnType::ctText}};
  // Stops the test on a mismatch, since the loop and the checks after it index by position.
  ASSERT_EQ(cols.size(), expected.size());
  for (size_t i = 0; i < cols.size(); ++i) {
    EXPECT_EQ(cols[i].name, expected[i].first);
    EXPECT_EQ(cols[i].type, expected[i].second) << cols[i].name;
  }
  // A declared length also decides the type: TEXT(3) is ctText of size 3, while TEXT without one
  // is ctMemo.
  EXPECT_EQ(cols[1].size, 255);
  EXPECT_EQ(cols[9].size, 3);
  EXPECT_THROW(zemdesk::db::Columns(*db.Connection(), "Нет"), zemdesk::db::TDbError);
}

TEST(Schema, UserTablesAndForeignKeysAsReferencedAndReferencing) {
  zdtest::TScratchDatabase db(
      "CREATE TABLE Documents (ID INTEGER PRIMARY KEY AUTOINCREMENT);"
      "CREATE TABLE Locations (ID INTEGER PRIMARY KEY AUTOINCREMENT);"
      "CREATE TABLE Clients (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
      "Person_Document_ID INTEGER REFERENCES Documents(ID), Person_Location_ID INTEGER REFERENCES Locations(ID));"
      "INSERT INTO Documents DEFAULT VALUES;");
  EXPECT_EQ(zemdesk::db::TableNames(*db.Connection()),
            (std::vector<std::string>{"Documents", "Locations", "Clients"}));  // no sqlite_sequence
  auto keys = zemdesk::db::ForeignKeys(*db.Connection());
  ASSERT_EQ(keys.size(), 2u);
  // Sorted so that the checks by index don't depend on the order in which the keys are reported.
  std::sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.referencedTable < b.referencedTable; });
  EXPECT_EQ(keys[0].referencedTable, "Documents");
  EXPECT_EQ(keys[0].referencingTable, "Clients");
  EXPECT_EQ(keys[0].referencingColumn, "Person_Document_ID");
  EXPECT_EQ(keys[1].referencedTable, "Locations");
}

}  // namespace
