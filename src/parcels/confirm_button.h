// A button that closes its dialog as confirmed also when its work fails: the window framework
// has shown the error's text by then, and the dialog ends with the button's result.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <functional>

class QGridLayout;
class QPushButton;

#include "_common/window_errors.h"

namespace zemdesk::parcels {

inline void ConnectConfirming(QDialog* dialog, QAbstractButton* button, std::function<void()> work) {
  QObject::connect(button, &QAbstractButton::clicked, dialog, [dialog, work = std::move(work)] {
    RunHandled(work);
    dialog->accept();
  });
}

// The editors' "&OK" (default, confirming through `ok`) and "Отмена" (rejecting), side by side in
// the row `row` of `grid` from `column` on; returns "&OK".
QPushButton* AddOkCancel(QDialog* dialog, QGridLayout* grid, int row, int column, std::function<void()> ok);

}  // namespace zemdesk::parcels
