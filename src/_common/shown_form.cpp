#include "_common/shown_form.h"

#include <stdexcept>
#include <utility>

#include "_common/export_guard.h"
#include "_common/window_errors.h"

namespace zemdesk {

void TShownForm::PrepareBeforeShow() {
  prepared_ = true;
  FormShow();
}

void TShownForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (std::exchange(prepared_, true)) return;
  RunHandled([this] {
    try {
      FormShow();
    } catch (...) {
      error_ = CurrentErrorText();
      throw;
    }
  });
}

void TShownForm::RequireShown() const {
  if (!error_.empty()) throw std::runtime_error(error_);
}

}  // namespace zemdesk
