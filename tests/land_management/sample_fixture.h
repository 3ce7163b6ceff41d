// The land-management dialogs over a copy of the sample project open in the embedded GIS, with
// the program's own templates and books. The GIS object the exports get can press "Cancel" on
// the progress window when a chosen statement passes, or as soon as the window shows.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "_common/progress.h"
#include "platform/db/db.h"
#include "platform/office/document_opener.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "reports/gis_report_fixture.h"
#include "support/datasets.h"
#include "support/dialogs.h"
#include "support/sample_plan.h"
#include "zemdesk/gis_automation.h"

namespace zdtest {

class TSampleProjectTest : public GisReportTest {
 protected:
  TSampleProjectTest() : object_{{&kVtbl}, this} {
    namespace stdfs = std::filesystem;
    for (const auto& entry : stdfs::directory_iterator(stdfs::path(ZEMDESK_BINARY_DIR) / "examples" / "quarter")) {
      stdfs::copy_file(entry.path(), stdfs::path(project_.Path()) / entry.path().filename());
    }
    for (const auto& entry : stdfs::directory_iterator(project_.Path())) {
      if (entry.path().extension() == ".TAB") Do("Open Table \"" + entry.path().string() + "\"");
    }
    con_ = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project_ / "Проект.mdb");
    previousOpener_ = zemdesk::office::SetOpenHook(
        [this](const std::vector<std::string>& argv) { opened_.push_back(argv.back()); });
  }
  ~TSampleProjectTest() override {
    zemdesk::office::SetOpenHook(std::move(previousOpener_));
    if (cancelOnShow_) qApp->removeEventFilter(&showFilter_);
  }

  ZdGisAutomation* Gis() { return &object_.base; }
  std::string ProgramFolder() const { return std::string(ZEMDESK_PROGRAM_DIR) + "/"; }

  void Exec(const std::string& sql) { ExecSql(con_, sql); }
  std::string Value(const std::string& sql) { return FirstValue(con_, sql, "<none>"); }

  // Runs a window's export call over the program folder; `answer` sees the open window of type
  // TForm and closes it (Cancel when it does not). True when the call reports a run.
  template <typename TForm>
  bool RunDialog(uint8_t (*exportCall)(ZdGisAutomation*, uintptr_t, const char*),
                 const std::function<void(TForm&)>& answer) {
    TDialogAnswers answers;
    answers.Next([&](QDialog& dialog) {
      auto& form = dynamic_cast<TForm&>(dialog);
      answer(form);
      if (form.isVisible()) zemdesk::ui::PressButton(form, false);
    });
    return exportCall(Gis(), 0, ProgramFolder().c_str()) != 0;
  }

  // Which of a window's `count` sections its list offers ("+" offered and ticked, "o" offered,
  // "-" withdrawn).
  template <typename TForm>
  static std::string Offer(const TForm& form, int count) {
    std::string state;
    for (int i = 0; i < count; ++i) state += !form.clb->ItemEnabled(i) ? '-' : form.clb->Checked(i) ? '+' : 'o';
    return state;
  }

  // "Cancel" on the progress window when the `count`-th statement holding `fragment` passes.
  void CancelAt(const std::string& fragment, int count) {
    cancelFragment_ = fragment;
    cancelCount_ = count;
  }
  // "Cancel" as soon as a progress window shows.
  void CancelOnShow() {
    zemdesk::ui::EnsureApplication();
    cancelOnShow_ = true;
    qApp->installEventFilter(&showFilter_);
  }

  // The sample's divided parcel kept in its borders as a changed parcel (kDividedParcelKept).
  void KeepDividedParcel() { Do(kDividedParcelKept); }

  // The project plan's window, as the scripts open it.
  void OpenPlanWindow(const std::string& title, const std::string& layers) {
    Do("Map From " + layers + " Position (0, 0) Width 12 Height 12");
    Do("Set Window FrontWindow() Title \"" + title + "\"");
  }

  zdtest::TTempFolder project_;
  std::vector<std::string> opened_;

 private:
  static void PressCancel() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* form = dynamic_cast<zemdesk::TfmProgress*>(w)) form->bbCancelClick();
    }
  }

  class TShowFilter : public QObject {
   public:
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Show) {
        if (auto* form = dynamic_cast<zemdesk::TfmProgress*>(watched)) form->bbCancelClick();
      }
      return false;
    }
  } showFilter_;

  struct TObject {
    ZdGisAutomation base;
    TSampleProjectTest* owner;
  };
  static TSampleProjectTest& Self(ZdGisAutomation* self) { return *reinterpret_cast<TObject*>(self)->owner; }
  static int DoCall(ZdGisAutomation* self, const char* statement, char** error) {
    TSampleProjectTest& t = Self(self);
    if (!t.cancelFragment_.empty() && std::string(statement).find(t.cancelFragment_) != std::string::npos &&
        --t.cancelCount_ == 0) {
      PressCancel();
    }
    return t.automation_.vtbl->Do(&t.automation_, statement, error);
  }
  static int EvalCall(ZdGisAutomation* self, const char* expression, char** value, char** error) {
    TSampleProjectTest& t = Self(self);
    return t.automation_.vtbl->Eval(&t.automation_, expression, value, error);
  }
  static int SetCallBack(ZdGisAutomation*, void*, char** error) {
    *error = nullptr;
    return 0;
  }
  static void FreeText(ZdGisAutomation* self, char* text) {
    TSampleProjectTest& t = Self(self);
    t.automation_.vtbl->FreeText(&t.automation_, text);
  }
  static constexpr ZdGisAutomationVtbl kVtbl = {ZD_GIS_AUTOMATION_VERSION, DoCall, EvalCall, SetCallBack, FreeText};

  TObject object_;
  std::string cancelFragment_;
  int cancelCount_ = 0;
  bool cancelOnShow_ = false;
  zemdesk::office::TOpenHook previousOpener_;
};

}  // namespace zdtest
