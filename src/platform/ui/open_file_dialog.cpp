#include "platform/ui/open_file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"

namespace zemdesk::ui {

TOpenFileDialog::TOpenFileDialog(QWidget* parent, const QString& filter, TFileChoice choice, const QString& caption)
    : QFileDialog(parent, caption, {}, filter) {
  setObjectName("od");
  setOption(QFileDialog::DontUseNativeDialog);
  if (choice == TFileChoice::fcSave) {
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    return;
  }
  setFileMode(choice == TFileChoice::fcOpenMany ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
}

// Qt's own boxes for a missing file and for a file to replace run loops of their own that no
// answer of an unattended run reaches: both questions are asked here instead.
void TOpenFileDialog::accept() {
  if (acceptMode() == QFileDialog::AcceptOpen) {
    if (!AllChosenExist()) return;
    // Qt would look into the folder, and the choice would end in nothing said.
    if (ChosenFolderNamedAsAFile()) {
      QDialog::accept();
      return;
    }
    QFileDialog::accept();
    return;
  }
  const bool ask = !testOption(QFileDialog::DontConfirmOverwrite);
  if (ask && !ReplaceAgreed()) return;
  setOption(QFileDialog::DontConfirmOverwrite);
  QFileDialog::accept();
  setOption(QFileDialog::DontConfirmOverwrite, !ask);
}

bool TOpenFileDialog::AllChosenExist() const {
  for (const QString& file : selectedFiles()) {
    const QFileInfo info(file);
    if (info.exists()) continue;
    ShowError(info.fileName().toStdString() + "\nФайл не найден.\nПроверьте правильность указанного имени файла.",
              static_cast<uintptr_t>(internalWinId()));
    return false;
  }
  return true;
}

namespace {

// The patterns of the filter the dialog shows: "*.xml" of "Файлы КВ/КПТ (*.xml)". A pattern that
// takes every name is left out: under it a folder is one to look into.
QStringList NamedPatterns(const QString& filter) {
  static const QRegularExpression kLastBrackets(R"(\(([^()]*)\)\s*$)");
  const QRegularExpressionMatch match = kLastBrackets.match(filter);
  QStringList patterns = (match.hasMatch() ? match.captured(1) : filter).split(QRegularExpression("[ ;]"), Qt::SkipEmptyParts);
  patterns.removeAll("*");
  return patterns;
}

}  // namespace

bool TOpenFileDialog::ChosenFolderNamedAsAFile() const {
  const QStringList patterns = NamedPatterns(selectedNameFilter());
  for (const QString& file : selectedFiles()) {
    const QFileInfo info(file);
    if (info.isDir() && QDir::match(patterns, info.fileName())) return true;
  }
  return false;
}

bool TOpenFileDialog::ReplaceAgreed() const {
  const QFileInfo info(selectedFiles().value(0));
  if (!info.exists() || info.isDir()) return true;
  return MessageBox({static_cast<uintptr_t>(internalWinId()),
                     info.fileName().toStdString() + " уже существует.\nХотите заменить его?", "Предупреждение",
                     TMsgButtons::mbYesNo}) == TModalResult::mrYes;
}

std::string ChosenFile(QFileDialog& dialog) {
  if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace zemdesk::ui
