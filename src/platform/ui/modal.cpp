#include "platform/ui/modal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <map>
#include <stdexcept>

#include "platform/fs/paths.h"
#include "platform/ui/application.h"

namespace zemdesk::ui {
namespace {

std::deque<TDialogAnswer>& Queue() {
  static std::deque<TDialogAnswer> answers;
  return answers;
}

TDialogAnswer& Hook() {
  static TDialogAnswer hook;
  return hook;
}

TDialogAnswer TakeAnswer() {
  if (!Queue().empty()) {
    TDialogAnswer answer = std::move(Queue().front());
    Queue().pop_front();
    return answer;
  }
  return Hook();
}

// The OK button of every dialog open through ExecModal, taken before it shows: once shown, Qt
// makes an automatic default button that holds the focus the default for a while, and a dialog
// without a default of its own gets its first push button as one.
std::map<const QDialog*, QPointer<QPushButton>>& OkButtons() {
  static std::map<const QDialog*, QPointer<QPushButton>> buttons;
  return buttons;
}

// The button Enter presses: the system's dialogs make their OK button the default.
QPushButton* DefaultButtonOf(const QDialog& dialog) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->window() == &dialog && button->isDefault()) return button;
  }
  return nullptr;
}

class TOkButtonRecord {
 public:
  explicit TOkButtonRecord(const QDialog& dialog) : dialog_(dialog) { OkButtons()[&dialog] = DefaultButtonOf(dialog); }
  ~TOkButtonRecord() { OkButtons().erase(&dialog_); }
  TOkButtonRecord(const TOkButtonRecord&) = delete;
  TOkButtonRecord& operator=(const TOkButtonRecord&) = delete;

 private:
  const QDialog& dialog_;
};

// An editable combo takes a text none of its items has as typed. An item is chosen as a person
// chooses it: the combo reports the choice as activated, which is what the dialogs' handlers of
// a user's choice listen to (a change made by the program itself reports none).
void SetComboValue(QComboBox& combo, const QString& value) {
  bool isNumber = false;
  const int index = value.toInt(&isNumber);
  const int item = isNumber ? index : combo.findText(value);
  if (item < 0 && !isNumber && combo.isEditable()) return combo.setEditText(value);
  combo.setCurrentIndex(item);
  if (combo.currentIndex() < 0) return;
  emit combo.activated(combo.currentIndex());
  emit combo.textActivated(combo.currentText());
}

// A text typed in: the edit reports it as edited by the user, as typing would.
void SetLineText(QLineEdit& edit, const QString& value) {
  edit.setText(value);
  emit edit.textEdited(value);
}

// A row number, else the row whose first column shows the text.
void SetCurrentRow(QAbstractItemView& view, const QString& value) {
  const QAbstractItemModel* model = view.model();
  bool isNumber = false;
  int row = value.toInt(&isNumber);
  if (!isNumber) {
    row = -1;
    for (int r = 0; r < model->rowCount() && row < 0; ++r) {
      if (model->index(r, 0).data().toString() == value) row = r;
    }
  }
  view.setCurrentIndex(model->index(row, 0));
}

// "click" presses any button as a person would, also one that opens a dialog of its own: that
// dialog runs inside the press and takes the next answer. A check box or radio button that has to
// change is clicked too, so that its click handler runs; one already in the state asked for is
// left alone, and a radio button of an exclusive group, which no click clears, is cleared.
void SetButton(QAbstractButton& button, const QString& value) {
  if (value == "click") return button.click();
  if (!button.isCheckable()) {
    if (value == "1") button.click();
    return;
  }
  const bool checked = value == "1";
  if (button.isChecked() == checked) return;
  if (checked || !button.autoExclusive()) return button.click();
  button.setChecked(false);
}

}  // namespace

QPushButton* OkButtonOf(const QDialog& dialog) {
  const auto found = OkButtons().find(&dialog);
  return found != OkButtons().end() ? found->second.data() : DefaultButtonOf(dialog);
}

void SetControlValue(QWidget& root, const std::string& name, const std::string& value) {
  QWidget* control = root.findChild<QWidget*>(QString::fromStdString(name));
  if (!control) throw std::runtime_error("No control " + name);
  const QString text = QString::fromStdString(value);
  if (auto* e = qobject_cast<QLineEdit*>(control)) return SetLineText(*e, text);
  if (auto* e = qobject_cast<QPlainTextEdit*>(control)) return e->setPlainText(text);
  if (auto* e = qobject_cast<QTextEdit*>(control)) return e->setPlainText(text);
  if (auto* c = qobject_cast<QComboBox*>(control)) return SetComboValue(*c, text);
  if (auto* b = qobject_cast<QAbstractButton*>(control)) return SetButton(*b, text);
  if (auto* v = qobject_cast<QAbstractItemView*>(control)) return SetCurrentRow(*v, text);
  if (auto* s = qobject_cast<QSpinBox*>(control)) return s->setValue(text.toInt());
  throw std::runtime_error("Control " + name + " takes no value");
}

void PressButton(QDialog& dialog, bool ok) {
  if (!ok) return dialog.reject();
  // OK does the dialog's work (checks, saving, building a document) before it closes, so the
  // answer clicks it as a person would: a disabled button does nothing, as it would for them.
  QPushButton* button = OkButtonOf(dialog);
  if (button && button->isVisibleTo(&dialog)) return button->click();
  // A dialog without a visible OK button closes as one with its result.
  dialog.accept();
}

void AnswerNextDialog(TDialogAnswer answer) { Queue().push_back(std::move(answer)); }

void SetDialogHook(TDialogAnswer hook) { Hook() = std::move(hook); }

void ClearDialogAnswers() { Queue().clear(); }

int ExecModal(QDialog& dialog) {
  PlaceTopLevel(dialog, true);
  const TOkButtonRecord okButton(dialog);
  TDialogAnswer answer = TakeAnswer();
  if (!answer && IsOffscreen()) {
    std::fprintf(stderr, "[%s] no one to answer the dialog: cancelled\n",
                 dialog.windowTitle().toStdString().c_str());
    return QDialog::Rejected;
  }
  if (answer) {
    // Runs inside the dialog's own loop, once the dialog is open.
    QTimer::singleShot(0, &dialog, [&dialog, answer = std::move(answer)] {
      try {
        answer(dialog);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "dialog answer failed: %s\n", e.what());
      }
      // An answer that left the dialog open would keep an unattended run waiting forever.
      if (dialog.isVisible()) dialog.reject();
    });
  }
  return dialog.exec();
}

bool SaveFormPicture(QWidget& form, const std::string& pngPath) {
  // Whole or not at all, as every file this system leaves in a folder others read.
  try {
    fs::ReplaceFile(pngPath, [&form](const std::string& part) {
      if (!form.grab().save(QString::fromStdString(part), "PNG")) throw std::runtime_error("PNG not written");
    });
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace zemdesk::ui
