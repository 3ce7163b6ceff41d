/*
 * Shows the geodetic points of table Геопункты in a modal window and appends the selected ones to
 * a dataset the caller passes in. One query, qGeos, serves the grid, the filter, the edits and the
 * final copy, so its current record moves with whatever ran last. SelectGeopoints sets the
 * connection and the target dataset before the window is prepared; FormShow needs the first to
 * open the query, and bbOkClick copies into the second.
 */
#include "boundary_plan/geopoints_select.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "_common/window_errors.h"
#include "parcels/focus_back.h"
#include "platform/db/db.h"
#include "platform/ui/controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "platform/ui/ok_cancel_row.h"
#include "reference/pickers.h"

namespace zemdesk::boundary_plan {

namespace {

// The fields a chosen point takes from the reference book, by name.
constexpr const char* kCopied[] = {"Тип",
                                   "Наименование_сети",
                                   "Класс_сети",
                                   "Название",
                                   "Тип_МЗ",
                                   "X",
                                   "Y",
                                   "Состояние_наружное_знака",
                                   "Состояние_центра_знака",
                                   "Состояние_марки_знака",
                                   "Состояние_дата",
                                   "Система_координат",
                                   "CsCode"};

}  // namespace

// With net "ГГС", an empty point and class "2" the result has two conditions, Наименование_сети
// with the pattern %ГГС% and Класс_сети with %2%, and one " and " between them.
std::string GeopointFilter(const std::string& net, const std::string& point, const std::string& cls) {
  std::string filter;
  // The first element spells out std::pair to fix the element type for the bare braces after it.
  // The pairs hold addresses, so the three texts are not copied.
  for (const auto& [column, value] : {std::pair{"Наименование_сети", &net}, {"Название", &point}, {"Класс_сети", &cls}}) {
    if (value->empty()) continue;
    if (!filter.empty()) filter += " and ";
    // Typed text reaches the filter only as a quoted literal.
    filter += std::string(column) + " Like " + db::QuotedStr("%" + *value + "%");
  }
  return filter;
}

TfmGeopoints::TfmGeopoints(QWidget* owner, int32_t progId, int32_t winScale)
    : TShownForm(owner), ProgId(progId), qGeos(std::make_unique<db::TQuery>()) {
  WinScale = winScale;
  setObjectName("fmGeopoints");
  setWindowTitle("Перечень геодезических пунктов");
  // bbOkClick looks up the names in kCopied in this result, so a column listed there has to stay
  // in this select.
  qGeos->SetSQL(
      "Select g.ID, g.Nn, g.Тип, (Select Code From dGeoNets Where ID = g.Тип) As Тип_сети, g.Наименование_сети, "
      "g.Класс_сети, g.Название, g.Тип_МЗ, g.X, g.Y, g.Состояние_наружное_знака, g.Состояние_центра_знака, "
      "g.Состояние_марки_знака, g.Состояние_дата, g.Система_координат, g.CsCode From Геопункты g Order By g.Nn");
  // The select also reads dGeoNets through its subquery, so the table that changes apply to is
  // named explicitly.
  qGeos->SetUpdateTable("Геопункты");

  auto* layout = new QVBoxLayout(this);
  auto* tools = new QHBoxLayout();
  layout->addLayout(tools);
  for (auto [name, hint, tag] : {std::tuple{"tbGeoAdd", "Добавить", 0}, {"tbGeoEdit", "Изменить", 1},
                                 {"tbGeoDel", "Удалить", 2}}) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(hint);
    button->setToolTip(hint);
    button->setProperty("tag", tag);
    tools->addWidget(button);
    // A copy of the binding: a lambda may not capture a structured binding in every compiler in use.
    connect(button, &QToolButton::clicked, this,
            [this, tag = tag] { RunHandled([&] { tbGeosClick(tag); }); });
  }
  tools->addSpacing(20);
  tools->addWidget(new QLabel("Фильтр", this));
  // The pairs carry the addresses of the member pointers, so the loop both creates an edit and
  // stores it in its member.
  for (auto [edit, name] : {std::pair{&edFilterNet, "edFilterNet"}, {&edFilterPoint, "edFilterPoint"},
                            {&edFilterClass, "edFilterClass"}}) {
    *edit = new QLineEdit(this);
    (*edit)->setObjectName(name);
    tools->addWidget(*edit);
    connect(*edit, &QLineEdit::textChanged, this, [this] { RunHandled([this] { edFilterChange(); }); });
  }
  auto* sbClearFilter = new QPushButton("X", this);
  sbClearFilter->setObjectName("sbClearFilter");
  tools->addWidget(sbClearFilter);
  connect(sbClearFilter, &QPushButton::clicked, this, [this] { RunHandled([this] { sbClearFilterClick(); }); });

  grGeos = new ui::TDBGrid(*qGeos, this);
  grGeos->setObjectName("grGeos");
  grGeos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grGeos->SetMultiSelect(true);
  grGeos->SetTextLines(4);
  layout->addWidget(grGeos, 1);
  connect(grGeos, &QAbstractItemView::doubleClicked, this, [this] { RunHandled([this] { tbGeosClick(1); }); });

  QPushButton* bbOk = ui::AddOkCancelRow(*this, *layout, "&Выбрать");
  // The copy runs before accept, while the selection still exists. With no row selected nothing is
  // copied, yet the window is still accepted.
  connect(bbOk, &QPushButton::clicked, this, [this] {
    RunHandled([this] { bbOkClick(); });
    accept();
  });
  resize(900, 500);
}

// qGeos is a member and dies before the QWidget base deletes its children, so the grid that refers
// to it has to go first.
TfmGeopoints::~TfmGeopoints() { delete grGeos; }

void TfmGeopoints::FormShow() {
  qGeos->SetConnection(con);
  qGeos->Open();
  edFilterChange();
}

void TfmGeopoints::edFilterChange() {
  grGeos->setEnabled(false);
  const std::string filter = GeopointFilter(edFilterNet->text().toStdString(), edFilterPoint->text().toStdString(),
                                            edFilterClass->text().toStdString());
  // Enables the grid again on leaving the method, also when the requery throws.
  struct TEnable {
    QWidget* w;
    ~TEnable() { w->setEnabled(true); }
  } enable{grGeos};
  qGeos->SetFilter(filter);
  // Three empty fields give an empty filter, which switches filtering off and brings back the full
  // list.
  qGeos->SetFiltered(!filter.empty());
  qGeos->Requery();
  qGeos->First();
  grGeos->Reload();
  if (!qGeos->IsEmpty()) grGeos->SelectRecNo(qGeos->RecNo());
  grGeos->setFocus();
}

// The signals are blocked while the fields are cleared; otherwise up to three requeries would run,
// where the one call at the end is enough.
void TfmGeopoints::sbClearFilterClick() {
  for (QLineEdit* edit : {edFilterNet, edFilterPoint, edFilterClass}) {
    const QSignalBlocker quiet(edit);
    edit->clear();
  }
  edFilterChange();
}

void TfmGeopoints::tbGeosClick(int tag) {
  grGeos->clearSelection();
  switch (tag) {
    case 0:
    case 1:
      // Adding and editing share this call and differ in the tag == 1 argument. A double click on
      // the grid arrives here with tag 1.
      reference::EditSprRecord(nullptr, this, ProgId, con, con, "Геопункты", *qGeos, tag == 1, WinScale);
      break;
    case 2:
      // The empty check comes first, so no confirmation is asked when there is nothing to delete.
      if (!qGeos->IsEmpty() &&
          ui::MessageBox({0, "Вы действительно хотите удалить выбранную строку?", "Предупреждение",
                          ui::TMsgButtons::mbYesNo}) == ui::TModalResult::mrYes) {
        qGeos->Delete();
      }
      break;
    default:
      break;
  }
  grGeos->Reload();
  if (!qGeos->IsEmpty()) grGeos->SelectRecNo(qGeos->RecNo());
}

void TfmGeopoints::bbOkClick() {
  // The record numbers are taken before the loop starts moving the query. Records 2 and 5 selected
  // give two appended and posted rows.
  const std::vector<int> chosen = grGeos->SelectedRecNos();
  if (chosen.empty() || !tab) return;
  grGeos->setEnabled(false);
  struct TEnable {
    QWidget* w;
    ~TEnable() { w->setEnabled(true); }
  } enable{grGeos};
  for (const int recNo : chosen) {
    qGeos->SetRecNo(recNo);
    tab->Append();
    for (const char* name : kCopied) tab->FieldByName(name).SetValue(qGeos->FieldByName(name).Value());
    // Each post of the point list writes the point into the GIS.
    tab->Post();
  }
}

bool SelectGeopoints(QWidget* owner, int32_t progId, const std::shared_ptr<db::TConnection>& con, db::TDataSet& tab,
                     int32_t winScale) {
  // Declared before the form, so it is destroyed after it, once the window is gone.
  parcels::TFocusBack focusBack(owner);
  TfmGeopoints form(owner, progId, winScale);
  ui::ScaleForm(form, winScale);
  form.con = con;
  form.tab = &tab;
  form.PrepareBeforeShow();
  return ui::ExecModal(form) == QDialog::Accepted;
}

}  // namespace zemdesk::boundary_plan
