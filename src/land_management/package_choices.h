// What the exchange-package dialogs share: the three choices of a package (attachments in a
// subfolder, signing, zip) and the save dialog that picks the package folder.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/open_file_dialog.h"

class QCheckBox;
class QDialog;
class QPushButton;

namespace zemdesk::land_management {

struct TPackageControls {
  QCheckBox *cbFolder, *cbSign, *cbZip;
  QPushButton *bbOk, *bbCancel;
};

// The three check boxes one under another from `top`, named and captioned as every package
// dialog names them (their states are kept by the dialog's settings under these names), and the
// buttons "Экспорт" (default) and "Отмена" at `buttonsTop`. "Экспорт" runs `exportClick` (an
// error shown in the "Ошибка" box) and closes the dialog whatever the outcome: one opening makes
// at most one export.
TPackageControls NewPackageControls(QDialog* form, int top, int buttonsTop, std::function<void()> exportClick);

// The save dialog that picks the package folder: a typed name of a folder that exists is taken
// as the choice (the file dialog would open that folder instead), so that the export can refuse
// a folder that already holds files.
class TFolderSaveDialog : public ui::TOpenFileDialog {
 public:
  // A non-native save dialog named "sd" over `parent`, with the filter and the default name.
  TFolderSaveDialog(QWidget* parent, const QString& filter, const std::string& defaultName);

  // The chosen path, used as the folder without change.
  std::string Chosen() const;

  void accept() override;

 private:
  QString chosen_;
};

}  // namespace zemdesk::land_management
