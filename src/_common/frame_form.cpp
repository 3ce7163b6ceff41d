#include "_common/frame_form.h"

#include "_common/gis/map_info.h"
#include "_common/window_errors.h"
#include "platform/db/db.h"

namespace zemdesk {

TFrameForm::TFrameForm(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

TFrameForm::~TFrameForm() = default;

void TFrameForm::EndWithDocument(const std::function<bool()>& make) {
  bool made = false;
  RunHandled([&] { made = make(); });
  done(made ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace zemdesk
