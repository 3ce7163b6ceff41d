// The sample project's map-plan for the map-plan's windows: a copy of the built sample (its
// database and tables) with "Участки" and the object's point table open in the embedded GIS,
// the program folder's reference books, boxes answered Yes and recorded, and the document opener
// replaced by a recorder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/settings.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "land_management/map_plan_dialog.h"
#include "platform/db/db.h"
#include "platform/office/document_opener.h"
#include "platform/ui/application.h"
#include "support/datasets.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace zdtest {

class MapPlanTest : public ::testing::Test {
 protected:
  MapPlanTest() : boxes_(zemdesk::ui::TModalResult::mrYes) {
    zemdesk::ui::EnsureApplication();
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(fs::path(ZEMDESK_BINARY_DIR) / "examples" / "quarter")) {
      fs::copy_file(entry.path(), fs::path(project_.Path()) / entry.path().filename());
    }
    for (const char* table : {"Участки", "Объекты_земл_точки"}) {
      Do("Open Table \"" + project_ / (std::string(table) + ".TAB") + "\"");
    }
    con_ = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project_ / "Проект.mdb");
    conSpr_ = std::make_shared<zemdesk::db::TConnection>("Data Source=" + std::string(ZEMDESK_PROGRAM_DIR) +
                                                          "/Справочники.mdb");
    mi_ = std::make_unique<zemdesk::TMapInfo>(&automation_, AppPath());
    previousOpener_ = zemdesk::office::SetOpenHook(
        [this](const std::vector<std::string>& argv) { opened_.push_back(argv.back()); });
  }
  ~MapPlanTest() override { zemdesk::office::SetOpenHook(std::move(previousOpener_)); }

  static std::string AppPath() { return std::string(ZEMDESK_PROGRAM_DIR) + "/"; }

  // The map-plan's document window over the program folder `folder`, prepared as its export
  // shows it, and closed again as the user cancels it.
  std::unique_ptr<zemdesk::land_management::TfmKPDoc> OpenDocument(const std::string& folder) {
    zemdesk::GetConProvider(folder, 1);
    auto form = std::make_unique<zemdesk::land_management::TfmKPDoc>();
    form->AppPath = folder;
    form->MI = std::make_unique<zemdesk::TMapInfo>(&automation_, AppPath());
    form->PrepareBeforeShow();
    return form;
  }
  static void Close(std::unique_ptr<zemdesk::land_management::TfmKPDoc>& form) {
    form->done(QDialog::Rejected);
    form.reset();
  }

  void Do(const std::string& statement) { engine_.Do(statement); }

  void Exec(const std::string& sql) { con_->Execute(sql); }

  // The first column of the first row, as text.
  std::string Value(const std::string& sql) { return FirstValue(con_, sql); }

  // The rows of the query, their columns joined by "|".
  std::vector<std::string> Rows(const std::string& sql) { return JoinedRows(con_, sql); }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes_.Boxes()) texts.push_back(b.caption + ": " + b.text);
    return texts;
  }

  TTempFolder project_;
  ::gis::TEngine engine_;
  ::gis::TAutomation automation_{engine_};
  std::unique_ptr<zemdesk::TMapInfo> mi_;
  std::shared_ptr<zemdesk::db::TConnection> con_, conSpr_;
  TMessageBoxRecorder boxes_;
  TDialogAnswers answers_;
  std::vector<std::string> opened_;
  zemdesk::office::TOpenHook previousOpener_;
};

}  // namespace zdtest
