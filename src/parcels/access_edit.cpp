/*
 * Runs the dialog that edits one row of the caller's dataset together with the documents linked to
 * it. EditAccess fills the form's public fields and hands it to RunDatasetEditor; FormShow puts
 * the dataset into edit or append state and LoadRow copies the row into the controls. Typed values
 * stay in the controls until StoreRow writes them back, just before a Post from OK or from the
 * first document action on an unsaved row. Document links go past the dataset, through separate
 * SQL statements keyed by AccID, so that number must exist before a link is added.
 */
#include "parcels/access_edit.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "_common/row_state.h"
#include "_common/window_errors.h"
#include "parcels/confirm_button.h"
#include "parcels/document_edit.h"
#include "parcels/editor_runner.h"
#include "parcels/zu_info_captions.h"
#include "platform/db/db.h"
#include "platform/text/unicode.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"

namespace zemdesk::parcels {

namespace {

std::string Trimmed(const QString& text) { return text.trimmed().toStdString(); }

}  // namespace

TfmAccessEdit::TfmAccessEdit(QWidget* owner, int32_t ws) : TShownForm(owner) {
  WinScale = ws;
  setObjectName("fmAccessEdit");
  setWindowTitle(kAccessWindowCaption);
  setWindowFlag(Qt::Tool);
  auto* grid = new QGridLayout(this);
  int row = 0;
  auto line = [&](const char* name, const char* caption, const char* hint) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setToolTip(hint);
    edit->installEventFilter(this);
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(edit, row++, 1, 1, 3);
    return edit;
  };
  edContour = line("edContour", "Номер контура участка",
                   "Номер контура многоконтурного участка к которому обеспечивается доступ. 0 - Для всех контуров.");
  edCadNumber = line("edCadNumber", kAccessCadNumberCaption,
                     "Кадастровый номер учтенного участка посредством которого обеспечивается доступ");
  edDesignation = line("edDesignation", kAccessDesignationCaption, "Иной номер участка посредством которого обеспечивается доступ");
  cbOther = new QComboBox(this);
  cbOther->setObjectName("cbOther");
  cbOther->setEditable(true);
  // The first item added to an empty combo box becomes its current text, so the field is not blank
  // until LoadRow overwrites it.
  cbOther->addItem("земли общего пользования");
  cbOther->installEventFilter(this);
  grid->addWidget(new QLabel(kAccessOtherCaption, this), row, 0);
  grid->addWidget(cbOther, row++, 1, 1, 3);
  grid->addWidget(new QLabel("Список документов", this), row, 0);
  int tag = 0;
  for (const char* name : {"sbDocAdd", "sbDocEdit", "sbDocDel"}) {
    static const char* const hints[] = {"Добавить документ", "Изменить документ", "Удалить документ"};
    auto* button = new QPushButton(hints[tag], this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // The tag is captured by value, so each button keeps its own number while the loop counts on:
    // sbDocAdd 0, sbDocEdit 1, sbDocDel 2.
    connect(button, &QPushButton::clicked, this, [this, tag] { RunHandled([this, tag] { DocClick(tag); }); });
    grid->addWidget(button, row, 1 + tag);
    ++tag;
  }
  ++row;
  qDocs = std::make_unique<db::TQuery>();
  qDocs->SetUpdateTable("Providing_Pass_Documents");
  grDocs = new ui::TDBGrid(*qDocs, this);
  grDocs->setObjectName("grDocs");
  grDocs->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->addWidget(grDocs, row++, 0, 1, 4);
  connect(grDocs, &QAbstractItemView::doubleClicked, this, [this] { RunHandled([this] { DocClick(1); }); });
  lbHint = new QLabel(this);
  lbHint->setObjectName("lbHint");
  grid->addWidget(lbHint, row, 0, 1, 2);
  bbOk = AddOkCancel(this, grid, row, 2, [this] { bbOkClick(); });
  // Connected last because FieldChanged touches bbOk and all three fields, which must exist by
  // then.
  for (QLineEdit* e : {edCadNumber, edDesignation})
    connect(e, &QLineEdit::textChanged, this, [this, e] { FieldChanged(e); });
  connect(cbOther, &QComboBox::editTextChanged, this, [this] { FieldChanged(cbOther); });
}

// Defined here, where db::TQuery is a complete type; the header only forward-declares it, and the
// unique_ptr needs the full type to delete it.
TfmAccessEdit::~TfmAccessEdit() = default;

// Shows the tooltip of the field under the mouse in lbHint. The cast holds because the filter is
// installed on widgets only; the event itself is passed on, not swallowed.
bool TfmAccessEdit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) lbHint->setText(static_cast<QWidget*>(watched)->toolTip());
  if (event->type() == QEvent::Leave) lbHint->clear();
  return QDialog::eventFilter(watched, event);
}

// Needs con, tab, EditKind and the parcel numbers set beforehand. A new row starts with the
// parcel's block and number and contour 1. Focus goes to whichever alternative field is filled, or
// to the cadastral number when none is.
void TfmAccessEdit::FormShow() {
  if (EditKind == TAccessKind::aUpdate) {
    tab->Edit();
  } else {
    tab->Append();
    tab->FieldByName("Квартал").SetAsString(ZUCad);
    tab->FieldByName("Номер_участка").SetAsString(ZUNo);
    tab->FieldByName("Номер_контура").SetAsInteger(1);
  }
  // Zero stands for a row that has no number yet; DocClick tests for it.
  AccID = tab->FieldByName("Nn").AsInteger();
  LoadRow();
  if (!cbOther->currentText().isEmpty())
    cbOther->setFocus();
  else if (!edDesignation->text().isEmpty())
    edDesignation->setFocus();
  else
    edCadNumber->setFocus();
  qDocs->SetConnection(con);
  OpenDocuments();
}

void TfmAccessEdit::LoadRow() {
  // Setting a field fires its change signal. Without this flag, loading a designation would make
  // FieldChanged wipe the cadastral number loaded just before it.
  loading_ = true;
  edContour->setText(QString::fromStdString(tab->FieldByName("Номер_контура").AsString()));
  edCadNumber->setText(QString::fromStdString(tab->FieldByName("Кадастровый_номер").AsString()));
  edDesignation->setText(QString::fromStdString(tab->FieldByName("Обозначение").AsString()));
  cbOther->setEditText(QString::fromStdString(tab->FieldByName("Иное").AsString()));
  loading_ = false;
  // A field whose text does not change sends no signal, so the OK button's state is worked out
  // once explicitly; null means nothing was typed and nothing is cleared.
  FieldChanged(nullptr);
}

// The dataset must already be in edit or append state. An empty contour is stored as null, which
// keeps it distinct from 0, the value the field's hint gives for all contours.
void TfmAccessEdit::StoreRow() {
  const QString contour = edContour->text().trimmed();
  if (contour.isEmpty())
    tab->FieldByName("Номер_контура").Clear();
  else
    tab->FieldByName("Номер_контура").SetAsInteger(contour.toLongLong());
  tab->FieldByName("Кадастровый_номер").SetAsString(Trimmed(edCadNumber->text()));
  tab->FieldByName("Обозначение").SetAsString(Trimmed(edDesignation->text()));
  tab->FieldByName("Иное").SetAsString(Trimmed(cbOther->currentText()));
}

// What is typed into one of the three fields empties the other two: at most one of them is filled.
void TfmAccessEdit::FieldChanged(QObject* typed) {
  if (typed && !loading_) {
    // Clearing the other fields re-enters FieldChanged through their signals; the flag stops those
    // nested calls from clearing the field being typed in.
    loading_ = true;
    if (typed != edCadNumber) edCadNumber->clear();
    if (typed != edDesignation) edDesignation->clear();
    if (typed != cbOther) cbOther->setEditText("");
    loading_ = false;
  }
  bbOk->setEnabled(!(edCadNumber->text() + edDesignation->text() + cbOther->currentText()).isEmpty());
}

void TfmAccessEdit::OpenDocuments() {
  // Column order matters: OpenDocuments shows columns 4 to 7 by position, and deletion takes
  // column 0, the link's own ID, as its key.
  qDocs->SetSQL("Select p.ID, Providing_Pass_ID, Document_ID, d.ID As DocID, NameDoc, Series, Number, DateDoc From "
                "Providing_Pass_Documents p Inner Join Documents d On p.Document_ID = d.ID Where Providing_Pass_ID = "
                ":Providing_Pass_ID");
  qDocs->SetParam("Providing_Pass_ID", db::TValue(AccID));
  qDocs->Open();
  std::vector<ui::TGridColumn> columns;
  for (const auto& [field, title] : {std::pair{4, "Наименование"}, {5, "Серия"}, {6, "Номер"}, {7, "Дата выдачи"}}) {
    ui::TGridColumn column;
    column.field = field;
    column.title = title;
    column.readOnly = true;
    column.fit = field == 4;
    columns.push_back(column);
  }
  grDocs->SetColumns(columns);
  grDocs->SetFitColumns(true);
  grDocs->Reload();
}

void TfmAccessEdit::DocClick(int tag) {
  if (AccID == 0) {
    // The documents hang on the row's number: a new row is saved first.
    StoreRow();
    tab->Post();
    // Post ends the editing state, so the row is reopened for the later StoreRow and Post of the
    // OK button.
    tab->Edit();
    AccID = tab->FieldByName("Nn").AsInteger();
  }
  if (tag != 0 && qDocs->IsEmpty()) return;
  if (tag == 0) {
    std::string id;
    // The id goes in empty and is tested afterwards: a link is inserted only when the editor was
    // accepted and left a document number in it.
    if (EditDocument(1, this, con, conSpr, id, "0700", "", WinScale) && !id.empty()) {
      db::TQuery insert(con);
      insert.SetSQL("Insert Into Providing_Pass_Documents (Providing_Pass_ID, Document_ID) Values (:Providing_Pass_ID, "
                    ":Document_ID)");
      insert.SetParam("Providing_Pass_ID", db::TValue(AccID));
      insert.SetParam("Document_ID", db::TValue(static_cast<int64_t>(std::stoll(id))));
      insert.ExecSQL();
    }
  } else if (tag == 1) {
    std::string id = qDocs->FieldByName("Document_ID").AsString();
    EditDocument(1, this, con, conSpr, id, "0700", "", WinScale);
  } else {
    if (ui::MessageBox({0, "Вы действительно хотите удалить выбранную строку?", "Предупреждение",
                        ui::TMsgButtons::mbYesNo}) != ui::TModalResult::mrYes)
      return;
    // The link only: the document may be cited elsewhere in the project.
    db::TQuery del(con);
    del.SetSQL("Delete From Providing_Pass_Documents Where ID = :ID");
    del.SetParam("ID", qDocs->Field(0).Value());
    del.ExecSQL();
  }
  OpenDocuments();
}

void TfmAccessEdit::bbOkClick() {
  StoreRow();
  tab->Post();
}

// Cancels whatever is still being edited when the form closes; after a Post from OK there is
// nothing left to cancel.
void TfmAccessEdit::FormClose() {
  qDocs->Close();
  if (tab->Active() && Editing(*tab)) tab->Cancel();
}

void EditAccess(QWidget* owner, const std::shared_ptr<db::TConnection>& con,
                const std::shared_ptr<db::TConnection>& conSpr, db::TDataSet& tab, TAccessKind editKind,
                const std::string& kv, const std::string& no, int32_t winScale) {
  // Declared before the form, so it is destroyed after it.
  TFocusBack focusBack(owner);
  TfmAccessEdit form(owner, winScale);
  ui::ScaleForm(form, winScale);
  form.con = con;
  form.conSpr = conSpr;
  form.tab = &tab;
  form.EditKind = editKind;
  form.ZUCad = kv;
  form.ZUNo = no;
  RunDatasetEditor(form);
}

}  // namespace zemdesk::parcels
