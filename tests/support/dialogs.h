// Answers for the library's modal dialogs (no test waits for a window) and the folder of the
// build tree where tests leave pictures of forms for people to look at.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/modal.h"

class QTimer;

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

// While it lives, a box of Qt's own that opens fails the test and is closed: no answer of the
// library reaches such a box, so an unattended run would wait on it for ever.
class TForeignBoxGuard {
 public:
  TForeignBoxGuard();
  ~TForeignBoxGuard();

 private:
  std::unique_ptr<QTimer> timer_;
};

// The text of the library's box that tells an open dialog's name of no file.
std::string NoFileText(const std::string& fileName);

// build/pictures/<name>, the folder made when missing.
std::string PicturePath(const std::string& name);

}  // namespace zdtest
