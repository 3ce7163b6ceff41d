/*
 * Makes the usual pair of closing buttons for an editor. Cancel goes straight to reject and never
 * runs `ok`, while OK goes through ConnectConfirming; the caller gets OK back so that it can
 * enable or disable it.
 */
#include "parcels/confirm_button.h"

#include <QGridLayout>
#include <QPushButton>

namespace zemdesk::parcels {

QPushButton* AddOkCancel(QDialog* dialog, QGridLayout* grid, int row, int column, std::function<void()> ok) {
  auto* bbOk = new QPushButton("&OK", dialog);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  auto* bbCancel = new QPushButton("Отмена", dialog);
  bbCancel->setObjectName("bbCancel");
  grid->addWidget(bbOk, row, column);
  grid->addWidget(bbCancel, row, column + 1);
  QObject::connect(bbCancel, &QPushButton::clicked, dialog, &QDialog::reject);
  ConnectConfirming(dialog, bbOk, std::move(ok));
  return bbOk;
}

}  // namespace zemdesk::parcels
