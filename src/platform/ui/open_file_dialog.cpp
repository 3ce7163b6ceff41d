#include "platform/ui/open_file_dialog.h"

#include <QFileInfo>

#include "platform/ui/message_box.h"

namespace zemdesk::ui {

TOpenFileDialog::TOpenFileDialog(QWidget* parent, const QString& filter, bool multiple)
    : QFileDialog(parent, {}, {}, filter) {
  setObjectName("od");
  setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  setOption(QFileDialog::DontUseNativeDialog);
}

void TOpenFileDialog::accept() {
  // Qt's own box for a missing file would run a loop of its own that no answer of an unattended
  // run reaches.
  for (const QString& file : selectedFiles()) {
    const QFileInfo info(file);
    if (info.exists()) continue;
    ShowError(info.fileName().toStdString() + "\nФайл не найден.\nПроверьте правильность указанного имени файла.",
              static_cast<uintptr_t>(internalWinId()));
    return;
  }
  QFileDialog::accept();
}

}  // namespace zemdesk::ui
