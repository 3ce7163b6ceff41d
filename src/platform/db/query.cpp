/*
 * Runs one Access statement with named parameters, as a SELECT text or directly through ExecSQL.
 * The text is kept as given and translated at each use, and the values wait by name until binding.
 * SetSQL drops them, so it comes before SetParam.
 */
#include "platform/db/query.h"

#include <sqlite3.h>

#include <cctype>

#include "platform/db/dialect.h"
#include "platform/db/statement.h"
#include "platform/text/unicode.h"

namespace zemdesk::db {

TQuery::TQuery(std::shared_ptr<TConnection> connection) : TDataSet(std::move(connection)) {}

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

std::string TQuery::SelectText() const {
  std::string sql = AccessToSqlite(sql_);
  const std::string filter = FilterClause(), sort = SortClause();
  if (filter.empty() && sort.empty()) return sql;
  while (!sql.empty() && (sql.back() == ';' || std::isspace(static_cast<unsigned char>(sql.back())))) sql.pop_back();
  // As a subquery the statement keeps its own LIMIT, and filter and sort see its result columns. A
  // closing semicolon would end it inside the parentheses.
  return "SELECT * FROM (" + sql + ")" + filter + sort;
}

void TQuery::BindParams(sqlite3_stmt* stmt) const {
  const int count = sqlite3_bind_parameter_count(stmt);
  for (int i = 1; i <= count; ++i) {
    const char* raw = sqlite3_bind_parameter_name(stmt, i);
    if (!raw) throw TDbError("Unnamed parameter in [" + sql_ + "]");
    // Drops the prefix character, so a value set as "id" serves ":id".
    const std::string_view name = std::string_view(raw).substr(1);
    bool bound = false;
    for (const auto& p : params_) {
      if (text::SameText(p.first, name)) {
        BindValue(stmt, i, p.second);
        bound = true;
        break;
      }
    }
    // SQLite would silently read an unbound parameter as NULL.
    if (!bound) throw TDbError("Parameter '" + std::string(name) + "' has no value");
  }
}

int TQuery::ExecSQL() {
  Close();
  RequireConnection();
  TStatement s(*Connection(), AccessToSqlite(sql_));
  BindParams(s.Handle());
  return s.Run();
}

}  // namespace zemdesk::db
