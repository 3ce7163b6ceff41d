/*
 * Builds and runs the modal editor for one row of Encumbrances. The constructor lays out the
 * fields and wires their signals, FormShow fills them from the row, and bbOkClick hands their
 * contents to SaveRow. Between those points RefreshDocument is the common step after a change of
 * kind, content or document: it reloads the document block and decides whether OK is enabled.
 * IsBeginEdit is the shared switch that keeps the handlers quiet while FormShow is filling the
 * fields. EditEncumbrance wraps the whole cycle through RunEditor.
 */
#include "parcels/encumbrance_edit.h"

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
#include "parcels/zu_info_captions.h"
#include "platform/db/db.h"

namespace zemdesk::parcels {

TfmEncumbrance::TfmEncumbrance(QWidget* owner, TConnectionPtr con, TConnectionPtr conSpr, std::string id,
                               int32_t winScale)
    : TfmAttributeEditor(owner, std::move(con), std::move(conSpr), std::move(id), winScale, "Encumbrances") {
  setObjectName("fmEncumbrance");
  setWindowTitle("Вид обременения");
  auto* grid = new QGridLayout(this);
  kind_ = new TCodeField(this, grid, 0,
                         {"Вид обременения", "dEncumbrances_03", "Select ID, Content From dEncumbrances_03", "Content",
                          {500}, true},
                         "Encumbrance", "Выбрать вид обременения", "Очистить вид обременения", true);
  grid->addWidget(new QLabel("Содержание обременения/Сведения об ОН, расположенном на ЗУ", this), 1, 0, 1, 3);
  auto* sbCopy = new QPushButton("Скопировать вид использования", this);
  sbCopy->setObjectName("sbCopy");
  grid->addWidget(sbCopy, 1, 3);
  mmContent = new QPlainTextEdit(this);
  mmContent->setObjectName("mmContent");
  grid->addWidget(mmContent, 2, 0, 1, 4);
  // Adds a caption in columns 0-1 and its edit in columns 2-3 of the given row; input is capped at
  // 40 characters.
  auto line = [&](const char* name, const char* caption, int row) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setMaxLength(40);
    grid->addWidget(new QLabel(caption, this), row, 0, 1, 2);
    grid->addWidget(edit, row, 2, 1, 2);
    return edit;
  };
  edCadastralNumber = line("edCadastralNumber", kServitudeCaption, 3);
  edRegNumbBorder = line("edRegNumbBorder", kEncumbranceRegNumberCaption, 4);
  document_ = new TDocumentBlock("Документ, на основании которых возникает обременение", this);
  // The members are named through this-> because the parameters of the same name hide them and
  // were already moved from in the base initialiser.
  document_->SetConnections(this->con, this->conSpr);
  grid->addWidget(document_, 5, 0, 1, 4);
  AddButtons(grid, 6, 4);

  kind_->OnPick = [this] { RunHandled([this] { sbEncumbranceClick(); }); };
  kind_->OnClear = [this] { RunHandled([this] { sbEncumbranceClearClick(); }); };
  OnClick(sbCopy, [this] { sbCopyClick(); });
  OnClick(document_->sbDocumentSpr, [this] { sbDocumentClick(); });
  // At most one of the two numbers holds a value: typing one empties the other.
  connect(edCadastralNumber, &QLineEdit::textEdited, this, [this] {
    // textEdited fires on typing but not on setText or clear, so emptying the other field does not
    // bounce back and wipe the one being typed in.
    if (IsBeginEdit) edRegNumbBorder->clear();
  });
  connect(edRegNumbBorder, &QLineEdit::textEdited, this, [this] {
    if (IsBeginEdit) edCadastralNumber->clear();
  });
  // textChanged, unlike textEdited, also fires when code sets the text, so both FormShow and
  // sbCopyClick reach RefreshDocument this way.
  connect(mmContent, &QPlainTextEdit::textChanged, this, [this] { RunHandled([this] { RefreshDocument(); }); });
}

void TfmEncumbrance::FormShow() {
  db::TQuery q(con);
  OpenRow(q,
          "Select ID, Encumbrance, Content, CadastralNumber_Restriction, RegNumbBorder, Document_ID From Encumbrances "
          "Where ID = :ID");
  // Setting the content below fires textChanged; with the flag down RefreshDocument returns at
  // once instead of running against a half-filled form.
  IsBeginEdit = false;
  kind_->Load(con, q.FieldByName("Encumbrance").AsString());
  mmContent->setPlainText(QString::fromStdString(q.FieldByName("Content").AsString()));
  edCadastralNumber->setText(QString::fromStdString(q.FieldByName("CadastralNumber_Restriction").AsString()));
  edRegNumbBorder->setText(QString::fromStdString(q.FieldByName("RegNumbBorder").AsString()));
  // Read before the query is closed; the block is loaded from this copy afterwards.
  const std::string documentId = q.FieldByName("Document_ID").AsString();
  // Must be raised before the RefreshDocument call below, which would otherwise do nothing and
  // leave the label colour and OK button unset.
  IsBeginEdit = true;
  q.Close();
  document_->Load(documentId);
  RefreshDocument();
}

// Reloads the block from the ID it already holds, then sets the label colour and OK from one test,
// kind_->Named(): without a named kind the row cannot be confirmed. The other fields do not affect
// OK.
void TfmEncumbrance::RefreshDocument() {
  if (!IsBeginEdit) return;
  document_->Load(document_->DocumentId());
  SetLabelColor(kind_->label, kind_->Named());
  bbOk->setEnabled(kind_->Named());
}

void TfmEncumbrance::sbEncumbranceClick() {
  if (kind_->Pick(this, con, WinScale)) RefreshDocument();
}

void TfmEncumbrance::sbEncumbranceClearClick() {
  kind_->Clear();
  RefreshDocument();
}

// Replaces the whole content with the name of the chosen kind; text typed before is not kept.
void TfmEncumbrance::sbCopyClick() { mmContent->setPlainText(kind_->edName->text()); }

void TfmEncumbrance::sbDocumentClick() {
  document_->Pick(this, WinScale);
  RefreshDocument();
}

// Passes SaveRow both statements with one shared list of values, so a new column has to be added
// to the insert, the update and the list. :ID occurs in the update alone and is not in the list.
void TfmEncumbrance::bbOkClick() {
  SaveRow("Insert Into Encumbrances(Encumbrance, Content, CadastralNumber_Restriction, RegNumbBorder, Document_ID) "
          "Values(:Encumbrance, :Content, :CadastralNumber_Restriction, :RegNumbBorder, :Document_ID)",
          "Update Encumbrances Set Encumbrance=:Encumbrance, Content=:Content, "
          "CadastralNumber_Restriction=:CadastralNumber_Restriction, RegNumbBorder=:RegNumbBorder, "
          "Document_ID=:Document_ID Where ID = :ID",
          {{"Encumbrance", db::TValue(kind_->Code())},
           {"Content", db::TValue(mmContent->toPlainText().toStdString())},
           {"CadastralNumber_Restriction", db::TValue(edCadastralNumber->text().toStdString())},
           {"RegNumbBorder", db::TValue(edRegNumbBorder->text().toStdString())},
           {"Document_ID", IdValue(document_->DocumentId())}});
}

bool EditEncumbrance(QWidget* owner, const TConnectionPtr& con, const TConnectionPtr& conSpr, std::string& id,
                     int32_t winScale) {
  // id goes in twice: first as the reference RunEditor writes after OK, then as the constructor's
  // by-value argument. On any other outcome the caller's id stays as it was.
  return RunEditor<TfmEncumbrance>(owner, winScale, id, con, conSpr, id, winScale);
}

}  // namespace zemdesk::parcels
