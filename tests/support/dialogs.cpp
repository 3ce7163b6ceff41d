/*
 * Lets tests with modal dialogs run unattended. Answers go into a queue kept by the library, not
 * by TDialogAnswers, so it is cleared at both ends of the object's life. Message boxes left
 * visible are caught by a polling timer instead.
 */
#include "support/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <vector>

#include "platform/ui/application.h"

namespace zdtest {

TDialogAnswers::TDialogAnswers() {
  zemdesk::ui::EnsureApplication();
  zemdesk::ui::ClearDialogAnswers();
}

TDialogAnswers::~TDialogAnswers() { zemdesk::ui::ClearDialogAnswers(); }

void TDialogAnswers::Next(std::initializer_list<std::pair<std::string, std::string>> values, bool ok) {
  // The dialog opens after this call returns, when the list's elements are gone, so the lambda
  // owns a copy.
  std::vector<std::pair<std::string, std::string>> copy(values);
  zemdesk::ui::AnswerNextDialog([copy, ok](QDialog& dialog) {
    for (const auto& [name, value] : copy) zemdesk::ui::SetControlValue(dialog, name, value);
    // Pressed last, once the values are set in the order given.
    zemdesk::ui::PressButton(dialog, ok);
  });
}

void TDialogAnswers::Next(zemdesk::ui::TDialogAnswer answer) { zemdesk::ui::AnswerNextDialog(std::move(answer)); }

TForeignBoxGuard::TForeignBoxGuard() : timer_(std::make_unique<QTimer>()) {
  zemdesk::ui::EnsureApplication();
  // The timer runs only inside an event loop, as the box's own is, so whenever such a box is
  // open the next tick finds it.
  QObject::connect(timer_.get(), &QTimer::timeout, [] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(window);
      if (!box || !box->isVisible()) continue;
      ADD_FAILURE() << "a box no answer reaches: " << box->text().toStdString();
      // Ends the box's own event loop so that the test goes on, already marked as failed.
      box->reject();
    }
  });
  timer_->start(20);
}

// Defined here because unique_ptr needs the complete QTimer, which the header only declares.
TForeignBoxGuard::~TForeignBoxGuard() = default;

std::string NoFileText(const std::string& fileName) {
  return fileName + "\nФайл не найден.\nПроверьте правильность указанного имени файла.";
}

std::string PicturePath(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(ZEMDESK_BINARY_DIR) / "pictures";
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

}  // namespace zdtest
