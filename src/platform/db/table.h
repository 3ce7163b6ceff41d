// A table dataset: every column of one table, in declared order, opened by the table's name
// (letter case ignored, Cyrillic included).
#pragma once

#include <memory>
#include <string>

#include "platform/db/dataset.h"

namespace zemdesk::db {

class TTable : public TDataSet {
 public:
  explicit TTable(std::shared_ptr<TConnection> connection = nullptr, std::string tableName = {});

  void SetTableName(std::string tableName);
  const std::string& TableName() const { return tableName_; }

 protected:
  std::string SelectText() const override;
  bool HiddenRowId() const override { return true; }

 private:
  std::string tableName_;
};

}  // namespace zemdesk::db
