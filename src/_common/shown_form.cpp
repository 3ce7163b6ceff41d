#include "_common/shown_form.h"

#include "_common/window_errors.h"

namespace zemdesk {

void TShownForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  RunHandled([this] { FormShow(); });
}

}  // namespace zemdesk
