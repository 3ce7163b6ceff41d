// The built databases, each copied into a test's own folder and opened.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "support/temp_folder.h"

namespace zdtest {

struct TBuiltDatabase {
  std::string name;
  std::shared_ptr<zemdesk::db::TConnection> connection;
};

class TBuiltDatabases {
 public:
  TBuiltDatabases() {
    for (const char* name : {"Справочники.mdb", "Справочники_шаблон.mdb", "Проект_шаблон.mdb", "Квадра.mdb"}) {
      CopyProgramFile(name, folder_.Path());
      Add(name);
    }
    WriteAll(folder_ / "ФИАС_50.mdb", ReadAll(std::string(ZEMDESK_BINARY_DIR) + "/fixtures/db/ФИАС_50.mdb"));
    Add("ФИАС_50.mdb");
  }

  const std::vector<TBuiltDatabase>& All() const { return databases_; }
  const std::shared_ptr<zemdesk::db::TConnection>& Get(const std::string& name) const {
    for (const auto& d : databases_) {
      if (d.name == name) return d.connection;
    }
    throw std::runtime_error("no database " + name);
  }

 private:
  void Add(const std::string& name) {
    databases_.push_back({name, std::make_shared<zemdesk::db::TConnection>("Data Source=" + folder_.Path() + name)});
  }

  TTempFolder folder_;
  std::vector<TBuiltDatabase> databases_;
};

}  // namespace zdtest
