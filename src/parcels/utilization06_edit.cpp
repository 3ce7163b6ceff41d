/*
 * Edits one Utilizations row that describes a parcel's use by a code from one of two books, by
 * free text, or by both, with a supporting document. FormShow loads the controls, and every later
 * change ends in RefreshDocument, which redraws the document block and enables OK once some use is
 * given. Picking a code from one book clears the other. bbOkClick passes both the insert and the
 * update statement to SaveRow with one shared set of values.
 */
#include "parcels/utilization06_edit.h"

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

TfmUtilization_06::TfmUtilization_06(QWidget* owner, TConnectionPtr con, TConnectionPtr conSpr, std::string id,
                                     int32_t winScale)
    : TfmAttributeEditor(owner, std::move(con), std::move(conSpr), std::move(id), winScale, "Utilizations") {
  setObjectName("fmUtilization_06");
  setWindowTitle("Вид использования");
  auto* grid = new QGridLayout(this);
  utilization_ = new TCodeField(this, grid, 0,
                                {"Вид использования", "dUtilizations_01", kUtilizations01Sql,
                                 "Content", {500}, true},
                                "Utilization", "Выбрать вид использования", "Очистить вид использования", false);
  landUse_ = new TCodeField(this, grid, 1,
                            {"Вид использования (N540 от 01.09.2014 )", "dAllowedUse_02",
                             "Select ID, Nn, Content From dAllowedUse_02", "ID", {35, 500}, false},
                            "LandUse", "Выбрать вид использования", "Очистить вид использования", false);
  grid->addWidget(new QLabel("Вид использования участка по документу", this), 2, 0, 1, 2);
  auto* sbCopy = new QPushButton("Скопировать вид использования", this);
  sbCopy->setObjectName("sbCopy");
  grid->addWidget(sbCopy, 2, 2, 1, 2);
  mmByDoc = new QPlainTextEdit(this);
  mmByDoc->setObjectName("mmByDoc");
  grid->addWidget(mmByDoc, 3, 0, 1, 4);
  document_ = new TDocumentBlock("Документ, удостоверяющий сведения об использовании ЗУ:", this);
  // The constructor's own con and conSpr were moved into the base class, so the members have to be
  // named through this.
  document_->SetConnections(this->con, this->conSpr);
  grid->addWidget(document_, 4, 0, 1, 4);
  AddButtons(grid, 5, 4);

  utilization_->OnPick = [this] { RunHandled([this] { sbUtilizationClick(); }); };
  landUse_->OnPick = [this] { RunHandled([this] { sbLandUseClick(); }); };
  for (TCodeField* field : {utilization_, landUse_}) {
    // Clearing a field leaves the other code alone, unlike picking. The field pointer is captured
    // by value because the loop variable does not outlive the constructor.
    field->OnClear = [this, field] {
      RunHandled([this, field] {
        field->Clear();
        RefreshDocument();
      });
    };
  }
  OnClick(sbCopy, [this] { sbCopyClick(); });
  OnClick(document_->sbDocumentSpr, [this] { sbDocumentClick(); });
  // This also covers text set by code, so sbCopyClick needs no refresh of its own.
  connect(mmByDoc, &QPlainTextEdit::textChanged, this, [this] { RunHandled([this] { RefreshDocument(); }); });
}

void TfmUtilization_06::FormShow() {
  db::TQuery q(con);
  OpenRow(q, "Select ID, Utilization, LandUse, ByDoc, AdditionalName, Document_ID From Utilizations Where ID = :ID");
  // Filling mmByDoc emits textChanged; with the flag off RefreshDocument ignores it, and the
  // single refresh at the end sees the complete record.
  IsBeginEdit = false;
  utilization_->Load(con, q.FieldByName("Utilization").AsString());
  landUse_->Load(con, q.FieldByName("LandUse").AsString());
  mmByDoc->setPlainText(QString::fromStdString(q.FieldByName("ByDoc").AsString()));
  // Copied out while the query is still open, because the block is loaded after Close.
  const std::string documentId = q.FieldByName("Document_ID").AsString();
  IsBeginEdit = true;
  q.Close();
  document_->Load(documentId);
  RefreshDocument();
}

void TfmUtilization_06::RefreshDocument() {
  if (!IsBeginEdit) return;
  // Reloads the block under the ID it already holds, so the display follows the stored document
  // after a pick. This happens on each change of the text as well.
  document_->Load(document_->DocumentId());
  // One of the three is enough: with both codes cleared, a single character in mmByDoc keeps OK
  // enabled. The document is not required.
  const bool given = utilization_->Named() || landUse_->Named() || !mmByDoc->toPlainText().isEmpty();
  // Both labels get the same state, since either code, or the text alone, satisfies the
  // requirement for both.
  SetLabelColor(utilization_->label, given);
  SetLabelColor(landUse_->label, given);
  bbOk->setEnabled(given);
}

// The two codes exclude each other: a new choice of one empties the other.
void TfmUtilization_06::sbUtilizationClick() {
  // Leaving early when nothing was picked matters: otherwise backing out of the choice would still
  // empty the other code.
  if (!utilization_->Pick(this, con, WinScale)) return;
  landUse_->Clear();
  RefreshDocument();
}

void TfmUtilization_06::sbLandUseClick() {
  if (!landUse_->Pick(this, con, WinScale)) return;
  utilization_->Clear();
  RefreshDocument();
}

void TfmUtilization_06::sbCopyClick() {
  // The copy replaces the whole text. If a loaded row has both codes named, the second line wins
  // and the text ends up as the LandUse name; with neither named the text is left as it was.
  if (utilization_->Named()) mmByDoc->setPlainText(utilization_->edName->text());
  if (landUse_->Named()) mmByDoc->setPlainText(landUse_->edName->text());
}

void TfmUtilization_06::sbDocumentClick() {
  // The result of Pick is not examined; the refresh runs either way and shows whichever document
  // the block now holds.
  document_->Pick(this, WinScale);
  RefreshDocument();
}

void TfmUtilization_06::bbOkClick() {
  // The names in the value list must match the parameters of both statements. AdditionalName has
  // no control on this form, so its value is fixed here and not taken from the loaded row.
  SaveRow("Insert Into Utilizations(Utilization, LandUse, ByDoc, AdditionalName, Document_ID) "
          "Values(:Utilization, :LandUse, :ByDoc, :AdditionalName, :Document_ID)",
          "Update Utilizations Set Utilization=:Utilization, LandUse=:LandUse, ByDoc=:ByDoc, "
          "AdditionalName=:AdditionalName, Document_ID=:Document_ID Where ID = :ID",
          {{"Utilization", db::TValue(utilization_->Code())},
           {"LandUse", db::TValue(landUse_->Code())},
           {"ByDoc", db::TValue(mmByDoc->toPlainText().toStdString())},
           {"AdditionalName", db::TValue(std::string())},
           {"Document_ID", IdValue(document_->DocumentId())}});
}

bool EditUtilization_06(QWidget* owner, const TConnectionPtr& con, const TConnectionPtr& conSpr, std::string& id,
                        int32_t winScale) {
  // The id is passed twice: first as the variable that gets the saved row's key, then as the key
  // the form opens with.
  return RunEditor<TfmUtilization_06>(owner, winScale, id, con, conSpr, id, winScale);
}

}  // namespace zemdesk::parcels
