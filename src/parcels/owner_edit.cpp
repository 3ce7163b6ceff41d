/*
 * Edits one Neighbours row: three required texts and three links to documents that may stay empty.
 * FormShow loads the row and hands over to RefreshDocuments, which redraws the document blocks and
 * decides whether OK is enabled; it runs again after each text change and each use of a document
 * picker. Picked documents are held only as IDs in documentIds_ until bbOkClick writes them with
 * the texts. One index, 0 to 2, ties together kDocuments, kDocumentColumns, documentIds_ and
 * documents_, so all four must keep the same order.
 */
#include "parcels/owner_edit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "_common/window_errors.h"
#include "parcels/confirm_button.h"
#include "parcels/document_block.h"
#include "parcels/document_edit.h"
#include "parcels/editor_runner.h"
#include "parcels/label_colour.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"

namespace zemdesk::parcels {

namespace {

// The group and kind go to EditDocument when the picker is pressed; suffix and imageNote shape the
// document's block on the form. The suffix also ends the picker's object name, so "Person" gives
// "sbDocumentPerson".
struct TDocumentKind {
  const char* title;
  const char* suffix;
  const char* group;
  const char* kind;
  bool imageNote;
};

const TDocumentKind kDocuments[] = {
    {"Документ, подтверждающий права на земельный участок", "", "0700", "", true},
    {"Документ, удостоверяющий личность правообладателя", "Person", "0100", "", true},
    {"Документ представителя правообладателя", "Dover", "0600", "558301010000", false},
};

// Each name serves both as the column read in FormShow and as the parameter set in bbOkClick, so
// it has to match the Select and the column list given to PrepareSave.
const char* const kDocumentColumns[] = {"Document_ID", "Person_ID", "Dover_ID"};

}  // namespace

// Defined here because the header only declares TDocumentFields, and destroying the unique_ptr
// members needs the complete type.
TfmOwnerEdit::~TfmOwnerEdit() = default;


TfmOwnerEdit::TfmOwnerEdit(QWidget* owner, std::shared_ptr<db::TConnection> con,
                           std::shared_ptr<db::TConnection> conSpr, std::string id, int32_t parcelId,
                           int32_t winScale)
    : TRecordForm(owner, std::move(con), std::move(conSpr), std::move(id), winScale), ParcelID(parcelId) {
  setObjectName("fmOwnerEdit");
  setWindowTitle("Сведения о правообладателе");
  auto* grid = new QGridLayout(this);
  int row = 0;
  auto line = [&](const char* name, const char* caption, QLabel*& label) {
    label = new QLabel(caption, this);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setMaxLength(255);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row++, 1, 1, 2);
    connect(edit, &QLineEdit::textChanged, this, [this] { RunHandled([this] { RefreshDocuments(); }); });
    return edit;
  };
  edOwner = line("edOwner", "Правообладатель", lbOwner);
  edRight = line("edRight", "Вид права", lbRight);
  edAddress = line("edAddress", "Контактный адрес", lbAddress);
  for (int i = 0; i < 3; ++i) {
    const TDocumentKind& k = kDocuments[i];
    auto* picker = new QPushButton("...", this);
    picker->setObjectName(QString("sbDocument") + k.suffix);
    picker->setToolTip("Выбрать документ - основание");
    grid->addWidget(new QLabel(k.title, this), row, 0, 1, 2);
    grid->addWidget(picker, row++, 2);
    documents_[i] = std::make_unique<TDocumentFields>(this, *grid, row, k.suffix, k.imageNote);
    // The index is captured by value: the loop variable is gone by the time a button is clicked.
    connect(picker, &QPushButton::clicked, this, [this, i] { RunHandled([this, i] { sbDocumentClick(i); }); });
  }
  bbOk = AddOkCancel(this, grid, row, 1, [this] { bbOkClick(); });
}

void TfmOwnerEdit::FormShow() {
  db::TQuery q(con);
  OpenRecord(q, "Select ID, Parcel_ID, NameRight, NameOwner, ContactAddress, Document_ID, Person_ID, Dover_ID From "
                 "Neighbours Where ID=:ID");
  // setText emits textChanged, which calls RefreshDocuments. With the flag off those calls return
  // at once, so nothing is drawn from documentIds_ before the new IDs are in place.
  IsBeginEdit = false;
  edOwner->setText(QString::fromStdString(q.FieldByName("NameOwner").AsString()));
  edRight->setText(QString::fromStdString(q.FieldByName("NameRight").AsString()));
  edAddress->setText(QString::fromStdString(q.FieldByName("ContactAddress").AsString()));
  for (int i = 0; i < 3; ++i) documentIds_[i] = q.FieldByName(kDocumentColumns[i]).AsString();
  IsBeginEdit = true;
  q.Close();
  RefreshDocuments();
}

void TfmOwnerEdit::RefreshDocuments() {
  if (!IsBeginEdit) return;
  for (int i = 0; i < 3; ++i) documents_[i]->Show(con, conSpr, documentIds_[i]);
  bool all = true;
  for (auto [edit, label] : {std::pair{edOwner, lbOwner}, {edRight, lbRight}, {edAddress, lbAddress}}) {
    SetLabelColor(label, !edit->text().isEmpty());
    // There is no early exit, so every label gets its colour even after an empty text is found.
    // Missing documents do not hold OK back.
    all = all && !edit->text().isEmpty();
  }
  bbOk->setEnabled(all);
}

void TfmOwnerEdit::sbDocumentClick(int which) {
  const TDocumentKind& k = kDocuments[which];
  // The editor works on a copy, and the held ID changes only when EditDocument returns true.
  std::string id = documentIds_[which];
  if (EditDocument(1, this, con, conSpr, id, k.group, k.kind, WinScale)) documentIds_[which] = id;
  RefreshDocuments();
}

void TfmOwnerEdit::bbOkClick() {
  db::TQuery q(con);
  // PrepareSave sets the statement text, so it comes before the parameters, and Store runs it
  // last. Parcel_ID is in the list for updates too, so saving an existing holder also rewrites its
  // parcel with ParcelID.
  PrepareSave(q, "Neighbours",
              {"Parcel_ID", "NameRight", "NameOwner", "ContactAddress", "Document_ID", "Person_ID", "Dover_ID"});
  q.SetParam("Parcel_ID", db::TValue(int64_t{ParcelID}));
  q.SetParam("NameRight", db::TValue(edRight->text().toStdString()));
  q.SetParam("NameOwner", db::TValue(edOwner->text().toStdString()));
  q.SetParam("ContactAddress", db::TValue(edAddress->text().toStdString()));
  // IdValue turns an empty ID into NULL, so a document that was not chosen leaves its column
  // without a link.
  for (int i = 0; i < 3; ++i) q.SetParam(kDocumentColumns[i], IdValue(documentIds_[i]));
  Store(q);
}

bool EditOwner(QWidget* owner, const std::shared_ptr<db::TConnection>& con,
               const std::shared_ptr<db::TConnection>& conSpr, std::string& id, int32_t parcelId, int32_t winScale) {
  return RunEditor<TfmOwnerEdit>(owner, winScale, id, con, conSpr, id, parcelId, winScale);
}

}  // namespace zemdesk::parcels
