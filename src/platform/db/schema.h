// Declared column types and the schema of a database: its user tables, their columns in declared
// order, counters and foreign keys.
//
// The databases' SQL declares the platform's column kinds with these type names (SQLite keeps the
// declared text, which is how the kind survives):
//   SMALLINT            16-bit integer (combo-box and radio-group state)
//   INTEGER, LONG       32-bit integer
//   COUNTER             auto-increment counter: written "INTEGER PRIMARY KEY AUTOINCREMENT", so
//                       that values of deleted rows are never given again
//   BOOLEAN             Yes/No, stored as -1 / 0
//   VARCHAR(n), TEXT(n) text of at most n characters
//   TEXT, MEMO          long text
//   DATETIME, DATE      date (stored as text "yyyy-mm-dd[ hh:nn:ss]")
//   DOUBLE, FLOAT, REAL floating-point number
//   BLOB                long binary
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/connection.h"

namespace zemdesk::db {

enum class TColumnType {
  ctUnknown,
  ctSmallInt,
  ctInteger,
  ctCounter,
  ctBoolean,
  ctText,
  ctMemo,
  ctDateTime,
  ctFloat,
  ctBlob,
};

struct TColumnInfo {
  std::string name;
  TColumnType type = TColumnType::ctUnknown;
  int size = 0;              // characters of a ctText column; 0 otherwise
  std::string declaredType;  // as written in the schema
  bool notNull = false;
  bool primaryKey = false;
};

struct TForeignKey {
  std::string referencedTable;   // the platform's PK_TABLE_NAME
  std::string referencingTable;  // FK_TABLE_NAME
  std::string referencedColumn;
  std::string referencingColumn;
};

// The kind of a declared type name (see above) and the length of a text type.
TColumnType ColumnTypeOf(std::string_view declaredType, int* size = nullptr);

// Names of the user tables (SQLite's own tables left out), in the order of the schema.
std::vector<std::string> TableNames(const TConnection& connection);

// The columns of a table in declared order; a counter column reports ctCounter. Throws TDbError
// for an unknown table. Table names are matched without regard to letter case.
std::vector<TColumnInfo> Columns(const TConnection& connection, std::string_view table);

// One column of a table as the schema declares it (names as the schema spells them).
TColumnInfo ColumnOf(const TConnection& connection, const std::string& table, const std::string& column);

// One entry per column pair of every foreign key of the database.
std::vector<TForeignKey> ForeignKeys(const TConnection& connection);

// The table's name as the schema spells it (found without regard to letter case); empty when the
// database has no such table.
std::string SchemaTableName(const TConnection& connection, std::string_view table);
bool TableExists(const TConnection& connection, std::string_view table);

}  // namespace zemdesk::db
