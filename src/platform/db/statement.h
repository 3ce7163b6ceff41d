// One prepared SQLite statement (SQL already in SQLite's dialect), owned: positional binding,
// stepping and reading columns as values. Internal to the database layer.
#pragma once

#include <string>

#include "platform/db/connection.h"
#include "platform/db/value.h"

struct sqlite3_stmt;

namespace zemdesk::db {

class TStatement {
 public:
  TStatement(const TConnection& connection, const std::string& sql);
  ~TStatement();
  TStatement(const TStatement&) = delete;
  TStatement& operator=(const TStatement&) = delete;

  sqlite3_stmt* Handle() const { return stmt_; }
  void Bind(int index, const TValue& value);
  // True while there is a row; throws TDbError on failure.
  bool Step();
  // Steps to the end; returns the number of rows changed.
  int Run();
  TValue Column(int index) const;

 private:
  const TConnection& connection_;
  std::string sql_;
  sqlite3_stmt* stmt_ = nullptr;
};

void BindValue(sqlite3_stmt* stmt, int index, const TValue& value);

}  // namespace zemdesk::db
