// A form that prepares itself when it is first shown (lists filled, the row put into edit), as
// the system's windows do; a failed preparation is reported and the form still opens.
#pragma once

#include <QDialog>

namespace zemdesk {

class TShownForm : public QDialog {
 public:
  using QDialog::QDialog;

 protected:
  virtual void FormShow() = 0;
  void showEvent(QShowEvent* event) override;

 private:
  bool shown_ = false;
};

}  // namespace zemdesk
