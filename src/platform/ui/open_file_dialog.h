// The dialog that asks for files to open. A name of no file is told in the library's own message
// box, which a run without a person answers as it answers every box; the dialog stays open for
// another name.
#pragma once

#include <QFileDialog>

namespace zemdesk::ui {

class TOpenFileDialog : public QFileDialog {
 public:
  // `multiple`: several files may be chosen at once.
  TOpenFileDialog(QWidget* parent, const QString& filter, bool multiple);

  void accept() override;
};

}  // namespace zemdesk::ui
