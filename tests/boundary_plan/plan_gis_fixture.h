// The boundary plan's pieces over the embedded GIS: a copy of the project template as the
// project database, a copy of the program's reference books, and the GIS wrapper over a fresh
// GIS whose tables each test makes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "platform/db/db.h"
#include "support/datasets.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace zdtest {

class PlanGisTest : public ::testing::Test {
 protected:
  PlanGisTest() {
    CopyProgramFile("Проект_шаблон.mdb", folder_.Path());
    CopyProgramFile("Справочники.mdb", folder_.Path());
    con_ = std::make_shared<zemdesk::db::TConnection>("Data Source=" + folder_ / "Проект_шаблон.mdb");
    conSpr_ = std::make_shared<zemdesk::db::TConnection>("Data Source=" + folder_ / "Справочники.mdb");
    mi_ = std::make_unique<zemdesk::TMapInfo>(&automation_, AppPath());
  }

  static std::string AppPath() { return std::string(ZEMDESK_PROGRAM_DIR) + "/"; }

  void Do(const std::string& statement) { engine_.Do(statement); }
  std::string Eval(const std::string& expression) { return engine_.Eval(expression); }
  void Exec(const std::string& sql) { con_->Execute(sql); }
  // The first column of the query's first row; "<none>" without a row.
  std::string Value(const std::string& sql, const std::shared_ptr<zemdesk::db::TConnection>& con = nullptr) {
    return zdtest::FirstValue(con ? con : con_, sql, "<none>");
  }

  // A GIS table on a metric plane that holds coordinates of the national zones.
  void CreateMapTable(const std::string& name, const std::string& columns) {
    Do("Create Table " + name + " (" + columns + ")");
    Do("Create Map For " + name + " CoordSys NonEarth Units \"m\" Bounds (0, 0) (10000000, 10000000)");
  }

  zdtest::TTempFolder folder_;
  ::gis::TEngine engine_;
  ::gis::TAutomation automation_{engine_};
  std::unique_ptr<zemdesk::TMapInfo> mi_;
  std::shared_ptr<zemdesk::db::TConnection> con_, conSpr_;
  zdtest::TMessageBoxRecorder boxes_;
};

}  // namespace zdtest
