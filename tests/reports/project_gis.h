// The GIS of a small project for the document builders: its tables live in the embedded GIS
// (made by the test in the project folder), while its map windows are stood in for here, so that
// a test fixes what the window's scale is, sees the statements that open, set up, save and close
// the windows in order, and can make a save fail; "Save Window" writes a small picture and the
// window functions answer from the windows opened so far.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/automation.h"
#include "engine/engine.h"
#include "zemdesk/gis_automation.h"

namespace zdtest {

class TProjectGis {
 public:
  TProjectGis() : object_{{&kVtbl}, this} {}
  TProjectGis(const TProjectGis&) = delete;
  TProjectGis& operator=(const TProjectGis&) = delete;

  ZdGisAutomation* Object() { return &object_.base; }
  void Do(const std::string& statement) { engine.Do(statement); }

  gis::TEngine engine;
  // The window statements in the order they came.
  std::vector<std::string> windowStatements;
  // What the map window's scale function answers: metres per centimetre of the window.
  double windowScale = 4;
  // Runs at every "Save Window", once the picture is written.
  std::function<void()> onSave;
  // "Save Window" fails as a full disk would make it.
  bool failSave = false;

 private:
  struct TWindow {
    int id;
    std::string title;
  };
  struct TObject {
    ZdGisAutomation base;
    TProjectGis* owner;
  };

  static TProjectGis& Self(ZdGisAutomation* self) { return *reinterpret_cast<TObject*>(self)->owner; }

  static char* Copy(const std::string& s) {
    char* p = static_cast<char*>(std::malloc(s.size() + 1));
    std::memcpy(p, s.c_str(), s.size() + 1);
    return p;
  }

  static bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

  // True when the statement was a window statement (handled here).
  bool WindowStatement(const std::string& s) {
    std::smatch m;
    if (StartsWith(s, "Map From ")) {
      windows_.push_back({nextId_++, ""});
    } else if (std::regex_search(s, m, std::regex("^Set Window (\\d+) Title \"([^\"]*)\""))) {
      for (TWindow& w : windows_) {
        if (w.id == std::stoi(m[1])) w.title = m[2];
      }
    } else if (std::regex_search(s, m, std::regex("^Close Window (\\d+)"))) {
      std::erase_if(windows_, [&](const TWindow& w) { return w.id == std::stoi(m[1]); });
    } else if (std::regex_search(s, m, std::regex("^Save Window \\d+ As \"([^\"]*)\""))) {
      if (failSave) throw std::runtime_error("Unable to write the picture file.");
      QImage picture(20, 26, QImage::Format_RGB32);
      picture.fill(QColor(255, 255, 255));
      picture.save(QString::fromStdString(m[1]), "JPEG");
    } else if (!StartsWith(s, "Set Map ")) {
      return false;
    }
    windowStatements.push_back(s);
    if (StartsWith(s, "Save Window") && onSave) onSave();
    return true;
  }

  // The window functions' answers; false for any other expression.
  bool WindowFunction(const std::string& e, std::string& value) const {
    std::smatch m;
    if (e == "FrontWindow()") {
      value = std::to_string(windows_.empty() ? 0 : windows_.back().id);
    } else if (e == "NumWindows()") {
      value = std::to_string(windows_.size());
    } else if (std::regex_match(e, m, std::regex("WindowInfo\\((\\d+),1\\)"))) {
      value = windows_.at(std::stoul(m[1]) - 1).title;
    } else if (std::regex_match(e, m, std::regex("WindowID\\((\\d+)\\)"))) {
      value = std::to_string(windows_.at(std::stoul(m[1]) - 1).id);
    } else if (std::regex_match(e, m, std::regex("MapperInfo\\((\\d+),2\\)"))) {
      value = std::to_string(windowScale);
    } else {
      return false;
    }
    return true;
  }

  static int Fail(char** error, const std::string& message) {
    if (error) *error = Copy(message);
    return 1;
  }

  static int DoCall(ZdGisAutomation* self, const char* statement, char** error) {
    if (error) *error = nullptr;
    try {
      TProjectGis& gis = Self(self);
      if (!gis.WindowStatement(statement)) gis.engine.Do(statement);
      return 0;
    } catch (const std::exception& e) {
      return Fail(error, e.what());
    }
  }

  static int EvalCall(ZdGisAutomation* self, const char* expression, char** value, char** error) {
    if (error) *error = nullptr;
    if (value) *value = nullptr;
    try {
      TProjectGis& gis = Self(self);
      std::string answer;
      if (!gis.WindowFunction(expression, answer)) answer = gis.engine.Eval(expression);
      if (value) *value = Copy(answer);
      return 0;
    } catch (const std::exception& e) {
      return Fail(error, e.what());
    }
  }

  static int SetCallBack(ZdGisAutomation*, void*, char** error) {
    if (error) *error = nullptr;
    return 0;
  }

  static void FreeText(ZdGisAutomation*, char* text) { std::free(text); }

  static constexpr ZdGisAutomationVtbl kVtbl = {ZD_GIS_AUTOMATION_VERSION, DoCall, EvalCall, SetCallBack, FreeText};

  TObject object_;
  std::vector<TWindow> windows_;
  int nextId_ = 1;
};

}  // namespace zdtest
