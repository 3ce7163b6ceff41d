// A program folder of the test's own with a copy of the reference books, the library's window
// platform, recorded boxes and queued dialog answers.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <memory>
#include <string>

#include "_common/settings.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "support/datasets.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace zemdesk::reference {

class ReferenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::EnsureApplication();
    zdtest::CopyProgramFile("Справочники.mdb", folder.Path());
    spr = std::make_shared<db::TConnection>("Data Source=" + folder.Path() + "Справочники.mdb");
  }

  // Runs a constant statement with one text parameter per ":P<n>" over the reference books.
  void Exec(const std::string& sql, std::initializer_list<db::TValue> params = {}) { zdtest::ExecSql(spr, sql, params); }

  std::string Column(const std::string& sql, const std::string& field) { return zdtest::JoinedColumn(spr, sql, field); }

  // Answers the next dialog with a form of type TForm.
  template <typename TForm, typename Fn>
  void Answer(Fn fn) {
    answers.Next([fn](QDialog& d) { fn(dynamic_cast<TForm&>(d)); });
  }

  zdtest::TTempFolder folder;
  std::shared_ptr<db::TConnection> spr;
  zdtest::TDialogAnswers answers;
  zdtest::TMessageBoxRecorder boxes{ui::TModalResult::mrYes};
};

}  // namespace zemdesk::reference
