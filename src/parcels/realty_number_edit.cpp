/*
 * Edits a realty number directly in the caller's dataset instead of through a query of its own.
 * EditObjectNumber hands the form its dataset, mode and parcel after construction, so these must
 * be set before the form is shown. FormShow then puts the dataset into edit or append state and
 * fills the controls, bbOkClick copies the controls back and posts, and FormClose cancels a row
 * that is still pending.
 */
#include "parcels/realty_number_edit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "_common/window_errors.h"
#include "parcels/editor_runner.h"
#include "platform/db/db.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/modal.h"

namespace zemdesk::parcels {

TfmNumObjEdit::TfmNumObjEdit(QWidget* owner) : TShownForm(owner) {
  setObjectName("fmNumObjEdit");
  setWindowTitle("Ообъект недвижимости");
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("Тип номера", this), 0, 0);
  cbKind = new ui::TLookupCombo(this);
  cbKind->setObjectName("cbKind");
  grid->addWidget(cbKind, 0, 1, 1, 2);
  grid->addWidget(new QLabel("Номер", this), 1, 0);
  edNumber = new QLineEdit(this);
  edNumber->setObjectName("edNumber");
  grid->addWidget(edNumber, 1, 1, 1, 2);
  chApartHouse = new QCheckBox("Многоквартирный дом", this);
  chApartHouse->setObjectName("chApartHouse");
  grid->addWidget(chApartHouse, 2, 0, 1, 3);
  chPropertyComplex = new QCheckBox("Предприятие как имущественный комплекс", this);
  chPropertyComplex->setObjectName("chPropertyComplex");
  grid->addWidget(chPropertyComplex, 3, 0, 1, 3);
  bbOk = new QPushButton("&OK", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbCancel = new QPushButton("Отмена", this);
  bbCancel->setObjectName("bbCancel");
  grid->addWidget(bbOk, 4, 1);
  grid->addWidget(bbCancel, 4, 2);
  // An empty number keeps OK disabled; the kind and the two check boxes have no say in it.
  connect(edNumber, &QLineEdit::textChanged, this, [this] { bbOk->setEnabled(!edNumber->text().isEmpty()); });
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
  // OK closes as confirmed even when saving fails; the error has been shown by then.
  connect(bbOk, &QPushButton::clicked, this, [this] {
    RunHandled([this] { bbOkClick(); });
    accept();
  });
}

// Defined where TQuery is a complete type, as the header only declares it and qKinds owns one.
TfmNumObjEdit::~TfmNumObjEdit() = default;

void TfmNumObjEdit::FormShow() {
  // Created here and not in the constructor because it borrows the connection of tab, which is
  // assigned only after construction.
  qKinds = std::make_unique<db::TQuery>(tab->Connection());
  qKinds->SetSQL("Select ID, Content From dOldNumbers_02 Order By ID");
  qKinds->Open();
  cbKind->FillFromList(*qKinds, "ID", "Content");
  if (EditKind == TNumObjKind::noUpdate) {
    tab->Edit();
  } else {
    // The defaults go into the new row itself, so the loading code below serves both modes: a new
    // row shows kind "03" and both boxes unchecked.
    tab->Append();
    tab->FieldByName("Parcel_ID").SetAsInteger(ParcelID);
    tab->FieldByName("Kind").SetAsString("03");
    tab->FieldByName("ApartHouse").SetAsBoolean(false);
    tab->FieldByName("PropertyComplex").SetAsBoolean(false);
  }
  cbKind->LoadFromField(*tab, "Kind");
  edNumber->setText(QString::fromStdString(tab->FieldByName("Number").AsString()));
  chApartHouse->setChecked(tab->FieldByName("ApartHouse").AsBoolean());
  chPropertyComplex->setChecked(tab->FieldByName("PropertyComplex").AsBoolean());
  // Setting a text equal to the current one emits no textChanged, so a new row with an empty
  // number would otherwise leave OK enabled.
  bbOk->setEnabled(!edNumber->text().isEmpty());
}

void TfmNumObjEdit::bbOkClick() {
  cbKind->StoreToField(*tab, "Kind");
  // Outer spaces are dropped from the stored number only; the text in the control stays as typed.
  tab->FieldByName("Number").SetAsString(edNumber->text().trimmed().toStdString());
  tab->FieldByName("ApartHouse").SetAsBoolean(chApartHouse->isChecked());
  tab->FieldByName("PropertyComplex").SetAsBoolean(chPropertyComplex->isChecked());
  tab->Post();
}

void TfmNumObjEdit::FormClose() {
  // A row still in edit or insert state here was not posted, whether the user cancelled or the
  // post failed. Cancelling it returns the caller's dataset to browsing.
  if (tab->Active() && tab->State() != db::TDataSetState::dsBrowse) tab->Cancel();
  if (qKinds) qKinds->Close();
}

void EditObjectNumber(QWidget* owner, db::TDataSet& tab, TNumObjKind editKind, int32_t parcelId, int32_t winScale) {
  // Declared before the form, so it is destroyed after it.
  TFocusBack focusBack(owner);
  TfmNumObjEdit form(owner);
  ui::ScaleForm(form, winScale);
  form.tab = &tab;
  form.EditKind = editKind;
  form.ParcelID = parcelId;
  RunDatasetEditor(form);
}

}  // namespace zemdesk::parcels
