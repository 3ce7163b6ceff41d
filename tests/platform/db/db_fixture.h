// A fresh database file in a temporary folder, with a connection open on it.
#pragma once

#include <memory>
#include <string>

#include "platform/db/connection.h"
#include "support/datasets.h"
#include "support/temp_folder.h"

namespace zdtest {

class TScratchDatabase {
 public:
  explicit TScratchDatabase(const std::string& schemaSql = {}) {
    // An empty file is an empty SQLite database.
    WriteAll(folder_ / "Проект.mdb", "");
    connection_ = std::make_shared<zemdesk::db::TConnection>("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" +
                                                             folder_.Path() + "Проект.mdb");
    if (!schemaSql.empty()) connection_->Execute(schemaSql);
  }
  const std::shared_ptr<zemdesk::db::TConnection>& Connection() const { return connection_; }
  const TTempFolder& Folder() const { return folder_; }

 private:
  TTempFolder folder_;
  std::shared_ptr<zemdesk::db::TConnection> connection_;
};

}  // namespace zdtest
