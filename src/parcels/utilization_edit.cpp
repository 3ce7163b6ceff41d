/*
 * Edits one Utilizations row in a dialog with two panels, of which the chosen kind shows one.
 * FormShow fills both panels from the row while IsBeginEdit is false, then raises the flag and
 * calls cbKindChange, which switches the panels and ends in Check. Later changes of the kind or
 * the texts go through the same two methods, and Check decides whether OK is enabled. On OK,
 * bbOkClick hands the values to SaveRow.
 */
#include "parcels/utilization_edit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "_common/window_errors.h"
#include "parcels/code_field.h"
#include "parcels/document_block.h"
#include "parcels/editor_runner.h"
#include "parcels/label_colour.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"

namespace zemdesk::parcels {

// The signals are connected after the controls are filled, so the first item that addItems selects
// calls no handler. The order of the two items matters: their index is what bbOkClick stores as
// Kind.
TfmUtilization::TfmUtilization(QWidget* owner, TConnectionPtr con, TConnectionPtr conSpr, std::string id,
                               int32_t winScale)
    : TfmAttributeEditor(owner, std::move(con), std::move(conSpr), std::move(id), winScale, "Utilizations") {
  setObjectName("fmUtilization");
  setWindowTitle("Вид использования");
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("Тип ВРИ ЗУ", this), 0, 0);
  cbKind = new QComboBox(this);
  cbKind->setObjectName("cbKind");
  cbKind->addItems({"в соответствии со сведениями ЕГРН",
                    "на основании иных документов, установленных законодательством РФ"});
  grid->addWidget(cbKind, 0, 1);

  pnRegister = new QWidget(this);
  pnRegister->setObjectName("pnRegister");
  auto* first = new QGridLayout(pnRegister);
  lbRegisterText = new QLabel("Вид разрешенного использования земельного участка", pnRegister);
  lbRegisterText->setObjectName("lbRegisterText");
  mmRegisterText = new QPlainTextEdit(pnRegister);
  mmRegisterText->setObjectName("mmRegisterText");
  first->addWidget(lbRegisterText, 0, 0);
  first->addWidget(mmRegisterText, 1, 0);
  grid->addWidget(pnRegister, 1, 0, 1, 2);

  pnDocument = new QWidget(this);
  pnDocument->setObjectName("pnDocument");
  auto* second = new QGridLayout(pnDocument);
  landUse_ = new TCodeField(pnDocument, second, 0,
                            {"Вид использования", "dAllowedUse_04", "Select ID, ID, Nn, Content From dAllowedUse_04",
                             "ID", {85, 40, 500}, false},
                            "LandUse", "Выбрать вид использования", "Очистить вид использования", false);
  second->addWidget(new QLabel("Разрешенное использование (текстовое описание)", pnDocument), 1, 0, 1, 2);
  auto* sbCopy = new QPushButton("Скопировать вид использования", pnDocument);
  sbCopy->setObjectName("sbCopy");
  second->addWidget(sbCopy, 1, 2, 1, 2);
  mmDocumentText = new QPlainTextEdit(pnDocument);
  mmDocumentText->setObjectName("mmDocumentText");
  second->addWidget(mmDocumentText, 2, 0, 1, 4);
  document_ = new TDocumentBlock("Документ, устанавливающий вид разрешенного использования", pnDocument);
  // Set here because FormShow and cbKindChange later load the block by id alone, without passing a
  // connection.
  document_->SetConnections(this->con, this->conSpr);
  second->addWidget(document_, 3, 0, 1, 4);
  grid->addWidget(pnDocument, 2, 0, 1, 2);
  AddButtons(grid, 3, 2);

  landUse_->OnPick = [this] { RunHandled([this] { sbLandUseClick(); }); };
  landUse_->OnClear = [this] { RunHandled([this] { sbLandUseClearClick(); }); };
  OnClick(sbCopy, [this] { sbCopyClick(); });
  OnClick(document_->sbDocumentSpr, [this] { sbDocumentClick(); });
  connect(cbKind, &QComboBox::currentIndexChanged, this, [this] {
    if (IsBeginEdit) RunHandled([this] { cbKindChange(); });
  });
  for (QPlainTextEdit* memo : {mmRegisterText, mmDocumentText})
    connect(memo, &QPlainTextEdit::textChanged, this, [this] { Check(); });
}

void TfmUtilization::FormShow() {
  db::TQuery q(con);
  OpenRow(q, "Select ID, Kind, ByDoc, LandUse, Document_ID From Utilizations Where ID = :ID");
  // setCurrentIndex and setPlainText fire the signals connected in the constructor; with the flag
  // down those handlers leave a half-loaded form alone.
  IsBeginEdit = false;
  const int64_t kind = q.FieldByName("Kind").IsNull() ? 0 : q.FieldByName("Kind").AsInteger();
  // Kind 1 selects the second item; 0, null and other values such as 2 fall back to the first.
  cbKind->setCurrentIndex(kind == 1 ? 1 : 0);
  const QString byDoc = QString::fromStdString(q.FieldByName("ByDoc").AsString());
  // Both kinds share the ByDoc column, so both memos start from the same text and are edited apart
  // from then on.
  mmRegisterText->setPlainText(byDoc);
  mmDocumentText->setPlainText(byDoc);
  landUse_->Load(con, q.FieldByName("LandUse").AsString());
  // Copied out because the query is closed before the document block is loaded.
  const std::string documentId = q.FieldByName("Document_ID").AsString();
  IsBeginEdit = true;
  q.Close();
  document_->Load(documentId);
  // Called directly, since the combo's own signal was held back above and is not sent at all when
  // the index stays the same.
  cbKindChange();
}

void TfmUtilization::cbKindChange() {
  const bool byRegister = cbKind->currentIndex() == 0;
  pnRegister->setVisible(byRegister);
  pnDocument->setVisible(!byRegister);
  // The document stays cited in either mode; only its texts are hidden in the first.
  if (byRegister) {
    document_->ClearTexts();
  } else {
    // Loading again by the id the block still holds brings back the texts that the first kind
    // cleared.
    document_->Load(document_->DocumentId());
  }
  Check();
}

void TfmUtilization::Check() {
  if (!IsBeginEdit) return;
  // Only the first kind demands a text. The text is not trimmed: with index 0 an empty memo
  // disables OK, while a single space enables it. Index 1 passes even with everything empty.
  const bool given = !(cbKind->currentIndex() == 0 && mmRegisterText->toPlainText().isEmpty());
  SetLabelColor(lbRegisterText, given);
  bbOk->setEnabled(given);
}

void TfmUtilization::sbLandUseClick() {
  if (landUse_->Pick(this, con, WinScale)) Check();
}

void TfmUtilization::sbLandUseClearClick() {
  landUse_->Clear();
  Check();
}

// Replaces the whole memo, so a text typed there is lost; when no use is named the memo stays as
// it was.
void TfmUtilization::sbCopyClick() {
  if (landUse_->Named()) mmDocumentText->setPlainText(landUse_->edName->text());
  Check();
}

void TfmUtilization::sbDocumentClick() {
  document_->Pick(this, WinScale);
  // Reloads the block's texts by its current id, whatever Pick returned.
  cbKindChange();
}

void TfmUtilization::bbOkClick() {
  const bool byRegister = cbKind->currentIndex() == 0;
  // The text of the hidden memo is dropped on saving. The land use code and the document id are
  // stored under both kinds, so switching to the first does not lose them.
  const QPlainTextEdit* text = byRegister ? mmRegisterText : mmDocumentText;
  SaveRow("Insert Into Utilizations(Kind, LandUse, ByDoc, Document_ID) Values(:Kind, :LandUse, :ByDoc, :Document_ID)",
          "Update Utilizations Set Kind=:Kind, LandUse=:LandUse, ByDoc=:ByDoc, Document_ID=:Document_ID Where ID = :ID",
          {{"Kind", db::TValue(int64_t{cbKind->currentIndex()})},
           {"LandUse", db::TValue(landUse_->Code())},
           {"ByDoc", db::TValue(text->toPlainText().toStdString())},
           {"Document_ID", IdValue(document_->DocumentId())}});
}

// The id goes both ways: the caller passes the linked row's id, empty when there is none, and
// after a true result takes the link from the same string.
bool EditUtilization(QWidget* owner, const TConnectionPtr& con, const TConnectionPtr& conSpr, std::string& id,
                     int32_t winScale) {
  return RunEditor<TfmUtilization>(owner, winScale, id, con, conSpr, id, winScale);
}

}  // namespace zemdesk::parcels
