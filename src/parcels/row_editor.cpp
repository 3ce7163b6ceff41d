/*
 * Provides the OK and Cancel frame for editors of one row, and a variant that holds its row open
 * in a query while bound controls edit it. OK goes through bbOkClick to Save, and the dialog is
 * accepted only if Save does not throw. In TRowEditor, OpenRow starts the edit, Save posts it, and
 * done discards whatever was not posted.
 */
#include "parcels/row_editor.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "_common/export_guard.h"
#include "_common/next_nn.h"
#include "_common/row_state.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"
#include "platform/ui/message_box.h"

namespace zemdesk::parcels {

TRecordEditor::TRecordEditor(QWidget* owner, TConnectionPtr con, std::string id, const char* name,
                             const char* caption)
    : TShownForm(owner), ID_(std::move(id)) {
  this->con = std::move(con);
  setObjectName(name);
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  body_ = new QWidget(this);
  layout->addWidget(body_, 1);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  bbOk = new QPushButton("&OK", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbCancel = new QPushButton("Отмена", this);
  bbCancel->setObjectName("bbCancel");
  buttons->addWidget(bbOk);
  buttons->addWidget(bbCancel);
  layout->addLayout(buttons);
  connect(bbOk, &QPushButton::clicked, this, [this] { bbOkClick(); });
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TRecordEditor::~TRecordEditor() = default;

void TRecordEditor::bbOkClick() {
  const bool wasEditing = IsBeginEdit;
  // The flag stays off while saving and after success; only a failure restores it, since the user
  // then goes on editing.
  IsBeginEdit = false;
  try {
    Save();
  } catch (...) {
    IsBeginEdit = wasEditing;
    // An exception from showing the message is swallowed, so the editor stays open in that case
    // too.
    try {
      ui::ShowError(CurrentErrorText());
    } catch (...) {
    }
    return;
  }
  accept();
}

// The links start without a dataset because row_ is created after them. The members are destroyed
// in reverse order, row_ first, which is why the destructor detaches the links.
TRowEditor::TRowEditor(QWidget* owner, TConnectionPtr con, std::string id, const char* name,
                       const char* caption, const char* table, const char* select)
    : TRecordEditor(owner, std::move(con), std::move(id), name, caption),
      links(*this, nullptr),
      table_(table),
      row_(std::make_unique<db::TQuery>(this->con)) {
  row_->SetSQL(select);
  row_->SetUpdateTable(table);
}

TRowEditor::~TRowEditor() {
  // The controls outlive the row: nothing they still signal may reach it.
  links.SetDataSet(nullptr);
}

void TRowEditor::OpenRow() {
  row_->SetParam("ID", IdValue(ID_));
  row_->Open();
  IsInsert = row_->IsEmpty();
  if (IsInsert) {
    row_->Append();
    // Set before the links load, so the controls already see the order number.
    row_->FieldByName("Nn").SetAsInteger(NextNn(con, table_));
  } else {
    row_->Edit();
  }
  links.SetDataSet(row_.get());
  links.Load();
}

void TRowEditor::Save() {
  // The hook runs while the row can still be changed; after Post its changes would miss the write.
  BeforePost();
  row_->Post();
  if (IsInsert) ID_ = std::to_string(row_->LastInsertID());
}

void TRowEditor::done(int result) {
  // QDialog's accept and reject both end in done, so this covers OK, Cancel and closing the
  // window. After a successful post there is nothing left to cancel.
  if (row_->Active() && Editing(*row_)) row_->Cancel();
  row_->Close();
  QDialog::done(result);
}

}  // namespace zemdesk::parcels
