/*
 * Carries one SQLite statement from compiling to release. The constructor either prepares it or
 * throws, so a finished object holds a live handle; values are then bound, Step moves along the
 * rows, and Column reads the row Step has just reached. A failed prepare or step becomes a
 * TDbError with the SQL in it. The connection is held by reference and must outlive the statement.
 */
#include "platform/db/statement.h"

#include <sqlite3.h>

#include <cctype>


namespace zemdesk::db {

TStatement::TStatement(const TConnection& connection, const std::string& sql) : connection_(connection), sql_(sql) {
  if (!connection.Handle()) throw TDbError("Connection is closed");
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(connection.Handle(), sql.c_str(), static_cast<int>(sql.size()), &stmt_, &tail) !=
      SQLITE_OK) {
    throw TDbError(connection.Handle(), connection.FileName(), sql);
  }
  // SQLite accepts blank or comment-only text without an error but gives no handle for it.
  if (!stmt_) throw TDbError("Empty statement [" + sql + "]");
  // One command is one statement, as it was with the platform's provider: a second one after a
  // ";" would otherwise be dropped without a word.
  for (; tail && *tail; ++tail) {
    if (*tail == ';' || std::isspace(static_cast<unsigned char>(*tail))) continue;
    // A constructor that throws gets no destructor call, so the handle is released here.
    sqlite3_finalize(stmt_);
    throw TDbError("Characters found after end of SQL statement [" + sql + "]");
  }
}

TStatement::~TStatement() { sqlite3_finalize(stmt_); }

void BindValue(sqlite3_stmt* stmt, int index, const TValue& v) {
  if (v.IsNull()) {
    sqlite3_bind_null(stmt, index);
  } else if (v.IsInteger()) {
    sqlite3_bind_int64(stmt, index, v.AsInteger());
  } else if (v.IsFloat()) {
    sqlite3_bind_double(stmt, index, v.AsFloat());
  } else if (v.IsBlob()) {
    const TBlob& b = v.AsBlob();
    sqlite3_bind_blob64(stmt, index, b.data(), b.size(), SQLITE_TRANSIENT);
  } else {
    const std::string s = v.AsString();
    // SQLITE_TRANSIENT makes SQLite take its own copy, as `s` is gone when this function returns.
    sqlite3_bind_text64(stmt, index, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
}

void TStatement::Bind(int index, const TValue& value) { BindValue(stmt_, index, value); }

bool TStatement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw TDbError(connection_.Handle(), connection_.FileName(), sql_);
}

int TStatement::Run() {
  while (Step()) {
  }
  // The count belongs to the connection, so it is read before another statement can replace it.
  return sqlite3_changes(connection_.Handle());
}

// Goes by the type of the value in this row, not the column's declared type. `i` counts from 0,
// while Bind counts from 1.
TValue TStatement::Column(int i) const {
  switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
      return TValue(static_cast<int64_t>(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT:
      return TValue(sqlite3_column_double(stmt_, i));
    case SQLITE_TEXT:
      return TValue(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i)),
                                static_cast<size_t>(sqlite3_column_bytes(stmt_, i))));
    case SQLITE_BLOB: {
      const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(stmt_, i));
      return TValue(TBlob(p, p + sqlite3_column_bytes(stmt_, i)));
    }
    default:
      return TValue();
  }
}

}  // namespace zemdesk::db
