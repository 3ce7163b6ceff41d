/*
 * Edits one row of Заказчики_картаплан, where the number in Тип decides which panels are shown and
 * which fields are required. The constructor builds nested panels and binds their controls to the
 * row; FormShow reads the choice lists, opens the row and then lets changes through by setting
 * IsBeginEdit. From there a new kind runs cbKindChange and a change in a bound control runs
 * CheckInput, and both end by setting the OK button. BeforePost writes the kind and empties the
 * names that do not belong to it.
 */
#include "land_management/map_plan_client_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "_common/window_errors.h"
#include "exchange/customers_select.h"
#include "exchange/map_plan_captions.h"
#include "land_management/map_plan_parts.h"
#include "land_management/map_plan_scan.h"
#include "parcels/editor_runner.h"
#include "parcels/form_rows.h"
#include "platform/db/db.h"
#include "platform/ui/data_controls.h"

namespace zemdesk::land_management {

using parcels::TFormRows;
using parcels::AddDocumentRows;
using parcels::MarkRequired;

namespace {

constexpr const char* kTable = "Заказчики_картаплан";
// The constructor hands the base class a pointer into this string, so it is kept at file scope,
// where it outlives the forms.
const std::string kSelect = exchange::CustomersSelect(true, "Where ID = :ID");

const TScanColumns kScan{"ОЛ_Изображение", "ОЛ_Изображение_тип", "ОЛ_Изображение_название"};

}  // namespace

TfmClientKPEdit::TfmClientKPEdit(QWidget* owner, TConnectionPtr con, TConnectionPtr conSpr, std::string id)
    : TRowEditor(owner, std::move(con), std::move(id), "fmClientKPEdit", exchange::kClientWindowCaption, kTable,
                 kSelect.c_str()) {
  // The parameter hides the member of the same name and is empty after this move, just as con is
  // after the base constructor call. That is why the queries below are made from this->conSpr and
  // this->con.
  this->conSpr = std::move(conSpr);
  TFormRows top(Body());
  cbKind = top.Add<QComboBox>("cbKind", "Тип заказчика");
  cbKind->addItems({"Физическое лицо", "Российское юридическое лицо", "Иностранное юридическое лицо",
                    "Орган государственной власти, орган местного самоуправления"});
  BuildPersonPanel(top);
  BuildOrgPanel(top);
  dtSignDate = top.Add<ui::TDateEdit>("dtSignDate", exchange::kClientSignDateCaption, &lbSignDate);
  links.Bind(dtSignDate, "Дата_подписания");

  // The lists are read when the form opens; the combos are bound once they hold them.
  qDocKindFiz = std::make_unique<db::TQuery>(this->conSpr);
  qDocKindDov = std::make_unique<db::TQuery>(this->conSpr);
  qCountries = std::make_unique<db::TQuery>(this->con);
  links.Bind(cbCountry, "Орг_Страна");

  // IsBeginEdit is false while FormShow loads the row, so a half-filled form is not checked.
  links.Changed = [this] {
    if (IsBeginEdit) CheckInput();
  };
  // cbKind is not bound to the row: FormShow sets it from Тип and BeforePost writes its index
  // back.
  connect(cbKind, &QComboBox::currentIndexChanged, this, [this] {
    if (IsBeginEdit) RunHandled([this] { cbKindChange(); });
  });
}

void TfmClientKPEdit::BuildPersonPanel(TFormRows& top) {
  pnFiz = new QWidget(Body());
  pnFiz->setObjectName("pnFiz");
  top.Span(pnFiz);
  TFormRows fiz(pnFiz);
  edFam = fiz.Add<QLineEdit>("edFam", exchange::kClientFullNameCaption, &lbFIO);
  edIm = new QLineEdit(pnFiz);
  edIm->setObjectName("edIm");
  // The first name and the patronymic get an empty caption and sit under the surname, so lbFIO is
  // the one label for the full name.
  fiz.Place(edIm, "");
  edOtch = new QLineEdit(pnFiz);
  edOtch->setObjectName("edOtch");
  fiz.Place(edOtch, "");
  links.Bind(edFam, "ФЛ_Фамилия");
  links.Bind(edIm, "ФЛ_Имя");
  links.Bind(edOtch, "ФЛ_Отчество");
  links.Bind(fiz.Add<QLineEdit>("edSnils", exchange::kClientSnilsCaption), "ФЛ_СНИЛС");
  links.Bind(fiz.Add<ui::TDateEdit>("dtBirthDate", exchange::kBirthDateCaption), "ФЛ_дата_рождения");
  links.Bind(fiz.Add<QLineEdit>("edBirthPlace", exchange::kBirthPlaceCaption), "ФЛ_место_рождения");
  cbFizDocKind = AddDocumentRows(fiz, links, "Fiz", "ФЛ_", exchange::kIdentityDocumentCaption);
  links.Bind(fiz.Add<QLineEdit>("edFizDepartment", "Код подразделения"), "ФЛ_Код_подразделения");
  links.Bind(fiz.Add<QLineEdit>("edFizEmail", exchange::kClientEmailCaption), "ФЛ_email");
  links.Bind(fiz.Add<QLineEdit>("edFizAddress", exchange::kClientPostalAddressCaption), "ФЛ_конт_адрес");
}

void TfmClientKPEdit::BuildOrgPanel(TFormRows& top) {
  pnOrg = new QWidget(Body());
  pnOrg->setObjectName("pnOrg");
  top.Span(pnOrg);
  TFormRows org(pnOrg);
  edOrgName = org.Add<QLineEdit>("edOrgName", exchange::kLegalEntityNameCaption, &lbOrgName);
  edOrgName->setMaxLength(500);
  links.Bind(edOrgName, "Орг_Наименование");
  for (auto [name, caption, field] : {std::tuple{"edOrgInn", exchange::kClientInnCaption, "Орг_ИНН"},
                                      {"edOrgOgrn", exchange::kClientOgrnCaption, "Орг_ОГРН"},
                                      {"edOrgEmail", exchange::kClientEmailCaption, "Орг_email"},
                                      {"edOrgAddress", exchange::kClientPostalAddressCaption, "Орг_конт_адрес"}}) {
    links.Bind(org.Add<QLineEdit>(name, caption), field);
  }
  // Both panels are children of pnOrg, so hiding pnOrg for a natural person hides them too,
  // whatever their own visibility.
  BuildForeignPanel(org);
  BuildRepresentativePanel(org);
}

void TfmClientKPEdit::BuildForeignPanel(TFormRows& org) {
  pnForeign = new QWidget(pnOrg);
  pnForeign->setObjectName("pnForeign");
  org.Span(pnForeign);
  TFormRows foreign(pnForeign);
  cbCountry = foreign.Add<ui::TLookupCombo>("cbCountry", exchange::kCountryCaption, &lbCountry);
  links.Bind(foreign.Add<QLineEdit>("edRegNumber", exchange::kRegNumberCaption), "Орг_рег_номер");
  links.Bind(foreign.Add<ui::TDateEdit>("dtRegDate", exchange::kRegDateCaption), "Орг_дата_регистрации");
  links.Bind(foreign.Add<QLineEdit>("edRegOrgan", exchange::kRegOrganCaption), "Орг_рег_орган");
  links.Bind(foreign.Add<QLineEdit>("edRegAddress", exchange::kRegAddressCaption), "Орг_рег_адрес");
}

void TfmClientKPEdit::BuildRepresentativePanel(TFormRows& org) {
  pnOrgOL = new QWidget(pnOrg);
  pnOrgOL->setObjectName("pnOrgOL");
  org.Span(pnOrgOL);
  TFormRows ol(pnOrgOL);
  for (auto [name, caption, field] : {std::tuple{"edOLFam", exchange::kRepresentativeSurnameCaption, "ОЛ_Фамилия"},
                                      {"edOLIm", exchange::kRepresentativeNameCaption, "ОЛ_Имя"},
                                      {"edOLOtch", exchange::kRepresentativePatronymicCaption, "ОЛ_Отчество"},
                                      {"edOLPost", exchange::kRepresentativePostCaption, "ОЛ_Должность"}}) {
    links.Bind(ol.Add<QLineEdit>(name, caption), field);
  }
  cbOLDocKind = AddDocumentRows(ol, links, "OL", "ОЛ_", exchange::kAuthorityDocumentCaption);
  const TScanRows scan = AddScanRows(ol, "OLDocImage", "Доверенность", "Загрузить доверенность");
  llOLDocImage = scan.kind;
  llOLDocImageName = new QLabel(pnOrgOL);
  llOLDocImageName->setObjectName("llOLDocImageName");
  ol.Place(llOLDocImageName, "Файл");
  auto* llAppliedFileView = new QPushButton("Просмотреть", pnOrgOL);
  llAppliedFileView->setObjectName("llAppliedFileView");
  llAppliedFileView->setFlat(true);
  ol.Beside(llAppliedFileView);
  connect(scan.load, &QPushButton::clicked, this, [this] { RunHandled([this] { sbOLDocImageClick(); }); });
  connect(scan.clear, &QPushButton::clicked, this,
          [this] { RunHandled([this] { llOLDocImageClearClick(); }); });
  connect(llAppliedFileView, &QPushButton::clicked, this,
          [this] { RunHandled([this] { llAppliedFileViewClick(); }); });
}

// Defined here, where TQuery is a complete type: the header only declares it, and unique_ptr needs
// the full type to delete the queries.
TfmClientKPEdit::~TfmClientKPEdit() = default;

// The order matters: the lists are filled before OpenRow, so that a stored key finds its item, and
// cbKindChange is called by hand because the combo's signal was held back while IsBeginEdit was
// false.
void TfmClientKPEdit::FormShow() {
  IsBeginEdit = false;
  qDocKindDov->SetSQL(kAuthorityKindsSql);
  qDocKindDov->Open();
  qDocKindFiz->SetSQL("Select ID, Content  From dAllDocuments Where ID like '008001%' Order By ID");
  qDocKindFiz->Open();
  qCountries->SetSQL("Select ID, Content  From dCountries Order By Content");
  qCountries->Open();
  cbFizDocKind->FillFromList(*qDocKindFiz, "ID", "Content");
  cbOLDocKind->FillFromList(*qDocKindDov, "ID", "Content");
  // The country's name serves as both key and text, so Орг_Страна holds the name and not an ID.
  cbCountry->FillFromList(*qCountries, "Content", "Content");
  OpenRow();
  const db::TField kind = Row().FieldByName("Тип");
  // An empty Тип counts as 0, and other values are forced into the four items of the list: 7
  // becomes 3 and -1 becomes 0.
  cbKind->setCurrentIndex(kind.IsNull() ? 0 : std::clamp(static_cast<int>(kind.AsInteger()), 0, 3));
  ShowImageLabels();
  IsBeginEdit = true;
  cbKindChange();
  cbKind->setFocus();
}

void TfmClientKPEdit::ShowImageLabels() { ShowScan(Row(), kScan, *llOLDocImage, llOLDocImageName); }

// Kind 0 shows the person's panel alone. Kinds 1 and 3 show the organisation with its
// representative; kind 2 shows it with the foreign registration instead.
void TfmClientKPEdit::cbKindChange() {
  const int kind = cbKind->currentIndex();
  pnFiz->setVisible(kind == 0);
  pnOrg->setVisible(kind != 0);
  pnForeign->setVisible(kind == 2);
  pnOrgOL->setVisible(kind != 2);
  CheckInput();
}

void TfmClientKPEdit::CheckInput() {
  const int kind = cbKind->currentIndex();
  const bool fio = !edFam->text().isEmpty() && !edIm->text().isEmpty();
  const bool orgName = !edOrgName->text().isEmpty();
  const bool country = kind != 2 || !cbCountry->currentText().isEmpty();
  const bool signDate = dtSignDate->Date().has_value();
  MarkRequired(*lbFIO, fio);
  MarkRequired(*lbOrgName, orgName);
  MarkRequired(*lbCountry, country);
  MarkRequired(*lbSignDate, signDate);
  // A person needs a surname and a first name. An organisation needs its name and the signing
  // date, and a country only for kind 2: with kind 1, country is already true although the list is
  // empty.
  bbOk->setEnabled(kind == 0 ? fio : orgName && country && signDate);
}

// Switching the kind hides fields but leaves their text, so the listed names of the other kind are
// emptied here. For kind 1 the person's three names and the country are cleared; for kind 0 the
// organisation's name and country are.
void TfmClientKPEdit::BeforePost() {
  const int kind = cbKind->currentIndex();
  db::TQuery& row = Row();
  row.FieldByName("Тип").SetAsInteger(kind);
  if (kind != 0) {
    for (const char* f : {"ФЛ_Фамилия", "ФЛ_Имя", "ФЛ_Отчество"}) row.FieldByName(f).SetAsString("");
    if (kind != 2) row.FieldByName("Орг_Страна").SetAsString("");
  } else {
    for (const char* f : {"Орг_Наименование", "Орг_Страна"}) row.FieldByName(f).SetAsString("");
  }
}

void TfmClientKPEdit::sbOLDocImageClick() {
  if (LoadPickedScan(this, kScanFilter, Row(), kScan)) ShowImageLabels();
}

void TfmClientKPEdit::llOLDocImageClearClick() {
  if (ClearScan(Row(), kScan)) ShowImageLabels();
}

void TfmClientKPEdit::llAppliedFileViewClick() {
  // With no scan stored, ViewScan gets an empty blob instead of a null field's value.
  const db::TField image = Row().FieldByName(kScan.blob);
  ViewScan(image.IsNull() ? db::TBlob() : image.AsBlob(), Row().FieldByName(kScan.type).AsString());
}

bool EditMapPlanClient(QWidget* owner, const TConnectionPtr& con, const TConnectionPtr& conSpr, std::string& id,
                       int32_t winScale) {
  // id goes in twice: once for the runner, which gives back the row's ID through it, and once as
  // the constructor's own copy.
  return parcels::RunEditor<TfmClientKPEdit>(owner, winScale, id, con, conSpr, id);
}

}  // namespace zemdesk::land_management
