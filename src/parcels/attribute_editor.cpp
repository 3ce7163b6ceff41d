/*
 * Carries the shared half of the dialogs that edit one attribute row. A derived form lays out its
 * own fields, calls OpenRow to read the row and SaveRow to store it. OpenRow decides between
 * insert and update by setting IsInsert, so it has to run before SaveRow. OK and delete both close
 * the dialog, and ID_ then carries the outcome.
 */
#include "parcels/attribute_editor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "_common/window_errors.h"
#include "parcels/confirm_button.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"

namespace zemdesk::parcels {

TfmAttributeEditor::TfmAttributeEditor(QWidget* owner, TConnectionPtr con, TConnectionPtr conSpr, std::string id,
                                       int32_t winScale, const char* table)
    : TShownForm(owner), ID_(std::move(id)), table_(table) {
  this->con = std::move(con);
  this->conSpr = std::move(conSpr);
  WinScale = winScale;
  bbDel = new QPushButton("&Удалить", this);
  bbDel->setObjectName("bbDel");
  bbOk = new QPushButton("&OK", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbCancel = new QPushButton("Отмена", this);
  bbCancel->setObjectName("bbCancel");
  ConnectConfirming(this, bbOk, [this] { bbOkClick(); });
  ConnectConfirming(this, bbDel, [this] { bbDelClick(); });
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmAttributeEditor::AddButtons(QGridLayout* grid, int row, int columns) {
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(bbDel);
  buttons->addStretch();
  buttons->addWidget(bbOk);
  buttons->addWidget(bbCancel);
  grid->addLayout(buttons, row, 0, 1, columns);
}

void TfmAttributeEditor::OnClick(QAbstractButton* button, std::function<void()> handler) {
  connect(button, &QAbstractButton::clicked, this, [handler = std::move(handler)] { RunHandled(handler); });
}

void TfmAttributeEditor::OpenRow(db::TQuery& q, const char* sql) {
  q.SetSQL(sql);
  q.SetParam("ID", IdValue(ID_));
  q.Open();
  // An ID whose row no longer exists counts as new: OK then inserts a row and ID_ changes to that
  // row's ID.
  IsInsert = q.IsEmpty();
}

void TfmAttributeEditor::SaveRow(const char* insertSql, const char* updateSql, const TParams& values) {
  db::TQuery q(con);
  q.SetSQL(IsInsert ? insertSql : updateSql);
  for (const auto& [name, value] : values) q.SetParam(name, value);
  // Bound for the update only; an insert statement has no :ID to receive it.
  if (!IsInsert) q.SetParam("ID", IdValue(ID_));
  q.ExecSQL();
  // The row this statement inserted, not the newest by Insert_Date: that clock counts whole
  // seconds, so two inserts in one second were told apart wrongly.
  if (IsInsert) ID_ = std::to_string(con->LastInsertID());
}

void TfmAttributeEditor::bbDelClick() {
  db::TQuery q(con);
  // A table name cannot be a parameter, so it is joined into the text; it comes from the derived
  // form's constructor.
  q.SetSQL("Delete From " + table_ + " Where ID=:ID");
  q.SetParam("ID", IdValue(ID_));
  q.ExecSQL();
  // If the delete throws, this is not reached and ID_ still names the row.
  ID_.clear();
}

}  // namespace zemdesk::parcels
