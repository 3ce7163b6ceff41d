// The embedded GIS has no windows; the drawing-sheet pictures need one. This automation object
// answers the window statements and functions itself (one drawing window, its clone made by
// running the statement WindowInfo(..., 15) gives, saved pictures written as small PNG files)
// and hands everything else to the embedded GIS. Window statements are recorded in order. A
// test may also have the user press "Cancel" on the progress window when a statement passes.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "_common/progress.h"
#include "engine/automation.h"
#include "zemdesk/gis_automation.h"

namespace zdtest {

class TWindowedGis {
 public:
  static constexpr int kDrawing = 7;
  static constexpr int kClone = 8;
  static constexpr const char* kCloneStatement = "Map From Участки, Участки_листы";

  explicit TWindowedGis(::gis::TAutomation& engine) : engine_(engine) { object_.owner = this; }

  ZdGisAutomation* Object() { return &object_.base; }
  const std::vector<std::string>& WindowStatements() const { return statements_; }
  // "Save Window" fails as a full disk would make it.
  bool failSave = false;
  // "Save Window" answers that it saved the picture, and writes none.
  bool saveWritesNothing = false;

  // Presses "Cancel" on the open progress window when the `count`-th statement containing
  // `fragment` is run.
  void CancelAt(const std::string& fragment, int count) {
    cancelFragment_ = fragment;
    cancelCount_ = count;
  }
  static bool ProgressWindowOpen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (dynamic_cast<zemdesk::TfmProgress*>(w) && w->isVisible()) return true;
    }
    return false;
  }

 private:
  struct TObject {
    ZdGisAutomation base{&kVtbl};
    TWindowedGis* owner = nullptr;
  };
  static TWindowedGis& Self(ZdGisAutomation* self) { return *reinterpret_cast<TObject*>(self)->owner; }
  static char* Copy(const std::string& s) {
    char* p = static_cast<char*>(std::malloc(s.size() + 1));
    std::memcpy(p, s.c_str(), s.size() + 1);
    return p;
  }

  // The answer to a window function; false when the expression is none.
  bool Answer(const std::string& e, std::string& value) const {
    const std::map<std::string, std::string> answers = {
        {"NumWindows()", cloned_ ? "2" : "1"},
        {"WindowID(1)", std::to_string(kDrawing)},
        {"WindowID(2)", std::to_string(kClone)},
        {"WindowInfo(1,1)", "Чертеж земельных участков"},
        {"WindowInfo(2,1)", cloneTitle_},
        {"WindowInfo(" + std::to_string(kDrawing) + ",15)", kCloneStatement},
        {"FrontWindow()", std::to_string(cloned_ ? kClone : kDrawing)},
        {"MapperInfo(" + std::to_string(kClone) + ",9)", "2"},
        {"LayerInfo(" + std::to_string(kClone) + ",1,1)", "Участки"},
        {"LayerInfo(" + std::to_string(kClone) + ",2,1)", "Участки_листы"},
    };
    const auto it = answers.find(e);
    if (it == answers.end()) return false;
    value = it->second;
    return true;
  }

  // Runs a window statement; false when the statement is none.
  bool Run(const std::string& s) {
    if (s == kCloneStatement) {
      cloned_ = true;
    } else if (s.starts_with("Set Window ")) {
      if (s.find("Title") != std::string::npos) cloneTitle_ = "Отчет";
    } else if (s.starts_with("Save Window ")) {
      if (failSave) throw std::runtime_error("Unable to write the picture file.");
      if (saveWritesNothing) {
        statements_.push_back(s);
        return true;
      }
      const size_t begin = s.find('"') + 1;
      QImage picture(40, 20, QImage::Format_RGB32);
      picture.fill(QColor(200, 220, 240));
      picture.save(QString::fromStdString(s.substr(begin, s.find('"', begin) - begin)), "PNG");
    } else if (s.starts_with("Close Window ")) {
      cloned_ = false;
    } else if (!s.starts_with("Set Map Window") && !s.starts_with("Remove Map ")) {
      return false;
    }
    statements_.push_back(s);
    return true;
  }

  void CancelOn(const std::string& statement) {
    if (cancelFragment_.empty() || statement.find(cancelFragment_) == std::string::npos) return;
    if (--cancelCount_ != 0) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* form = dynamic_cast<zemdesk::TfmProgress*>(w)) form->bbCancelClick();
    }
  }

  static int Do(ZdGisAutomation* self, const char* statement, char** error) {
    Self(self).CancelOn(statement);
    try {
      if (Self(self).Run(statement)) {
        *error = nullptr;
        return 0;
      }
    } catch (const std::exception& e) {
      *error = Copy(e.what());
      return 1;
    }
    return Self(self).engine_.vtbl->Do(&Self(self).engine_, statement, error);
  }
  static int Eval(ZdGisAutomation* self, const char* expression, char** value, char** error) {
    std::string answer;
    if (Self(self).Answer(expression, answer)) {
      *error = nullptr;
      *value = Copy(answer);
      return 0;
    }
    return Self(self).engine_.vtbl->Eval(&Self(self).engine_, expression, value, error);
  }
  static int SetCallBack(ZdGisAutomation*, void*, char** error) {
    *error = nullptr;
    return 0;
  }
  static void FreeText(ZdGisAutomation*, char* text) { std::free(text); }

  static constexpr ZdGisAutomationVtbl kVtbl = {ZD_GIS_AUTOMATION_VERSION, Do, Eval, SetCallBack, FreeText};

  ::gis::TAutomation& engine_;
  TObject object_;
  bool cloned_ = false;
  std::string cloneTitle_ = "Чертеж земельных участков";
  std::vector<std::string> statements_;
  std::string cancelFragment_;
  int cancelCount_ = 0;
};

}  // namespace zdtest
