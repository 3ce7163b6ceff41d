#include "support/recording_gis.h"

#include <cstdlib>
#include <cstring>

namespace zdtest {

TRecordingGis::TRecordingGis() {
  static const ZdGisAutomationVtbl vtbl = {ZD_GIS_AUTOMATION_VERSION, &TRecordingGis::Do, &TRecordingGis::Eval,
                                           &TRecordingGis::SetCallBack, &TRecordingGis::FreeText};
  object_.base.vtbl = &vtbl;
  object_.owner = this;
}

TRecordingGis::~TRecordingGis() = default;

void TRecordingGis::ClearLog() {
  log_.clear();
  statements_.clear();
  expressions_.clear();
}

void TRecordingGis::Answer(const std::string& expression, const std::string& value) {
  answers_[expression] = {value};
}

void TRecordingGis::AnswerInTurn(const std::string& expression, const std::vector<std::string>& values) {
  answers_[expression] = values;
}

void TRecordingGis::FailOn(const std::string& fragment, const std::string& message) {
  failures_.emplace_back(fragment, message);
}

TRecordingGis& TRecordingGis::Self(ZdGisAutomation* self) { return *reinterpret_cast<TObject*>(self)->owner; }

char* TRecordingGis::HandOut(const std::string& text) {
  ++outstanding_;
  return strdup(text.c_str());
}

bool TRecordingGis::Failing(const std::string& text, char** error) {
  for (const auto& [fragment, message] : failures_) {
    if (text.find(fragment) == std::string::npos) continue;
    if (error && !message.empty()) *error = HandOut(message);
    return true;
  }
  return false;
}

int TRecordingGis::Do(ZdGisAutomation* self, const char* statement, char** error) {
  TRecordingGis& gis = Self(self);
  gis.log_.push_back(std::string("Do: ") + statement);
  gis.statements_.push_back(statement);
  return gis.Failing(statement, error) ? 1 : 0;
}

int TRecordingGis::Eval(ZdGisAutomation* self, const char* expression, char** value, char** error) {
  TRecordingGis& gis = Self(self);
  gis.log_.push_back(std::string("Eval: ") + expression);
  gis.expressions_.push_back(expression);
  if (gis.Failing(expression, error)) return 1;
  const auto answer = gis.answers_.find(expression);
  if (answer == gis.answers_.end() || answer->second.empty()) {
    if (error) *error = gis.HandOut(std::string("no answer scripted for: ") + expression);
    return 1;
  }
  std::vector<std::string>& values = answer->second;
  if (value) *value = gis.HandOut(values.front());
  if (values.size() > 1) values.erase(values.begin());
  return 0;
}

int TRecordingGis::SetCallBack(ZdGisAutomation* self, void* callback, char** error) {
  TRecordingGis& gis = Self(self);
  gis.log_.push_back("SetCallBack");
  if (gis.Failing("SetCallBack", error)) return 1;
  gis.callback_ = callback;
  return 0;
}

void TRecordingGis::FreeText(ZdGisAutomation* self, char* text) {
  if (!text) return;
  --Self(self).outstanding_;
  std::free(text);
}

}  // namespace zdtest
