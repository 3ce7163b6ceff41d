/*
 * Edits one row of Clients in a dialog with two alternative panels, one for a person and one for
 * an organisation. The constructor builds both panels and binds the plain text edits to their
 * columns through `links`; FormShow then opens the row and fills the rest. IsBeginEdit is the
 * shared switch: while it is false, changes of the widgets neither write the client type nor
 * recheck the fields. The address and the identity document live in other rows, so Clients keeps
 * only their IDs, and the panel shows text looked up from them.
 */
#include "boundary_plan/client_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "_common/export_guard.h"
#include "_common/project_lookups.h"
#include "_common/window_errors.h"
#include "boundary_plan/client_captions.h"
#include "parcels/document_captions.h"
#include "parcels/document_edit.h"
#include "parcels/form_rows.h"
#include "parcels/location_edit.h"
#include "platform/db/db.h"
#include "platform/ui/message_box.h"

namespace zemdesk::boundary_plan {

namespace {

using parcels::MarkRequired;
using parcels::TFormRows;

constexpr const char* kSelect = "Select * From Clients Where ID = :ID";

// The ID an editor handed back; none after its "&Удалить".
void StoreLink(const db::TField& field, const std::string& id) {
  // An empty id clears the field instead of storing an empty string in it, so removing the address
  // or document also removes the link.
  if (id.empty()) {
    field.Clear();
  } else {
    field.SetAsString(id);
  }
}

// Hands the same pointer back, so the call can wrap the creation of an edit inside an assignment.
QLineEdit* ReadOnly(QLineEdit* edit) {
  edit->setReadOnly(true);
  return edit;
}

}  // namespace

TAddressVersion AddressVersionOf(TClientType type) {

  // There is no default label, so a compiler that warns about unhandled enumerators points here
  // when TClientType grows. The return below the switch is reached only by a value that is none of
  // the enumerators.
  switch (type) {
    case TClientType::ctClient01: return TAddressVersion::avAddressInpFull03;
    case TClientType::ctClient02: return TAddressVersion::avAddressInpFull05;
    case TClientType::ctClient04: return TAddressVersion::avAddress09;
    case TClientType::ctClient05: return TAddressVersion::avAddress10;
  }
  return TAddressVersion::avUnknown;
}

TfmClientEdit::TfmClientEdit(QWidget* owner, std::string appPath, TConnectionPtr con, TConnectionPtr conSpr,
                             TClientType clientType, int32_t winScale, std::string id)
    : TRowEditor(owner, std::move(con), std::move(id), "fmClientEdit", kClientEditCaption, "Clients",
                 kSelect),
      ClientType(clientType) {
  AppPath = std::move(appPath);
  this->conSpr = std::move(conSpr);
  WinScale = winScale;
  TFormRows top(Body());
  cbClientType = top.Add<QComboBox>("cbClientType", "Тип заказчика");
  // The order of the items is data: the index is stored as Client_Type and compared as a number in
  // cbClientTypeChange and CheckFields, 0 being the person and 3 the foreign organisation.
  // Inserting or reordering items would change the meaning of rows already stored.
  cbClientType->addItems({"Физическое лицо", "Юридическое лицо",
                          "Орган государственной власти, орган местного самоуправления",
                          "Иностранное юридическое лицо"});
  BuildPersonPanel(top);
  BuildOrgPanel(top);
  links.Changed = [this] { CheckFields(); };
  connect(cbClientType, &QComboBox::currentIndexChanged, this, [this] {
    // FormShow sets the index while IsBeginEdit is false, so loading a row does not run the
    // handler halfway through the filling.
    if (IsBeginEdit) RunHandled([this] { cbClientTypeChange(); });
  });
  resize(560, 480);
}

// Surname, first name and patronymic share one row and one label, llPersonFIO, which CheckFields
// marks for the first two together.
void TfmClientEdit::BuildPersonPanel(TFormRows& top) {
  pnPerson = new QWidget(Body());
  pnPerson->setObjectName("pnPerson");
  top.Span(pnPerson);
  TFormRows person(pnPerson, 4);
  edPersonF = person.Add<QLineEdit>("edPersonF", kClientFullNameCaption, &llPersonFIO);
  llPersonFIO->setObjectName("llPersonFIO");
  edPersonI = new QLineEdit(pnPerson);
  edPersonI->setObjectName("edPersonI");
  person.Beside(edPersonI);
  edPersonO = new QLineEdit(pnPerson);
  edPersonO->setObjectName("edPersonO");
  person.Beside(edPersonO);
  links.Bind(edPersonF, "Person_FamilyName");
  links.Bind(edPersonI, "Person_FirstName");
  links.Bind(edPersonO, "Person_Patronymic");
  // The three number edits differ only in name, caption, hint and column, so one loop makes and
  // binds them. The loop keeps no pointers; the members are found afterwards by object name, and a
  // name changed in only one of the two places would leave its member null.
  for (auto [name, caption, hint, field] :
       {std::tuple{"edPersonSNILS", kClientSnilsCaption, "(11 цифр)", "Person_SNILS"},
        {"edPersonINN", kClientInnCaption, "(12 цифр)", "Person_INN"},
        {"edPersonOGRNIP", kClientOgrnipCaption, "(15 цифр, первая цифра 3)", "Person_OGRNIP"}}) {
    auto* edit = person.Add<QLineEdit>(name, caption);
    edit->setToolTip(hint);
    links.Bind(edit, field);
  }
  edPersonSNILS = Body()->findChild<QLineEdit*>("edPersonSNILS");
  edPersonINN = Body()->findChild<QLineEdit*>("edPersonINN");
  edPersonOGRNIP = Body()->findChild<QLineEdit*>("edPersonOGRNIP");
  // This edit and the four requisites below are not bound to columns: ShowDocument fills them from
  // the linked document, and they change only through the button's editor.
  edPersonDocument = ReadOnly(person.Add<QLineEdit>("edPersonDocument", kClientDocumentCaption));
  auto* sbPersonDocumentSpr = new QPushButton("...", pnPerson);
  sbPersonDocumentSpr->setObjectName("sbPersonDocumentSpr");
  sbPersonDocumentSpr->setToolTip("Выбрать документ");
  person.Beside(sbPersonDocumentSpr);
  connect(sbPersonDocumentSpr, &QPushButton::clicked, this,
          [this] { RunHandled([this] { sbPersonDocumentSprClick(); }); });
  edPersonDocSeries = ReadOnly(person.Add<QLineEdit>("edPersonDocSeries", parcels::kDocumentSeriesCaption));
  edPersonDocNumber = ReadOnly(person.Add<QLineEdit>("edPersonDocNumber", parcels::kDocumentNumberCaption));
  edPersonDocDate = ReadOnly(person.Add<QLineEdit>("edPersonDocDate", parcels::kDocumentDateCaption));
  edPersonDocIssueOrgan = ReadOnly(person.Add<QLineEdit>("edPersonDocIssueOrgan", parcels::kDocumentIssuerCaption));
  BuildPersonLocation(person);
}

// The address gets a widget and a row layout of its own inside the person's panel, so it is shown
// and hidden together with pnPerson.
void TfmClientEdit::BuildPersonLocation(TFormRows& person) {
  auto* sbPersonLocation = new QWidget(pnPerson);
  sbPersonLocation->setObjectName("sbPersonLocation");
  person.Span(sbPersonLocation);
  TFormRows location(sbPersonLocation, 3);
  mmPersonLocation = location.Add<QPlainTextEdit>("mmPersonLocation", "Адрес");
  mmPersonLocation->setReadOnly(true);
  auto* sbPersonLocationSpr = new QPushButton("...", sbPersonLocation);
  sbPersonLocationSpr->setObjectName("sbPersonLocationSpr");
  sbPersonLocationSpr->setToolTip("Выбрать адрес заказчика");
  location.Beside(sbPersonLocationSpr);
  connect(sbPersonLocationSpr, &QPushButton::clicked, this,
          [this] { RunHandled([this] { sbPersonLocationSprClick(); }); });
}

// Each field's label is kept as a member because CheckFields marks all four, and
// cbClientTypeChange hides the country's label along with its edit.
void TfmClientEdit::BuildOrgPanel(TFormRows& top) {
  pnOrg = new QWidget(Body());
  pnOrg->setObjectName("pnOrg");
  top.Span(pnOrg);
  TFormRows org(pnOrg);
  edOrgName = org.Add<QLineEdit>("edOrgName", kOrgNameCaption, &llOrgName);
  edOrgINN = org.Add<QLineEdit>("edOrgINN", kOrgInnCaption, &llOrgINN);
  edOrgINN->setToolTip("(10 цифр)");
  edOrgOGRN = org.Add<QLineEdit>("edOrgOGRN", kOrgOgrnCaption, &llOrgOgrn);
  edOrgOGRN->setToolTip("(13 цифр)");
  edOrgCountry = org.Add<QLineEdit>("edOrgCountry", kOrgCountryCaption, &llOrgCountry);
  llOrgName->setObjectName("llOrgName");
  llOrgINN->setObjectName("llOrgINN");
  llOrgOgrn->setObjectName("llOrgOgrn");
  llOrgCountry->setObjectName("llOrgCountry");
  links.Bind(edOrgName, "Organization_Name");
  links.Bind(edOrgINN, "Organization_INN");
  links.Bind(edOrgOGRN, "Organization_OGRN");
  links.Bind(edOrgCountry, "Organization_Country");
}

void TfmClientEdit::FormShow() {
  IsBeginEdit = false;
  OpenRow();
  const db::TField kind = Row().FieldByName("Client_Type");
  // A NULL type opens as a person, and a number outside the list is pulled to its nearest end: 7
  // becomes 3, -2 becomes 0.
  cbClientType->setCurrentIndex(kind.IsNull() ? 0 : std::clamp(static_cast<int>(kind.AsInteger()), 0, 3));
  ShowLocation();
  ShowDocument();
  // The flag must be set before the call below, since CheckFields returns at once without it. The
  // call itself is needed because the index change above was ignored, and Qt sends no signal at
  // all when the index stays the same. It also writes the shown type into the row, so a NULL type
  // becomes 0.
  IsBeginEdit = true;
  cbClientTypeChange();
  cbClientType->setFocus();
}

void TfmClientEdit::ShowLocation() {
  const std::string id = Row().FieldByName("Person_Location_ID").AsString();
  mmPersonLocation->setPlainText(
      QString::fromStdString(id.empty() ? std::string() : ParcelLocationText(con, conSpr, id, "", "", 0)));
}

// Without a linked document the requisites are empty, and all five edits are still set, so nothing
// of a removed document stays on the screen.
void TfmClientEdit::ShowDocument() {
  const std::string id = Row().FieldByName("Person_Document_ID").AsString();
  const TDocumentRequisites doc = id.empty() ? TDocumentRequisites{} : DocumentRequisites(con, conSpr, id);
  edPersonDocument->setText(QString::fromStdString(doc.name));
  edPersonDocSeries->setText(QString::fromStdString(doc.series));
  edPersonDocNumber->setText(QString::fromStdString(doc.number));
  edPersonDocDate->setText(QString::fromStdString(doc.date));
  edPersonDocIssueOrgan->setText(QString::fromStdString(doc.issueOrgan));
}

// Switches visibility only: what was typed in the panel being hidden stays in its edits. The
// country shows for index 3 alone, and CheckFields runs last because another set of fields now
// decides about OK.
void TfmClientEdit::cbClientTypeChange() {
  const int kind = cbClientType->currentIndex();
  Row().FieldByName("Client_Type").SetAsInteger(kind);
  pnPerson->setVisible(kind == 0);
  pnOrg->setVisible(kind != 0);
  edOrgCountry->setVisible(kind == 3);
  llOrgCountry->setVisible(kind == 3);
  CheckFields();
}

// Marks the labels of both panels but lets only the current kind decide about OK. For a person
// that is surname and first name; the patronymic and the numbers stay optional. For kind 1 with a
// name, 10 characters of INN and 12 of OGRN, `ogrn` is false and OK stays disabled until the 13th
// character. The country counts as filled for every kind but 3.
void TfmClientEdit::CheckFields() {
  if (!IsBeginEdit) return;
  const int kind = cbClientType->currentIndex();
  const bool fio = !edPersonF->text().isEmpty() && !edPersonI->text().isEmpty();
  const bool name = !edOrgName->text().isEmpty();
  const bool inn = edOrgINN->text().size() == 10;
  const bool ogrn = edOrgOGRN->text().size() == 13;
  const bool country = kind != 3 || !edOrgCountry->text().isEmpty();
  MarkRequired(*llPersonFIO, fio);
  MarkRequired(*llOrgName, name);
  MarkRequired(*llOrgINN, inn);
  MarkRequired(*llOrgOgrn, ogrn);
  MarkRequired(*llOrgCountry, country);
  bbOk->setEnabled(kind == 0 ? fio : name && inn && ogrn && country);
}

void TfmClientEdit::sbPersonLocationSprClick() {
  std::string id = Row().FieldByName("Person_Location_ID").AsString();
  // `id` goes in as the current link and comes back changed. On a false result the method leaves
  // before StoreLink, so the row keeps its old link.
  if (!EditLocation(this, AppPath, conSpr, con, AddressVersionOf(ClientType), id, WinScale)) return;
  StoreLink(Row().FieldByName("Person_Location_ID"), id);
  ShowLocation();
}

void TfmClientEdit::sbPersonDocumentSprClick() {
  std::string id = Row().FieldByName("Person_Document_ID").AsString();
  if (!parcels::EditDocument(2, this, con, conSpr, id, "0100", "", WinScale)) return;
  StoreLink(Row().FieldByName("Person_Document_ID"), id);
  ShowDocument();
}

// Takes the type from the combo box once more, so the posted row carries the kind that is on the
// screen.
void TfmClientEdit::BeforePost() { Row().FieldByName("Client_Type").SetAsInteger(cbClientType->currentIndex()); }

void TfmClientEdit::Save() {
  try {
    TRowEditor::Save();
  } catch (...) {
    // CurrentErrorText takes no argument, so it has to be called inside the handler, while the
    // exception is still the current one.
    ui::ShowError(CurrentErrorText());
  }
}

bool EditClient(QWidget* owner, const std::string& appPath, const TConnectionPtr& con, const TConnectionPtr& conSpr,
                std::string& id, TClientType clientType, int32_t winScale) {
  // `id` is passed twice: first as the runner's own argument, then as the last constructor
  // argument. From appPath on, the arguments follow the order of the TfmClientEdit constructor
  // after `owner`.
  return parcels::RunEditor<TfmClientEdit>(owner, winScale, id, appPath, con, conSpr, clientType, winScale, id);
}

}  // namespace zemdesk::boundary_plan
