// A query dataset shaped like the platform's: SQL text with named ":Name" parameters (Cyrillic
// names included), Open and forward reading, fields by name without regard to letter case.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/value.h"

namespace zemdesk::db {

class TField {
 public:
  TField(const std::string& name, const TValue& value) : name_(name), value_(value) {}
  const std::string& FieldName() const { return name_; }
  bool IsNull() const { return value_.IsNull(); }
  std::string AsString() const { return value_.AsString(); }
  int64_t AsInteger() const { return value_.AsInteger(); }
  double AsFloat() const { return value_.AsFloat(); }
  bool AsBoolean() const { return value_.AsBoolean(); }
  const TValue& Value() const { return value_; }

 private:
  const std::string& name_;
  const TValue& value_;
};

class TQuery {
 public:
  // A query over a shared connection, or one that opens its own from a connection string.
  explicit TQuery(std::shared_ptr<TConnection> connection = nullptr);

  void SetConnection(std::shared_ptr<TConnection> connection);
  void SetConnectionString(std::string_view connectionString);
  std::shared_ptr<TConnection> Connection() const { return connection_; }

  void SetSQL(std::string sql);
  const std::string& SQL() const { return sql_; }

  // Sets a ":Name" parameter of the SQL text (the name without the colon).
  void SetParam(std::string_view name, TValue value);

  // Runs the SQL and reads every row it returns.
  void Open();
  // Runs the SQL as a command; returns the number of rows it changed.
  int ExecSQL();
  void Close();
  bool Active() const { return active_; }

  bool Eof() const { return !active_ || row_ >= rows_.size(); }
  void First() { row_ = 0; }
  void Next() { if (row_ < rows_.size()) ++row_; }
  int RecordCount() const { return static_cast<int>(rows_.size()); }

  int FieldCount() const { return static_cast<int>(names_.size()); }
  // Throws TDbError "Field 'x' not found" for an unknown name or when there is no current row.
  TField FieldByName(std::string_view name) const;
  TField Field(int index) const;

 private:
  struct TStatement;
  std::unique_ptr<TStatement, void (*)(TStatement*)> Prepare() const;

  std::shared_ptr<TConnection> connection_;
  std::string sql_;
  std::vector<std::pair<std::string, TValue>> params_;
  std::vector<std::string> names_;
  std::vector<std::vector<TValue>> rows_;
  size_t row_ = 0;
  bool active_ = false;
};

}  // namespace zemdesk::db
