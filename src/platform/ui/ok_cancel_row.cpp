#include "platform/ui/ok_cancel_row.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace zemdesk::ui {

QPushButton* AddOkCancelRow(QDialog& form, QBoxLayout& layout, const QString& okText) {
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  auto* bbOk = new QPushButton(okText, &form);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  auto* bbCancel = new QPushButton("Отмена", &form);
  bbCancel->setObjectName("bbCancel");
  buttons->addWidget(bbOk);
  buttons->addWidget(bbCancel);
  layout.addLayout(buttons);
  QObject::connect(bbCancel, &QPushButton::clicked, &form, &QDialog::reject);
  return bbOk;
}

}  // namespace zemdesk::ui
