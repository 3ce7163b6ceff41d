// Reading a dataset in tests, and the rows of a query of the test's own.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"

namespace zdtest {

using TRows = std::vector<std::vector<std::string>>;
using TNamedRow = std::map<std::string, std::string>;

// One field of every row from the first, joined with "|" (the dataset is opened when closed).
inline std::string JoinedColumn(zemdesk::db::TDataSet& ds, const std::string& field) {
  if (!ds.Active()) ds.Open();
  std::string out;
  for (ds.First(); !ds.Eof(); ds.Next()) out += (out.empty() ? "" : "|") + ds.FieldByName(field).AsString();
  return out;
}

// The same over the rows of `sql`; the first column unless `field` names one.
inline std::string JoinedColumn(const std::shared_ptr<zemdesk::db::TConnection>& con, const std::string& sql,
                                const std::string& field = {}) {
  zemdesk::db::TQuery q(con);
  q.SetSQL(sql);
  q.Open();
  return JoinedColumn(q, field.empty() ? q.Field(0).FieldName() : field);
}

// Runs a statement with one parameter per ":P<n>", in the order given.
inline void ExecSql(const std::shared_ptr<zemdesk::db::TConnection>& con, const std::string& sql,
                    std::initializer_list<zemdesk::db::TValue> params = {}) {
  zemdesk::db::TQuery q(con);
  q.SetSQL(sql);
  int n = 0;
  for (const zemdesk::db::TValue& v : params) q.SetParam("P" + std::to_string(n++), v);
  q.ExecSQL();
}

// Every column of the current row in order.
inline std::vector<std::string> RowTexts(zemdesk::db::TDataSet& ds) {
  std::vector<std::string> row;
  for (int i = 0; i < ds.FieldCount(); ++i) row.push_back(ds.Field(i).AsString());
  return row;
}

// Every column of the current row by name; empty texts when the dataset has no row.
inline TNamedRow NamedRow(zemdesk::db::TDataSet& ds) {
  TNamedRow row;
  for (int i = 0; i < ds.FieldCount(); ++i) row[ds.Field(i).FieldName()] = ds.Field(i).AsString();
  return row;
}

// Every row of `sql` as `read` gives it.
template <typename TRead>
auto QueryRows(const std::shared_ptr<zemdesk::db::TConnection>& con, const std::string& sql, TRead read) {
  zemdesk::db::TQuery q(con);
  q.SetSQL(sql);
  q.Open();
  std::vector<decltype(read(q))> out;
  for (q.First(); !q.Eof(); q.Next()) out.push_back(read(q));
  return out;
}

inline TRows SqlRows(const std::shared_ptr<zemdesk::db::TConnection>& con, const std::string& sql) {
  return QueryRows(con, sql, RowTexts);
}

inline std::vector<TNamedRow> NamedRows(const std::shared_ptr<zemdesk::db::TConnection>& con, const std::string& sql) {
  return QueryRows(con, sql, NamedRow);
}

// Every row of `sql`, its columns joined with "|".
inline std::vector<std::string> JoinedRows(const std::shared_ptr<zemdesk::db::TConnection>& con, const std::string& sql) {
  return QueryRows(con, sql, [](zemdesk::db::TDataSet& ds) {
    std::string row;
    for (int i = 0; i < ds.FieldCount(); ++i) row += (i ? "|" : "") + ds.Field(i).AsString();
    return row;
  });
}

// The first row of `sql` by column name; empty texts without a row.
inline TNamedRow FirstRow(const std::shared_ptr<zemdesk::db::TConnection>& con, const std::string& sql) {
  zemdesk::db::TQuery q(con);
  q.SetSQL(sql);
  q.Open();
  return NamedRow(q);
}

// The first column of the first row of `sql`; `none` without a row.
inline std::string FirstValue(const std::shared_ptr<zemdesk::db::TConnection>& con, const std::string& sql,
                              const std::string& none = {}) {
  zemdesk::db::TQuery q(con);
  q.SetSQL(sql);
  q.Open();
  return q.IsEmpty() ? none : q.Field(0).AsString();
}

}  // namespace zdtest
