// Answers for the library's modal dialogs (no test waits for a window) and the folder of the
// build tree where tests leave pictures of forms for people to look at.
#pragma once

#include <string>

#include "platform/ui/modal.h"

namespace zdtest {

// Queues answers for the next modal dialogs; whatever is left unanswered is forgotten at the
// end of the scope.
class TDialogAnswers {
 public:
  TDialogAnswers();
  ~TDialogAnswers();
  // The next dialog gets its controls set (objectName -> value) and its OK or Cancel pressed.
  void Next(std::initializer_list<std::pair<std::string, std::string>> values, bool ok);
  void Next(zemdesk::ui::TDialogAnswer answer);
};

// build/pictures/<name>, the folder made when missing.
std::string PicturePath(const std::string& name);

}  // namespace zdtest
