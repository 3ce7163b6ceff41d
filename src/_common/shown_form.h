// A form that prepares itself (lists filled, the row put into edit) once, when it is first shown,
// as the system's windows do: its FormShow is reached from here alone. A failed preparation is
// shown in the "Ошибка" box and the form still opens, as the user may still look at it, with its
// OK button greyed, so that the reason is told once; work started from it all the same is refused
// with the same words (RequireShown) before it asks for anything or writes anything, instead of
// running over data never opened. A window that does not open over a
// failed preparation is prepared by its opener first (PrepareBeforeShow), the failure leaving
// through the opener.
#pragma once

#include <string>

#include "_common/frame_form.h"

namespace zemdesk {

class TShownForm : public TFrameForm {
 public:
  using TFrameForm::TFrameForm;

  // Prepares the form before it is shown; its failure is the caller's.
  void PrepareBeforeShow();

 protected:
  virtual void FormShow() = 0;
  void showEvent(QShowEvent* event) override;
  // Throws the error the preparation showed, when it failed.
  void RequireShown() const;

 private:
  bool prepared_ = false;
  std::string error_;
};

}  // namespace zemdesk
