/*
 * Edits one agreement row, given either by an organisation or by a letter. The constructor builds
 * a panel for each kind and binds its controls to the row's columns; FormShow then fills the list
 * of document kinds, opens the row and shows the panel that fits. Each later change runs
 * CheckInput, which marks the required fields and enables OK. IsBeginEdit keeps the change
 * handlers quiet until the row is loaded.
 */
#include "land_management/map_plan_agree_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "_common/window_errors.h"
#include "exchange/map_plan_captions.h"
#include "land_management/map_plan_scan.h"
#include "parcels/document_captions.h"
#include "parcels/editor_runner.h"
#include "parcels/form_rows.h"
#include "platform/db/db.h"
#include "platform/ui/data_controls.h"

namespace zemdesk::land_management {

using parcels::TFormRows;
using parcels::MarkRequired;

namespace {

// A column bound in the constructor, set in BeforePost or named in kScan has to be listed here, or
// the row has no such field.
constexpr const char* kSelect =
    "Select ID, Nn, Вид_согласования, Согласование_Организация, Согласование_ОЛ_Фамилия, Согласование_ОЛ_Имя, "
    "Согласование_ОЛ_Отчество, Согласование_ОЛ_Должность, Тип_Документа, Наименование_документа, Серия, Номер, "
    "Дата_выдачи, Автор, Особые_отметки, Изображение, Изображение_тип, Дата_подписания From "
    "Органы_согласования_картаплан Where ID=:ID";

// Showing, loading and clearing the scan all go through these columns.
const TScanColumns kScan{"Изображение", "Изображение_тип", ""};

}  // namespace

TfmAgreeEdit::TfmAgreeEdit(QWidget* owner, TConnectionPtr con, TConnectionPtr conSpr, std::string id)
    : TRowEditor(owner, std::move(con), std::move(id), "fmAgreeEdit", exchange::kAgreeWindowCaption,
                 "Органы_согласования_картаплан", kSelect) {
  this->conSpr = std::move(conSpr);
  TFormRows top(Body());
  cbKind = top.Add<QComboBox>("cbKind", "Вид согласования");
  // The position of an item is the value stored in Вид_согласования: 0 for the organisation, 1 for
  // the letter. Reordering them would change the meaning of stored rows.
  cbKind->addItems({"Орган (организация), с которым осуществляется согласование",
                    "Письмо, на основании которого осуществляется согласование"});

  pnOrg = new QWidget(Body());
  pnOrg->setObjectName("pnOrg");
  top.Span(pnOrg);
  TFormRows org(pnOrg);
  edOrg = org.Add<QLineEdit>("edOrg", exchange::kAgreeOrganCaption, &lbOrg);
  edOrg->setMaxLength(500);
  edFam = org.Add<QLineEdit>("edFam", exchange::kAgreeFullNameCaption, &lbFIO);
  edIm = new QLineEdit(pnOrg);
  edIm->setObjectName("edIm");
  // The given name and patronymic carry no caption of their own; they continue the full name begun
  // by edFam, and lbFIO marks them together.
  org.Place(edIm, "");
  // Kept in a local only, since the binding carries its value and CheckInput does not require it.
  // The panel owns the control.
  auto* edOtch = new QLineEdit(pnOrg);
  edOtch->setObjectName("edOtch");
  org.Place(edOtch, "");
  edPost = org.Add<QLineEdit>("edPost", exchange::kAgreePostCaption, &lbPost);
  links.Bind(edOrg, "Согласование_Организация");
  links.Bind(edFam, "Согласование_ОЛ_Фамилия");
  links.Bind(edIm, "Согласование_ОЛ_Имя");
  links.Bind(edOtch, "Согласование_ОЛ_Отчество");
  links.Bind(edPost, "Согласование_ОЛ_Должность");
  dtSignDate = org.Add<ui::TDateEdit>("dtSignDate", exchange::kAgreeSignDateCaption, &lbSignDate);
  links.Bind(dtSignDate, "Дата_подписания");

  pnLetter = new QWidget(Body());
  pnLetter->setObjectName("pnLetter");
  top.Span(pnLetter);
  TFormRows letter(pnLetter);
  cbDocKind = letter.Add<ui::TLookupCombo>("cbDocKind", exchange::kLetterKindCaption, &lbDocKind);
  links.Bind(letter.Add<QPlainTextEdit>("mmDocName", exchange::kLetterNameCaption), "Наименование_документа");
  links.Bind(letter.Add<QLineEdit>("edSeries", parcels::kDocumentSeriesCaption), "Серия");
  edNumber = letter.Add<QLineEdit>("edNumber", parcels::kRequisitesNumberCaption, &lbNumber);
  links.Bind(edNumber, "Номер");
  dtDocDate = letter.Add<ui::TDateEdit>("dtDocDate", parcels::kDocumentDateCaption, &lbDocDate);
  links.Bind(dtDocDate, "Дата_выдачи");
  edAuthor = letter.Add<QLineEdit>("edAuthor", exchange::kLetterAuthorCaption, &lbAuthor);
  links.Bind(edAuthor, "Автор");
  links.Bind(letter.Add<QPlainTextEdit>("mmNotes", "Особые отметки"), "Особые_отметки");
  const TScanRows scan = AddScanRows(letter, "DocImage", "Изображение документа", "Загрузить документ");
  llDocImage = scan.kind;

  // The parameter of the same name was moved from at the top, so the member must be named here.
  qDocKind = std::make_unique<db::TQuery>(this->conSpr);
  links.Bind(cbDocKind, "Тип_Документа");
  // Loading the row also changes the controls; such changes are ignored until FormShow sets the
  // flag.
  links.Changed = [this] {
    if (IsBeginEdit) CheckInput();
  };
  // The kind is not bound to its column: FormShow reads it and BeforePost writes it, so it needs a
  // handler of its own.
  connect(cbKind, &QComboBox::currentIndexChanged, this, [this] {
    if (IsBeginEdit) RunHandled([this] { cbKindChange(); });
  });
  connect(scan.load, &QPushButton::clicked, this, [this] { RunHandled([this] { sbDocImageClick(); }); });
  connect(scan.clear, &QPushButton::clicked, this,
          [this] { RunHandled([this] { llDocImageClearClick(); }); });
}

TfmAgreeEdit::~TfmAgreeEdit() = default;

void TfmAgreeEdit::FormShow() {
  IsBeginEdit = false;
  qDocKind->SetSQL("Select ID, Content  From dAllDocuments Order By ID");
  qDocKind->Open();
  // Filled before the row is opened, so that the stored document kind finds its entry in the list.
  cbDocKind->FillFromList(*qDocKind, "ID", "Content");
  OpenRow();
  const db::TField kind = Row().FieldByName("Вид_согласования");
  // A row without a kind opens as the organisation, and a value out of range goes to the nearest
  // item: 7 is shown as 1.
  cbKind->setCurrentIndex(kind.IsNull() ? 0 : std::clamp(static_cast<int>(kind.AsInteger()), 0, 1));
  ShowImageLabel();
  IsBeginEdit = true;
  // The index was set while the handlers were quiet, so the panels, marks and OK button are
  // brought up to date here.
  cbKindChange();
  cbKind->setFocus();
}

void TfmAgreeEdit::ShowImageLabel() { ShowScan(Row(), kScan, *llDocImage, nullptr); }

// Hiding a panel keeps what was typed in it. The check runs again because the other panel's fields
// now decide.
void TfmAgreeEdit::cbKindChange() {
  pnOrg->setVisible(cbKind->currentIndex() == 0);
  pnLetter->setVisible(cbKind->currentIndex() == 1);
  CheckInput();
}

// Marks the fields of both panels, the hidden one included, but lets only the chosen kind decide
// on OK. With the letter chosen, a missing number keeps OK disabled while an empty organisation
// does not.
void TfmAgreeEdit::CheckInput() {
  const bool org = !edOrg->text().isEmpty();
  const bool fio = !edFam->text().isEmpty() && !edIm->text().isEmpty();
  const bool post = !edPost->text().isEmpty();
  const bool signDate = dtSignDate->Date().has_value();
  const bool docKind = !cbDocKind->currentText().isEmpty();
  const bool number = !edNumber->text().isEmpty();
  const bool docDate = dtDocDate->Date().has_value();
  const bool author = !edAuthor->text().isEmpty();
  MarkRequired(*lbOrg, org);
  MarkRequired(*lbFIO, fio);
  MarkRequired(*lbPost, post);
  MarkRequired(*lbSignDate, signDate);
  MarkRequired(*lbDocKind, docKind);
  MarkRequired(*lbNumber, number);
  MarkRequired(*lbDocDate, docDate);
  MarkRequired(*lbAuthor, author);
  bbOk->setEnabled(cbKind->currentIndex() == 0 ? org && fio && post && signDate
                                               : docKind && number && docDate && author);
}

void TfmAgreeEdit::BeforePost() {
  const int kind = cbKind->currentIndex();
  Row().FieldByName("Вид_согласования").SetAsInteger(kind);
  // Empties the leading column of the kind not chosen: the organisation for a letter, the document
  // kind for an organisation. The unused panel's other columns are not touched here.
  Row().FieldByName(kind == 1 ? "Согласование_Организация" : "Тип_Документа").SetAsString("");
}

void TfmAgreeEdit::sbDocImageClick() {
  // The label is redrawn only when a scan was really loaded; a false result leaves it as it was.
  if (LoadPickedScan(this, kScanFilter, Row(), kScan)) ShowImageLabel();
}

void TfmAgreeEdit::llDocImageClearClick() {
  if (ClearScan(Row(), kScan)) ShowImageLabel();
}

// The id is passed twice, first for the runner and then as the last constructor argument, where
// the editor takes its own copy.
bool EditAgreement(QWidget* owner, const TConnectionPtr& con, const TConnectionPtr& conSpr, std::string& id,
                   int32_t winScale) {
  return parcels::RunEditor<TfmAgreeEdit>(owner, winScale, id, con, conSpr, id);
}

}  // namespace zemdesk::land_management
