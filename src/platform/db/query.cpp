#include "platform/db/query.h"

#include <sqlite3.h>

#include "platform/text/unicode.h"

namespace zemdesk::db {

struct TQuery::TStatement {
  sqlite3_stmt* stmt = nullptr;
};

namespace {


[[noreturn]] void Fail(sqlite3* db, const std::string& sql) {
  throw TDbError(std::string(sqlite3_errmsg(db)) + " [" + sql + "]");
}

void Bind(sqlite3_stmt* stmt, int index, const TValue& v) {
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
    sqlite3_bind_text64(stmt, index, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
}

TValue ColumnValue(sqlite3_stmt* stmt, int i) {
  switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
      return TValue(static_cast<int64_t>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
      return TValue(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT:
      return TValue(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                static_cast<size_t>(sqlite3_column_bytes(stmt, i))));
    case SQLITE_BLOB: {
      const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(stmt, i));
      return TValue(TBlob(p, p + sqlite3_column_bytes(stmt, i)));
    }
    default:
      return TValue();
  }
}

}  // namespace

TQuery::TQuery(std::shared_ptr<TConnection> connection) : connection_(std::move(connection)) {}

void TQuery::SetConnection(std::shared_ptr<TConnection> connection) {
  Close();
  connection_ = std::move(connection);
}

void TQuery::SetConnectionString(std::string_view connectionString) {
  SetConnection(std::make_shared<TConnection>(connectionString));
}

void TQuery::SetSQL(std::string sql) {
  Close();
  sql_ = std::move(sql);
  params_.clear();
}

void TQuery::SetParam(std::string_view name, TValue value) {
  for (auto& p : params_) {
    if (text::SameText(p.first, name)) {
      p.second = std::move(value);
      return;
    }
  }
  params_.emplace_back(std::string(name), std::move(value));
}

std::unique_ptr<TQuery::TStatement, void (*)(TQuery::TStatement*)> TQuery::Prepare() const {
  if (!connection_) throw TDbError("Missing Connection or ConnectionString");
  sqlite3* db = connection_->Handle();
  std::unique_ptr<TStatement, void (*)(TStatement*)> s(new TStatement, [](TStatement* t) {
    sqlite3_finalize(t->stmt);
    delete t;
  });
  if (sqlite3_prepare_v2(db, sql_.c_str(), static_cast<int>(sql_.size()), &s->stmt, nullptr) != SQLITE_OK) {
    Fail(db, sql_);
  }
  const int count = sqlite3_bind_parameter_count(s->stmt);
  for (int i = 1; i <= count; ++i) {
    const char* raw = sqlite3_bind_parameter_name(s->stmt, i);
    if (!raw) continue;
    const std::string_view name = std::string_view(raw).substr(1);
    bool bound = false;
    for (const auto& p : params_) {
      if (text::SameText(p.first, name)) {
        Bind(s->stmt, i, p.second);
        bound = true;
        break;
      }
    }
    if (!bound) throw TDbError("Parameter '" + std::string(name) + "' has no value");
  }
  return s;
}

void TQuery::Open() {
  Close();
  auto s = Prepare();
  const int columns = sqlite3_column_count(s->stmt);
  for (int i = 0; i < columns; ++i) names_.emplace_back(sqlite3_column_name(s->stmt, i));
  int rc;
  while ((rc = sqlite3_step(s->stmt)) == SQLITE_ROW) {
    std::vector<TValue> row;
    row.reserve(columns);
    for (int i = 0; i < columns; ++i) row.push_back(ColumnValue(s->stmt, i));
    rows_.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) Fail(connection_->Handle(), sql_);
  active_ = true;
  row_ = 0;
}

int TQuery::ExecSQL() {
  Close();
  auto s = Prepare();
  int rc;
  while ((rc = sqlite3_step(s->stmt)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) Fail(connection_->Handle(), sql_);
  return sqlite3_changes(connection_->Handle());
}

void TQuery::Close() {
  names_.clear();
  rows_.clear();
  row_ = 0;
  active_ = false;
}

TField TQuery::Field(int index) const {
  if (Eof() || index < 0 || index >= FieldCount()) throw TDbError("Field index out of range");
  return TField(names_[index], rows_[row_][index]);
}

TField TQuery::FieldByName(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i) {
    if (text::SameText(names_[i], name)) {
      if (Eof()) throw TDbError("Dataset has no current record");
      return TField(names_[i], rows_[row_][i]);
    }
  }
  throw TDbError("Field '" + std::string(name) + "' not found");
}

}  // namespace zemdesk::db
