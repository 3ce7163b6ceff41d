// A query dataset: SQL text in the system's dialect (see dialect.h) with named ":Name"
// parameters (Cyrillic names included), opened as a dataset or run as a command.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/dataset.h"

namespace zemdesk::db {

class TQuery : public TDataSet {
 public:
  // A query over a shared connection, or one that opens its own from a connection string.
  explicit TQuery(std::shared_ptr<TConnection> connection = nullptr);

  void SetSQL(std::string sql);
  const std::string& SQL() const { return sql_; }

  // Sets a ":Name" parameter of the SQL text (the name without the colon; letter case ignored).
  // A parameter left without a value is an error when the query runs.
  void SetParam(std::string_view name, TValue value);

  // Runs the SQL as a command (no rows); returns the number of rows it changed.
  int ExecSQL();

 protected:
  std::string SelectText() const override;
  void BindParams(sqlite3_stmt* stmt) const override;

 private:
  std::string sql_;
  std::vector<std::pair<std::string, TValue>> params_;
};

}  // namespace zemdesk::db
