/*
 * Opens, configures and closes one SQLite handle and turns engine failures into TDbError. Opening
 * by connection string and opening in memory both end in Prepare, so each handle gets the same
 * timeout, settings and functions before any statement runs. Execute translates the Access dialect
 * first, and the transaction calls go through it as plain statements.
 */
#include "platform/db/connection.h"

#include <sqlite3.h>

#include <cstring>

#include "platform/db/dialect.h"
#include "platform/db/engine_fault.h"
#include "platform/db/last_error.h"
#include "platform/db/functions.h"
#include "platform/fs/paths.h"
#include "platform/text/connection_string.h"

namespace zemdesk::db {

std::string LastErrorText(sqlite3* db) {
  std::string text = sqlite3_errmsg(db);
  const int error = sqlite3_system_errno(db);
  // The low byte of an extended code is its primary code, so each kind of I/O error matches here;
  // the system's own error then says more than SQLite's text.
  if ((sqlite3_extended_errcode(db) & 0xFF) == SQLITE_IOERR && error != 0) text += std::string(": ") + std::strerror(error);
  return text;
}

TDbError::TDbError(sqlite3* db, const std::string& file, const std::string& sql)
    : TDbError(FaultOf(db, file), db, file, sql) {}

TDbError::TDbError(TDbFault fault, sqlite3* db, const std::string& file, const std::string& sql)
    : std::runtime_error(fault == TDbFault::Other ? LastErrorText(db) + " [" + sql + "]" : FaultText(fault, file)),
      fault_(fault) {}

std::string TConnection::DataSource(std::string_view cs) { return text::ConnectionValue(cs, "Data Source"); }

TConnection::TConnection(std::string_view connectionString) { Open(connectionString); }

std::shared_ptr<TConnection> TConnection::InMemory() {
  // The default constructor is private, which rules out make_shared. When the open fails, the
  // destructor closes whatever handle SQLite left.
  std::shared_ptr<TConnection> c(new TConnection());
  if (sqlite3_open_v2(":memory:", &c->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    throw TDbError("Cannot open an in-memory database");
  }
  c->Prepare();
  return c;
}

TConnection::~TConnection() { Release(); }

void TConnection::Release() {
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

// The old handle goes before the new file is tried, so a failed open leaves the connection closed,
// with a null handle.
void TConnection::Reopen(std::string_view connectionString) {
  Release();
  Open(connectionString);
}

void TConnection::Execute(std::string_view sql) {
  const std::string text = AccessToSqlite(sql);
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw TDbError(db_, file_, std::string(sql));
  }
}

void TConnection::BeginTrans() { Execute("BEGIN"); }
void TConnection::CommitTrans() { Execute("COMMIT"); }
void TConnection::RollbackTrans() { Execute("ROLLBACK"); }
bool TConnection::InTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }
int64_t TConnection::LastInsertID() const { return sqlite3_last_insert_rowid(db_); }

void TConnection::Open(std::string_view connectionString) {
  const std::string source = DataSource(connectionString);
  if (source.empty()) throw TDbError("Connection string names no Data Source");
  file_ = fs::NativePath(source);
  if (!fs::FileExists(file_)) throw TDbError("Could not find file '" + source + "'.");
  if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
    // SQLite usually hands back a handle even when the open fails; its message must be copied
    // before this close.
    sqlite3_close(db_);
    db_ = nullptr;
    throw TDbError("Cannot open database '" + source + "': " + msg);
  }
  Prepare();
}

void TConnection::Prepare() {
  sqlite3_busy_timeout(db_, 5000);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_exec(db_, "PRAGMA foreign_keys = OFF", nullptr, nullptr, nullptr);
  RegisterFunctions(db_);
}

}  // namespace zemdesk::db
