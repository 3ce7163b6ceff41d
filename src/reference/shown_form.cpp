/*
 * Runs FormShow once, on the first show event; a failed run isn't repeated.
 */
#include "reference/shown_form.h"

#include "reference/window_errors.h"

namespace zemdesk {

void TShownForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  reference::RunHandled([this] { FormShow(); });
}

}  // namespace zemdesk
