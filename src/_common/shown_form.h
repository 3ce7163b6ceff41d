// A form that prepares itself when it is first shown (lists filled, the row put into edit), as
// the system's windows do; a failed preparation is reported and the form still opens.
#pragma once

#include "_common/frame_form.h"

namespace zemdesk {

class TShownForm : public TFrameForm {
 public:
  using TFrameForm::TFrameForm;

 protected:
  virtual void FormShow() = 0;
  void showEvent(QShowEvent* event) override;

 private:
  bool shown_ = false;
};

}  // namespace zemdesk
