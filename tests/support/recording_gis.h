// A recording stand-in for the GIS automation object: it logs every statement and expression
// it receives, answers expressions from a script, and fails on request. Tests hand Object() to
// whatever takes "the automation object".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "zemdesk/gis_automation.h"

namespace zdtest {

class TRecordingGis {
 public:
  TRecordingGis();
  ~TRecordingGis();
  TRecordingGis(const TRecordingGis&) = delete;
  TRecordingGis& operator=(const TRecordingGis&) = delete;

  ZdGisAutomation* Object() { return &object_.base; }

  // Every call in order, as "Do: <statement>", "Eval: <expression>" or "SetCallBack".
  const std::vector<std::string>& Log() const { return log_; }
  const std::vector<std::string>& Statements() const { return statements_; }
  const std::vector<std::string>& Expressions() const { return expressions_; }
  void ClearLog();

  // The value "Eval" gives for exactly this expression. An expression without an answer fails
  // with "no answer scripted for: <expression>", so a test notices what it did not expect.
  void Answer(const std::string& expression, const std::string& value);
  // Answers given one per evaluation, in turn; the last one stays.
  void AnswerInTurn(const std::string& expression, const std::vector<std::string>& values);
  // Statements and expressions containing `fragment` fail with `message` (an empty message
  // makes the call fail without a text).
  void FailOn(const std::string& fragment, const std::string& message);
  void ClearFailures() { failures_.clear(); }

  void* CallBack() const { return callback_; }
  // Texts handed out and not yet given back through FreeText.
  int OutstandingTexts() const { return outstanding_; }

 private:
  struct TObject {
    ZdGisAutomation base;
    TRecordingGis* owner;
  };
  static TRecordingGis& Self(ZdGisAutomation* self);
  static int Do(ZdGisAutomation* self, const char* statement, char** error);
  static int Eval(ZdGisAutomation* self, const char* expression, char** value, char** error);
  static int SetCallBack(ZdGisAutomation* self, void* callback, char** error);
  static void FreeText(ZdGisAutomation* self, char* text);

  bool Failing(const std::string& text, char** error);
  char* HandOut(const std::string& text);

  TObject object_;
  std::vector<std::string> log_, statements_, expressions_;
  std::map<std::string, std::vector<std::string>> answers_;
  std::vector<std::pair<std::string, std::string>> failures_;
  void* callback_ = nullptr;
  int outstanding_ = 0;
};

}  // namespace zdtest
