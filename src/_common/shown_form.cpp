#include "_common/shown_form.h"

#include <stdexcept>
#include <utility>

#include "_common/export_guard.h"
#include "_common/window_errors.h"
#include "platform/ui/modal.h"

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
      // The reason is told now, once: the OK button, which would only refuse with the same
      // words, is greyed.
      if (QPushButton* ok = ui::OkButtonOf(*this)) ok->setEnabled(false);
      throw;
    }
  });
}

void TShownForm::RequireShown() const {
  if (!error_.empty()) throw std::runtime_error(error_);
}

}  // namespace zemdesk
