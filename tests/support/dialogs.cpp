#include "support/dialogs.h"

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
  std::vector<std::pair<std::string, std::string>> copy(values);
  zemdesk::ui::AnswerNextDialog([copy, ok](QDialog& dialog) {
    for (const auto& [name, value] : copy) zemdesk::ui::SetControlValue(dialog, name, value);
    zemdesk::ui::PressButton(dialog, ok);
  });
}

void TDialogAnswers::Next(zemdesk::ui::TDialogAnswer answer) { zemdesk::ui::AnswerNextDialog(std::move(answer)); }

std::string PicturePath(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(ZEMDESK_BINARY_DIR) / "pictures";
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

}  // namespace zdtest
