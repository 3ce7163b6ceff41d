// A copy of the project template and of the reference books in a folder of the test's own, with
// recorded boxes and queued dialog answers.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QFileDialog>
#include <functional>
#include <memory>
#include <string>

#include "platform/db/db.h"
#include "platform/ui/application.h"
#include "support/datasets.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace zemdesk::parcels {

class ProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::EnsureApplication();
    zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
    zdtest::CopyProgramFile("Справочники.mdb", folder.Path());
    con = std::make_shared<db::TConnection>("Data Source=" + folder.Path() + "Проект_шаблон.mdb");
    spr = std::make_shared<db::TConnection>("Data Source=" + folder.Path() + "Справочники.mdb");
  }

  static void Exec(const std::shared_ptr<db::TConnection>& c, const std::string& sql) { zdtest::ExecSql(c, sql); }

  std::string Column(const std::string& sql, const std::string& field) {
    db::TQuery q(con);
    q.SetSQL(sql);
    return zdtest::JoinedColumn(q, field);
  }

  // The next modal dialog, taken as the form the test expects, gets the test's actions.
  template <typename TForm>
  void OnForm(std::function<void(TForm&)> act) {
    answers.Next([act](QDialog& d) { act(dynamic_cast<TForm&>(d)); });
  }

  // A file of the test's folder with these bytes; its full path.
  std::string File(const std::string& name, const std::string& bytes) {
    const std::string path = folder.Path() + name;
    zdtest::WriteAll(path, bytes);
    return path;
  }

  zdtest::TTempFolder folder;
  std::shared_ptr<db::TConnection> con, spr;
  zdtest::TDialogAnswers answers;
  zdtest::TMessageBoxRecorder boxes{ui::TModalResult::mrYes};
};

}  // namespace zemdesk::parcels
