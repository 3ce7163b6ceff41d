/*
 * Runs a modal window over one row of a dataset that the caller owns, to add or change a
 * coordinate system. EditCoordSys hands over the dataset, the connection and the mode before the
 * window is shown, because FormShow reads them. FormShow puts the dataset into Edit or Insert
 * state, the user then works on plain text in the fields, and accept writes the texts back and
 * posts the row. When the window closes in another way, done cancels the row still pending.
 */
#include "reference/coord_sys_edit.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "_common/gis/map_info.h"
#include "_common/list_filling.h"
#include "_common/row_state.h"
#include "_common/window_errors.h"
#include "platform/db/dataset.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "reference/coord_systems.h"
#include "reference/projection_clause.h"

namespace zemdesk {
namespace {

QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setWordWrap(geometry.height() > 20);  // room for more than one line
  return label;
}

QLineEdit* AddEdit(QWidget* parent, const char* name, const QRect& geometry) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(geometry);
  return edit;
}

}  // namespace

// Builds only the widgets and their connections. The dataset pointer is still null here, so
// whatever depends on data waits for FormShow.
TfmSprCoordSysEdit::TfmSprCoordSysEdit(QWidget* owner, int32_t winScale) : TShownForm(owner) {
  WinScale = winScale;
  setObjectName("fmSprCoordSysEdit");
  setWindowTitle("Система координат");
  setFixedSize(375, 212);

  AddLabel(this, "Регион РФ", {8, 4, 359, 16});
  cbRegion = new QComboBox(this);
  cbRegion->setObjectName("cbRegion");
  cbRegion->setGeometry(8, 20, 359, 22);

  AddLabel(this, "Код системы координат в ЕГРН (Код субъекта и номер зоны, разделенные точкой)", {8, 44, 359, 30});
  edCode = AddEdit(this, "edCode", {8, 76, 190, 21});
  AddLabel(this, "Номер зоны", {204, 78, 84, 16});
  edZone = AddEdit(this, "edZone", {290, 76, 77, 21});
  // The zone is a number column: only digits are typed into it.
  edZone->setValidator(new QIntValidator(0, 999999, edZone));

  AddLabel(this, "Наименование системы координат", {8, 102, 359, 16});
  edContent = AddEdit(this, "edContent", {8, 118, 359, 21});

  AddLabel(this, "Проекция", {8, 142, 359, 16});
  edProjection = AddEdit(this, "edProjection", {8, 158, 335, 21});
  sbProjection = new QToolButton(this);
  sbProjection->setObjectName("sbProjection");
  sbProjection->setText("...");
  sbProjection->setToolTip("Выбрать проекцию");
  sbProjection->setGeometry(346, 158, 21, 21);

  bbOk = new QPushButton("OK", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbOk->setGeometry(206, 184, 75, 25);
  bbCancel = new QPushButton("Закрыть", this);
  bbCancel->setObjectName("bbCancel");
  bbCancel->setGeometry(292, 184, 75, 25);

  // accept is virtual, so the click ends in this class's override, which saves the row before the
  // window closes.
  connect(bbOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(sbProjection, &QToolButton::clicked, this, [this] { ProjectionClick(); });
  // The projection is left out because CheckOk does not ask for it: a system may be saved without
  // one. The region gets its own connection in FormShow.
  for (QLineEdit* edit : {edCode, edZone, edContent}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { CheckOk(); });
  }
  ui::ScaleForm(*this, WinScale);
}

void TfmSprCoordSysEdit::FormShow() {
  // Read before Insert below, while the dataset still stands on the caller's current row: a new
  // system starts with that row's region.
  const std::string srf = tab->FieldByName("SRF").AsString();
  FillComboFromTable(conSpr, *cbRegion, "dRegionSRF", "ID & \" - \" & Content", "Used=True", srf, true);
  // Connected only now: filling the list is no choice of the user's.
  connect(cbRegion, &QComboBox::currentIndexChanged, this, [this] { RegionChange(); });
  // LoadRow follows the change of state, so that after Insert the fields show the new row's values
  // and not those of the row that was current before.
  if (IsEdit) {
    tab->Edit();
    LoadRow();
    edContent->setFocus();
  } else {
    tab->Insert();
    LoadRow();
    edCode->setFocus();
  }
  // textChanged is not emitted for a field whose text stays the same, so with an empty new row
  // nothing else would have disabled OK yet.
  CheckOk();
}

// Leaves the region out: FormShow has already selected it from SRF.
void TfmSprCoordSysEdit::LoadRow() {
  edCode->setText(QString::fromStdString(tab->FieldByName("ID").AsString()));
  edZone->setText(QString::fromStdString(tab->FieldByName("CsZone").AsString()));
  edContent->setText(QString::fromStdString(tab->FieldByName("Content").AsString()));
  edProjection->setText(QString::fromStdString(tab->FieldByName("Projection").AsString()));
}

// Needs the Edit or Insert state that FormShow set. The region is stored as the first two
// characters of its item, so "77 - name" gives "77".
void TfmSprCoordSysEdit::StoreRow() {
  tab->FieldByName("ID").SetAsString(edCode->text().toStdString());
  tab->FieldByName("CsZone").SetAsString(edZone->text().toStdString());
  tab->FieldByName("Content").SetAsString(edContent->text().toStdString());
  tab->FieldByName("Projection").SetAsString(edProjection->text().toStdString());
  // The list window filters by SRF: a system saved without its region would vanish from it.
  if (cbRegion->currentIndex() >= 0) tab->FieldByName("SRF").SetAsString(cbRegion->currentText().left(2).toStdString());
}

// The button's enabled state is also the validity test that accept relies on, so a new condition
// for saving belongs here. A code such as "00.1" keeps OK disabled, while "77.1" passes once the
// other fields are filled.
void TfmSprCoordSysEdit::CheckOk() {
  const QString code = edCode->text();
  bbOk->setEnabled(cbRegion->currentIndex() >= 0 && !edContent->text().isEmpty() && !edZone->text().isEmpty() &&
                   !code.isEmpty() && !code.startsWith("00"));
}

// With "50 - name" selected, "00.2" becomes "50.2" and an empty code becomes "50". A code that
// already has a region, such as "77.1", is kept apart from the trimming, even when it differs from
// the new region.
void TfmSprCoordSysEdit::RegionChange() {
  QString code = edCode->text().trimmed();
  // A code without its region ("", or "00.<zone>") takes the region's two characters.
  if ((code.isEmpty() || code.startsWith("00")) && cbRegion->currentIndex() >= 0) {
    code = cbRegion->currentText().left(2) + code.mid(2);
  }
  edCode->setText(code);
  // Needed besides the textChanged connection: when the code stays the same, no signal comes, yet
  // the region that CheckOk looks at has changed.
  CheckOk();
}

// Changes only the text field; the row gets the projection in StoreRow. An empty answer keeps the
// present text.
void TfmSprCoordSysEdit::ProjectionClick() {
  const std::string chosen = CallerMI->ChooseProjection(ui::OwnerWindow(), edProjection->text().toStdString(), true);
  if (chosen.empty()) return;
  edProjection->setText(QString::fromStdString(ClauseWithoutKeyword(chosen)));
}

void TfmSprCoordSysEdit::accept() {
  // The OK button's work, also when OK is pressed by other means than a click.
  if (!bbOk->isEnabled()) return;
  // A failed save leaves the row unsaved and the window open; closing it cancels the row.
  bool saved = false;
  // The flag is set after Post, so an error in either step leaves it false.
  RunHandled([&] {
    StoreRow();
    tab->Post();
    saved = true;
  });
  if (saved) QDialog::accept();
}

// After OK the row is already posted and there is nothing to cancel. Otherwise the row is
// cancelled before the window closes, so the caller does not get its dataset back in the middle of
// an edit.
void TfmSprCoordSysEdit::done(int result) {
  if (result != QDialog::Accepted && tab &&
      Editing(*tab)) {
    tab->Cancel();
  }
  QDialog::done(result);
}

bool EditCoordSys(QWidget* owner, TMapInfo& CallerMI, const std::shared_ptr<db::TConnection>& conSpr,
                  db::TDataSet& tab, bool isEdit, int32_t winScale) {
  // Only editing needs a current row; adding also works on an empty list.
  if (isEdit && tab.IsEmpty()) return false;
  TfmSprCoordSysEdit form(owner, winScale);
  // The form keeps plain pointers to the caller's objects. They stay valid because the form lives
  // on this stack frame and ExecModal returns only after the window has closed.
  form.CallerMI = &CallerMI;
  form.conSpr = conSpr;
  form.tab = &tab;
  form.IsEdit = isEdit;
  const bool ok = ui::ExecModal(form) == QDialog::Accepted;
  if (owner) owner->setFocus();
  return ok;
}

}  // namespace zemdesk
