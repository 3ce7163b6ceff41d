/*
 * Builds the controls shared by the package dialogs and lets an existing folder be chosen by its
 * typed name. The folder dialog's accept settles the choice in chosen_, and Chosen falls back on
 * the file dialog's own selection when chosen_ is empty.
 */
#include "land_management/package_choices.h"

#include <QCheckBox>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "_common/window_errors.h"
#include "reports/document_dialog.h"

namespace zemdesk::land_management {

TPackageControls NewPackageControls(QDialog* form, int top, int buttonsTop, std::function<void()> exportClick) {
  auto check = [&](const char* name, const char* text, int y) {
    auto* box = reports::NewEdit<QCheckBox>(form, name, 8, y, 364, 17);
    box->setText(text);
    return box;
  };
  auto button = [&](const char* name, const char* text, int left) {
    auto* b = new QPushButton(text, form);
    b->setObjectName(name);
    b->setGeometry(left, buttonsTop, 82, 25);
    return b;
  };
  // A braced list is evaluated from left to right, so the controls are created, and by default
  // reached with Tab, in the order written here.
  TPackageControls c{check("cbFolder", "Размещать приложения в отдельной папке", top),
                     check("cbSign", "Подписать файлы ЭЦП", top + 20),
                     check("cbZip", "Создать zip-архив автоматически", top + 40), button("bbOk", "Экспорт", 202),
                     button("bbCancel", "Отмена", 290)};
  c.bbOk->setDefault(true);
  QObject::connect(c.bbOk, &QPushButton::clicked, form, [form, exportClick = std::move(exportClick)] {
    RunHandled(exportClick);
    form->accept();
  });
  QObject::connect(c.bbCancel, &QPushButton::clicked, form, &QDialog::reject);
  return c;
}

TFolderSaveDialog::TFolderSaveDialog(QWidget* parent, const QString& filter, const std::string& defaultName)
    : ui::TOpenFileDialog(parent, filter, ui::TFileChoice::fcSave) {
  setObjectName("sd");
  selectFile(QString::fromStdString(defaultName));
}

std::string TFolderSaveDialog::Chosen() const {
  return (chosen_.isEmpty() ? selectedFiles().value(0) : chosen_).toStdString();
}

void TFolderSaveDialog::accept() {
  // The name box is found by Qt's internal object name, which exists only in the non-native
  // dialog. If it is not found, the typed name counts as empty and the ordinary accept runs.
  const auto* edit = findChild<QLineEdit*>("fileNameEdit");
  const QString typed = edit ? edit->text().trimmed() : QString();
  // A relative name is resolved against the directory on show, while an absolute path is taken as
  // typed.
  const QFileInfo folder(directory().absoluteFilePath(typed));
  if (!typed.isEmpty() && folder.isDir()) {
    chosen_ = folder.absoluteFilePath();
    // The base file dialog's accept is bypassed on purpose: it would enter the folder and stay
    // open.
    QDialog::accept();
    return;
  }
  ui::TOpenFileDialog::accept();
}

}  // namespace zemdesk::land_management
