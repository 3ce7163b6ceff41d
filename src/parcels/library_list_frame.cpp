#include "parcels/library_list_frame.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

#include "platform/db/db.h"
#include "platform/ui/message_box.h"
#include "reference/window_errors.h"

namespace zemdesk::parcels {

QHBoxLayout* LibraryTools(QDialog* form, std::function<void(int)> toolClick) {
  auto* tools = new QHBoxLayout;
  int tag = 0;
  for (const char* caption : {"Добавить", "Изменить", "Удалить"}) {
    auto* button = new QToolButton(form);
    button->setText(caption);
    button->setObjectName(QString("tb%1").arg(tag));
    QObject::connect(button, &QToolButton::clicked, form,
                     [toolClick, tag] { reference::RunHandled([&] { toolClick(tag); }); });
    tools->addWidget(button);
    ++tag;
  }
  tools->addStretch();
  return tools;
}

void AddLibrarySelect(QDialog* form, QHBoxLayout* bottom, std::function<void()> select) {
  auto* bbSelect = new QPushButton("&Выбрать", form);
  bbSelect->setObjectName("bbSelect");
  bbSelect->setDefault(true);
  auto* bbCancel = new QPushButton("Отмена", form);
  bbCancel->setObjectName("bbCancel");
  bottom->addWidget(bbSelect);
  bottom->addWidget(bbCancel);
  QObject::connect(bbCancel, &QPushButton::clicked, form, &QDialog::reject);
  QObject::connect(bbSelect, &QPushButton::clicked, form, [form, select] {
    reference::RunHandled(select);
    form->accept();
  });
}

bool DeleteLibraryRow(const std::shared_ptr<db::TConnection>& con, const char* table, const db::TValue& id) {
  if (ui::MessageBox({0, "Вы действительно хотите удалить выбранную строку?", "Предупреждение",
                      ui::TMsgButtons::mbYesNo}) != ui::TModalResult::mrYes)
    return false;
  db::TQuery del(con);
  del.SetSQL(std::string("Delete From ") + table + " Where ID = :ID");
  del.SetParam("ID", id);
  del.ExecSQL();
  return true;
}

}  // namespace zemdesk::parcels
