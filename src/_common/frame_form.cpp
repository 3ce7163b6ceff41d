#include "_common/frame_form.h"

#include "_common/gis/map_info.h"
#include "platform/db/db.h"

namespace zemdesk {

TFrameForm::TFrameForm(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

TFrameForm::~TFrameForm() = default;

}  // namespace zemdesk
