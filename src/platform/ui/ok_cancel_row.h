// The row of a picker's or editor's closing buttons.
#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;

namespace zemdesk::ui {

// At the foot of `layout`: "bbOk" with the text given (the default button) and "bbCancel"
// "Отмена", which rejects the form. The caller connects OK to its own work.
QPushButton* AddOkCancelRow(QDialog& form, QBoxLayout& layout, const QString& okText);

}  // namespace zemdesk::ui
