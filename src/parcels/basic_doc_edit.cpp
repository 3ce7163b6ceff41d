/*
 * Edits one Basic_Documents row in a modal dialog. FormShow reads the row into the controls, and
 * bbOkClick writes them back with PrepareSave and Store of the base form. The cited document is
 * kept apart in documentId_; the document fields only display it. After documentId_ is loaded or
 * picked, RefreshDocument redraws those fields and decides whether OK is available.
 */
#include "parcels/basic_doc_edit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "_common/column_binder.h"
#include "_common/window_errors.h"
#include "parcels/confirm_button.h"
#include "parcels/document_captions.h"
#include "parcels/document_block.h"
#include "parcels/document_edit.h"
#include "parcels/editor_runner.h"
#include "parcels/label_colour.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/modal.h"

namespace zemdesk::parcels {

TfmBasicDocEdit::TfmBasicDocEdit(QWidget* owner, std::shared_ptr<db::TConnection> con,
                                 std::shared_ptr<db::TConnection> conSpr, std::string id, int32_t winScale)
    : TRecordForm(owner, std::move(con), std::move(conSpr), std::move(id), winScale) {
  setObjectName("fmBasicDocEdit");
  setWindowTitle(kBasicDocWindowCaption);
  auto* grid = new QGridLayout(this);
  int row = 0;
  cbInputData = new QCheckBox("Включать документ в список исходных документов", this);
  cbInputData->setObjectName("cbInputData");
  grid->addWidget(cbInputData, row++, 0, 1, 3);
  cbAppendix = new QCheckBox("Включать документ в Приложение", this);
  cbAppendix->setObjectName("cbAppendix");
  grid->addWidget(cbAppendix, row++, 0, 1, 3);
  lbDocument = new QLabel(kBasicDocumentCaption, this);
  lbDocument->setObjectName("lbDocument");
  auto* sbDocument = new QPushButton("Выбрать документ - основание", this);
  sbDocument->setObjectName("sbDocument");
  grid->addWidget(lbDocument, row, 0);
  grid->addWidget(sbDocument, row++, 1, 1, 2);
  // Both this helper and `date` below advance the captured `row`, so the order of the calls is the
  // order of the lines on the form.
  auto line = [&](const char* name, const char* caption) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(edit, row++, 1, 1, 2);
    return edit;
  };
  document_ = std::make_unique<TDocumentFields>(this, *grid, row, "", true);
  grid->addWidget(new QLabel("Информация о картографическом произведении:", this), row++, 0, 1, 3);
  edScale = line("edScale", kMapScaleCaption);
  edScale->setMaxLength(255);
  auto date = [&](const char* name, const char* caption) {
    auto* edit = new ui::TDateEdit(this);
    edit->setObjectName(name);
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(edit, row++, 1);
    return edit;
  };
  dtCreate = date("dtCreate", kMapCreatedCaption);
  dtUpdate = date("dtUpdate", kMapUpdatedCaption);
  // The returned button is kept because RefreshDocument switches it on and off. The pair takes
  // columns 1 and 2 of this row.
  bbOk = AddOkCancel(this, grid, row, 1, [this] { bbOkClick(); });

  // Connected without ConnectConfirming: choosing a document, or failing to, must leave the dialog
  // open.
  connect(sbDocument, &QPushButton::clicked, this, [this] { RunHandled([this] { sbDocumentClick(); }); });
}

void TfmBasicDocEdit::FormShow() {
  db::TQuery q(con);
  OpenRecord(q, "Select ID, IsAppendix, IsInputData, Document_ID, Scale, Date_Create, Date_Update, Nn From "
                 "Basic_Documents Where ID = :ID");
  // While this is false RefreshDocument returns at once, so nothing can redraw the document from a
  // half-loaded row. documentId_ is set before the flag goes back to true, and the explicit
  // refresh at the end then shows the loaded state.
  IsBeginEdit = false;
  // The test of IsInsert comes first, so the flags are not read when there is no row and a new
  // entry starts with both boxes cleared.
  cbAppendix->setChecked(!IsInsert && q.FieldByName("IsAppendix").AsBoolean());
  cbInputData->setChecked(!IsInsert && q.FieldByName("IsInputData").AsBoolean());
  edScale->setText(QString::fromStdString(q.FieldByName("Scale").AsString()));
  LoadStoredDate(*dtCreate, q.FieldByName("Date_Create"));
  LoadStoredDate(*dtUpdate, q.FieldByName("Date_Update"));
  documentId_ = q.FieldByName("Document_ID").AsString();
  IsBeginEdit = true;
  RefreshDocument();
}

void TfmBasicDocEdit::RefreshDocument() {
  if (!IsBeginEdit) return;
  document_->Show(con, conSpr, documentId_);
  const bool given = !documentId_.empty();
  SetLabelColor(lbDocument, given);
  // An entry must cite a document: with an empty documentId_ OK stays disabled, so bbOkClick is
  // not reached from the button without one.
  bbOk->setEnabled(given);
}

void TfmBasicDocEdit::sbDocumentClick() {
  // The document editor works on a copy. documentId_ takes the result only when it returns true,
  // so a cancelled choice keeps the old citation.
  std::string id = documentId_;
  if (EditDocument(1, this, con, conSpr, id, "0700", "", WinScale)) documentId_ = id;
  // Runs in either case, so the fields are drawn anew even when the ID stayed the same.
  RefreshDocument();
}

void TfmBasicDocEdit::bbOkClick() {
  db::TQuery q(con);
  // Each column listed here gets its value from a SetParam of the same name below; a column added
  // to one place needs the other too.
  PrepareSave(q, "Basic_Documents",
              {"IsAppendix", "IsInputData", "Document_ID", "Scale", "Date_Create", "Date_Update"});
  q.SetParam("IsAppendix", cbAppendix->isChecked());
  q.SetParam("IsInputData", cbInputData->isChecked());
  q.SetParam("Document_ID", IdValue(documentId_));
  q.SetParam("Scale", db::TValue(edScale->text().toStdString()));
  q.SetParam("Date_Create", dtCreate->StoredValue());
  q.SetParam("Date_Update", dtUpdate->StoredValue());
  Store(q);
}

bool EditBasicDocument(QWidget* owner, const std::shared_ptr<db::TConnection>& con,
                       const std::shared_ptr<db::TConnection>& conSpr, std::string& id, int32_t winScale) {
  // The first `id` is the caller's string that receives the result; the arguments from `con` on go
  // to the form's constructor, which takes its own copy of the ID.
  return RunEditor<TfmBasicDocEdit>(owner, winScale, id, con, conSpr, id, winScale);
}

}  // namespace zemdesk::parcels
