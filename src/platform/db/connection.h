// A database connection shaped like the platform's: made from a connection string whose
// "Data Source=folder\file" part names the database file. The files keep the system's names
// ("Справочники.mdb", "Проект.mdb"); their content is SQLite.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace zemdesk::db {

class TDbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TConnection {
 public:
  // Opens the file named by the connection string's "Data Source"; throws TDbError when the
  // file does not exist or is no database.
  explicit TConnection(std::string_view connectionString);
  ~TConnection();
  TConnection(const TConnection&) = delete;
  TConnection& operator=(const TConnection&) = delete;

  sqlite3* Handle() const { return db_; }
  const std::string& FileName() const { return file_; }

  // The value of "Data Source" of a connection string, as written there.
  static std::string DataSource(std::string_view connectionString);

 private:
  sqlite3* db_ = nullptr;
  std::string file_;
};

}  // namespace zemdesk::db
