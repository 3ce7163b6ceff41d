#include "reference/shown_form.h"

#include "reference/reported_step.h"

namespace zemdesk {

void TShownForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  RunReported([this] { FormShow(); });
}

}  // namespace zemdesk
