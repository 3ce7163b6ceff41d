/*
 * Reads the structure of a SQLite database from its catalogue, afresh on each call, with nothing
 * cached here. A table name given in some other letter case is first matched against the list of
 * user tables, and the schema's own spelling goes into the query that follows. Column kinds are
 * worked out from the declared type text, except for counters, which SQLite's metadata marks.
 */
#include "platform/db/schema.h"

#include <sqlite3.h>

#include <cstdlib>

#include "platform/db/dialect.h"
#include "platform/db/statement.h"
#include "platform/text/unicode.h"

namespace zemdesk::db {

// Splits the trimmed, upper-cased text at the first parenthesis: "varchar(50)" gives VARCHAR and
// 50, and "DECIMAL(10,2)" gives DECIMAL, atoi stopping at the comma. `size` may be null; it is
// zeroed first, so only a ctText result leaves another value in it.
TColumnType ColumnTypeOf(std::string_view declared, int* size) {
  const std::string t = text::UpperCase(text::Trim(declared));
  const size_t paren = t.find('(');
  const std::string base = text::Trim(t.substr(0, paren));
  const int length = paren == std::string::npos ? 0 : std::atoi(t.c_str() + paren + 1);
  if (size) *size = 0;
  if (base == "SMALLINT" || base == "BYTE" || base == "TINYINT") return TColumnType::ctSmallInt;
  if (base == "INTEGER" || base == "INT" || base == "LONG" || base == "BIGINT") return TColumnType::ctInteger;
  if (base == "COUNTER" || base == "AUTOINCREMENT") return TColumnType::ctCounter;
  if (base == "BOOLEAN" || base == "BIT" || base == "YESNO" || base == "LOGICAL") return TColumnType::ctBoolean;
  if (base == "DATETIME" || base == "DATE" || base == "TIMESTAMP") return TColumnType::ctDateTime;
  if (base == "DOUBLE" || base == "FLOAT" || base == "REAL" || base == "NUMERIC" || base == "DECIMAL" ||
      base == "CURRENCY") {
    return TColumnType::ctFloat;
  }
  if (base == "BLOB" || base == "LONGBINARY" || base == "IMAGE") return TColumnType::ctBlob;
  // Must stand before the text branch, which also accepts TEXT: a bare TEXT has length 0 and ends
  // here, while TEXT(40) goes on to become ctText of size 40.
  if (base == "MEMO" || base == "LONGTEXT" || ((base == "TEXT") && length == 0)) return TColumnType::ctMemo;
  if (base == "VARCHAR" || base == "TEXT" || base == "CHAR" || base == "NVARCHAR") {
    if (size) *size = length > 0 ? length : 255;
    return TColumnType::ctText;
  }
  return TColumnType::ctUnknown;
}

std::vector<std::string> TableNames(const TConnection& c) {
  // GLOB takes the underscore literally; in LIKE it would stand for any character.
  TStatement r(c, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT GLOB 'sqlite_*' ORDER BY rowid");
  std::vector<std::string> names;
  while (r.Step()) names.push_back(r.Column(0).AsString());
  return names;
}

std::string SchemaTableName(const TConnection& c, std::string_view table) {
  for (const std::string& name : TableNames(c)) {
    if (text::SameText(name, table)) return name;
  }
  return {};
}

bool TableExists(const TConnection& c, std::string_view table) { return !SchemaTableName(c, table).empty(); }

std::vector<TColumnInfo> Columns(const TConnection& c, std::string_view table) {
  const std::string name = SchemaTableName(c, table);
  if (name.empty()) throw TDbError("Table '" +
                                   std::string(table) + "' not found");
  std::vector<TColumnInfo> columns;
  TStatement r(c, "PRAGMA table_info(" + QuotedName(name) + ")");
  while (r.Step()) columns.push_back(ColumnOf(c, name, r.Column(1).AsString()));
  return columns;
}

TColumnInfo ColumnOf(const TConnection& c, const std::string& table, const std::string& column) {
  const char* declared = nullptr;
  int notNull = 0, primaryKey = 0, autoinc = 0;
  if (sqlite3_table_column_metadata(c.Handle(), nullptr, table.c_str(), column.c_str(), &declared, nullptr, &notNull,
                                    &primaryKey, &autoinc) != SQLITE_OK) {
    throw TDbError("Column '" + table + "." + column + "' not found");
  }
  TColumnInfo col;
  col.name = column;
  col.declaredType = declared ? declared : "";
  // The flag tells a counter from a plain INTEGER PRIMARY KEY, as both declare INTEGER.
  col.type = autoinc ? TColumnType::ctCounter : ColumnTypeOf(col.declaredType, &col.size);
  col.notNull = notNull != 0;
  col.primaryKey = primaryKey != 0;
  return col;
}

std::vector<TForeignKey> ForeignKeys(const TConnection& c) {
  std::vector<TForeignKey> keys;
  for (const std::string& table : TableNames(c)) {
    // Columns 2, 3 and 4 are the referenced table, the referencing column and the referenced
    // column; the last is NULL, read as "", when the key names none.
    TStatement r(c, "PRAGMA foreign_key_list(" + QuotedName(table) + ")");
    while (r.Step()) keys.push_back({r.Column(2).AsString(), table, r.Column(4).AsString(), r.Column(3).AsString()});
  }
  return keys;
}

}  // namespace zemdesk::db
