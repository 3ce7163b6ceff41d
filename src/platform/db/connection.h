// A database connection shaped like the platform's: made from a connection string whose
// "Data Source=folder\file" part names the database file. The files keep the system's names
// ("Справочники.mdb", "Проект.mdb"); their content is SQLite.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace zemdesk::db {

enum class TDbFault;

class TDbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // A failure of the engine on `db` (whose file is `file`) running `sql`: one it can name (a file
  // that may not be written, held by another program, a full disk, a limit of the engine) is told
  // in the user's words without the statement; any other in the engine's words with it.
  TDbError(sqlite3* db, const std::string& file, const std::string& sql);
  // Why the engine refused; TDbFault::Other for a failure that is not the engine's.
  TDbFault Fault() const { return fault_; }

 private:
  TDbError(TDbFault fault, sqlite3* db, const std::string& file, const std::string& sql);
  TDbFault fault_{};
};

class TConnection {
 public:
  // Opens the file named by the connection string's "Data Source"; throws TDbError when the
  // file does not exist or is no database.
  explicit TConnection(std::string_view connectionString);
  // A private database that lives in memory as long as the connection: the store of the
  // in-memory datasets.
  static std::shared_ptr<TConnection> InMemory();
  ~TConnection();
  TConnection(const TConnection&) = delete;
  TConnection& operator=(const TConnection&) = delete;

  // Closes the file and opens the one another connection string names (the same checks).
  void Reopen(std::string_view connectionString);

  // Transactions: one level, as the platform's connections had; RollbackTrans undoes every
  // change since BeginTrans.
  void BeginTrans();
  void CommitTrans();
  void RollbackTrans();
  bool InTransaction() const;

  // The counter value given to the row that this connection inserted last.
  int64_t LastInsertID() const;

  // Runs a constant script (Access dialect, no parameters, one or more statements) that returns
  // no rows; commands with values go through TQuery and its parameters.
  void Execute(std::string_view sql);

  sqlite3* Handle() const { return db_; }
  const std::string& FileName() const { return file_; }

  // The value of "Data Source" of a connection string, as written there.
  static std::string DataSource(std::string_view connectionString);

 private:
  TConnection() = default;
  void Open(std::string_view connectionString);
  void Prepare();
  void Release();

  sqlite3* db_ = nullptr;
  std::string file_;
};

}  // namespace zemdesk::db
