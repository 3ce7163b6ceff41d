#include "platform/db/table.h"

#include "platform/db/schema.h"

namespace zemdesk::db {

TTable::TTable(std::shared_ptr<TConnection> connection, std::string tableName)
    : TDataSet(std::move(connection)), tableName_(std::move(tableName)) {
  SetUpdateTable(tableName_);
}

void TTable::SetTableName(std::string tableName) {
  Close();
  tableName_ = std::move(tableName);
  SetUpdateTable(tableName_);
}

std::string TTable::SelectText() const {
  const std::string name = SchemaTableName(*Connection(), tableName_);
  if (name.empty()) {
    throw TDbError("Table '" + tableName_ + "' not found");
  }
  // The row ID travels as a hidden first column: it finds the row again for Post and Delete.
  return "SELECT rowid, * FROM [" + name + "]" + FilterClause() + SortClause();
}

}  // namespace zemdesk::db
