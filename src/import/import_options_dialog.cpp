/*
 * Builds the options dialog of the import: a grid pairing layer boxes with table lists, three
 * general options and the choice of point numbering. The lists start empty and are filled by the
 * caller before the dialog is shown. Signals keep the dependent controls in step, and closing
 * unticks the boxes that have no table, so the caller can read the boxes and lists directly once
 * the dialog has ended.
 */
#include "import/import_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

namespace zemdesk::import {
namespace {

QCheckBox* NewCheck(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(name);
  return box;
}

QComboBox* NewList(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setMinimumWidth(220);
  return list;
}

QRadioButton* NewRadio(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

TfmImportDialog::TfmImportDialog(QWidget* owner) : QDialog(owner) {
  setObjectName("fmImportDialog");
  setWindowTitle(QString::fromUtf8("Импорт КВ или КПТ"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  int row = 0;
  // Puts both widgets on the current row; only the second call advances the counter, so one call
  // fills one row.
  const auto add = [&](QWidget* left, QComboBox* list) {
    grid->addWidget(left, row, 0);
    grid->addWidget(list, row++, 1);
  };
  add(chBlock = NewCheck(this, "chBlock", "Границы кварталов"), cbBlock = NewList(this, "cbBlock"));
  add(chParcel = NewCheck(this, "chParcel", "Границы участков"), cbParcel = NewList(this, "cbParcel"));
  auto* partLabel = new QLabel(QString::fromUtf8("Границы частей уч-ов"), this);
  partLabel->setObjectName("llSubParcel");
  // The parts list has a label in place of a box: its table is used together with chParcel.
  add(partLabel, cbSubParcel = NewList(this, "cbSubParcel"));
  add(chPoint = NewCheck(this, "chPoint", "Поворотные точки"), cbPoint = NewList(this, "cbPoint"));
  add(chOMS = NewCheck(this, "chOMS", "Пункты ОМС"), cbOMS = NewList(this, "cbOMS"));
  add(chBound = NewCheck(this, "chBound", "Территориальные зоны"), cbBound = NewList(this, "cbBound"));
  add(chZone = NewCheck(this, "chZone", "Охранные зоны"), cbZone = NewList(this, "cbZone"));
  add(chCoastLine = NewCheck(this, "chCoastLine", "Береговые линии"), cbCoastLine = NewList(this, "cbCoastLine"));
  add(chOKS = NewCheck(this, "chOKS", "Объекты КС"), cbOKS = NewList(this, "cbOKS"));
  layout->addLayout(grid);

  chInDoc = NewCheck(this, "chInDoc", "Добавить в исходные документы");
  chInDoc->setChecked(true);
  chDelete = NewCheck(this, "chDelete", "Удалять ранее созданные объекты");
  chXY = NewCheck(this, "chXY", "Менять местами X и Y");
  chXY->setChecked(true);
  for (QCheckBox* box : {chInDoc, chDelete, chXY}) layout->addWidget(box);

  gbPoint = new QGroupBox(QString::fromUtf8("Номера точек"), this);
  gbPoint->setObjectName("gbPoint");
  auto* numbering = new QHBoxLayout(gbPoint);
  rbPointSuNmb = NewRadio(gbPoint, "rbPointSuNmb", "Порядок обхода");
  rbPointGeopoint = NewRadio(gbPoint, "rbPointGeopoint", "Номер межевой точки");
  rbPointAuto = NewRadio(gbPoint, "rbPointAuto", "Сквозная");
  // The three buttons share gbPoint as parent, so Qt keeps them mutually exclusive and one stays
  // checked from here on.
  rbPointSuNmb->setChecked(true);
  for (QRadioButton* button : {rbPointSuNmb, rbPointGeopoint, rbPointAuto}) numbering->addWidget(button);
  layout->addWidget(gbPoint);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QString::fromUtf8("&Импорт"), this);
  ok->setObjectName("bbOk");
  ok->setDefault(true);
  auto* cancel = new QPushButton(QString::fromUtf8("Отмена"), this);
  cancel->setObjectName("bbCancel");
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  // toggled also fires when code changes the box, so the handlers run for the caller's presets and
  // for FormClose as well as for clicks.
  connect(chParcel, &QCheckBox::toggled, this, [this] { chParcelClick(); });
  connect(chPoint, &QCheckBox::toggled, this, [this] { chPointClick(); });
  // chPoint starts unticked and has sent no signal yet; without this call the numbering group
  // would stay enabled.
  chPointClick();
}

// The numbers match TPointNumbering: 1 is pnPointNumber, 2 pnGeopointNumber and 3 pnThrough. "No
// points" (0) is not returned here; the caller passes it when chPoint is unticked.
int TfmImportDialog::PointNumbering() const {
  if (rbPointGeopoint->isChecked()) return 2;
  if (rbPointAuto->isChecked()) return 3;
  return 1;
}

// Empty when the list has no current item, which FormClose and the caller take as "no table".
std::string TfmImportDialog::TableOf(const QComboBox* list) { return list->currentText().toStdString(); }

void TfmImportDialog::chParcelClick() {
  // Points are written only as part of the parcel import, so they go when parcels go. Ticking
  // parcels again does not bring chPoint back.
  if (!chParcel->isChecked()) chPoint->setChecked(false);
}

void TfmImportDialog::chPointClick() { gbPoint->setEnabled(chPoint->isChecked()); }

// accept() and reject() both end here, so the boxes are settled before QDialog::done closes the
// dialog and the caller reads them.
void TfmImportDialog::done(int result) {
  FormClose();
  QDialog::done(result);
}

void TfmImportDialog::FormClose() {
  // cbSubParcel is left out because it has no box of its own; an empty parts list does not untick
  // chParcel.
  const std::pair<QCheckBox*, QComboBox*> targets[] = {
      {chBlock, cbBlock}, {chParcel, cbParcel}, {chPoint, cbPoint},         {chOMS, cbOMS},
      {chBound, cbBound}, {chZone, cbZone},     {chCoastLine, cbCoastLine}, {chOKS, cbOKS}};
  for (const auto& [box, list] : targets) {
    // Unticking chParcel here also unticks chPoint through the toggled signal, even if the points
    // list names a table.
    if (list->currentText().isEmpty()) box->setChecked(false);
  }
}

}  // namespace zemdesk::import
