/*
 * Shows the reference book's coordinate systems in a grid, lets the user maintain them and copies
 * the selected ones into a project. Two connections are used: conSpr serves the book and its query
 * qCs, con receives the copies. The region filter, the editor, deletion and copying all work
 * through the current row of qCs, so the grid is reloaded after the data or the filter changes and
 * the current row is selected again. CoordSystemListClick does the similar work for a document's
 * own list and opens this window when systems are to be copied.
 */
#include "reference/coord_sys_list.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "_common/list_filling.h"
#include "_common/row_state.h"
#include "_common/window_errors.h"
#include "platform/db/dataset.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "reference/coord_systems.h"

namespace zemdesk {
namespace {

constexpr const char* kAllRegions = "Все";

// The tag is kept as a property of the button, where the click handler made in the constructor
// reads it back to choose the action.
QToolButton* AddToolButton(QWidget* parent, const char* name, const QString& text, const QString& hint, int tag) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setToolTip(hint);
  button->setProperty("tag", tag);
  button->setFixedSize(25, 25);
  return button;
}

// The region code that an item "<ID> - <name>" of the region list stands for, quoted for a
// filter.
std::string RegionLiteral(const QString& item) { return db::QuotedStr(item.left(2).toStdString()); }

}  // namespace

// The query is created here without a connection, because the grid needs a reference to it at
// once, while conSpr is assigned only after construction. FormShow connects and opens it.
TfmSprCoordSys::TfmSprCoordSys(QWidget* owner, int32_t winScale)
    : TShownForm(owner, Qt::Tool), qCs(std::make_unique<db::TQuery>()) {
  WinScale = winScale;
  setObjectName("fmSprCoordSys");
  setWindowTitle("Список систем координат");
  setSizeGripEnabled(true);
  resize(559, 454);

  auto* top = new QWidget(this);
  auto* topRow = new QHBoxLayout(top);
  topRow->setContentsMargins(8, 4, 8, 4);
  topRow->addWidget(new QLabel("Регион РФ", top));
  cbRegion = new QComboBox(top);
  cbRegion->setObjectName("cbRegion");
  cbRegion->setMinimumWidth(330);
  topRow->addWidget(cbRegion);
  sbCsAdd = AddToolButton(top, "sbCsAdd", "+", "Добавить систему координат", 0);
  sbCsEdit = AddToolButton(top, "sbCsEdit", "...", "Изменить систему координат", 1);
  sbCsDel = AddToolButton(top, "sbCsDel", "-", "Удалить систему координат", 2);
  for (QToolButton* button : {sbCsAdd, sbCsEdit, sbCsDel}) {
    topRow->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, button] { tbScClick(button->property("tag").toInt()); });
  }
  topRow->addStretch();

  grCs = new ui::TDBGrid(*qCs, this);
  grCs->setObjectName("grCs");
  grCs->setProperty("tag", 1);
  grCs->SetMultiSelect(true);
  grCs->SetFindDialog(true);
  grCs->verticalHeader()->hide();
  grCs->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  // Positions in "Select * From CoordSystems": ID, SRF, Content, CsZone, Projection.
  grCs->SetColumns({{1, 30, false, false, "Рег.", Qt::AlignCenter},
                    {0, 70, false, false, "Код", Qt::AlignCenter},
                    {2, 390, false, false, "Наименование"},
                    {3, 40, false, false, "Зона", Qt::AlignCenter}});
  grCs->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A double click edits the row, as the button with tag 1 does; it does not choose the system.
  connect(grCs, &QAbstractItemView::doubleClicked, this, [this] { tbScClick(1); });

  auto* bottom = new QWidget(this);
  auto* bottomRow = new QHBoxLayout(bottom);
  bottomRow->setContentsMargins(8, 6, 8, 8);
  bottomRow->addStretch();
  bbOk = new QPushButton("&Выбрать", bottom);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbCancel = new QPushButton("Отмена", bottom);
  bbCancel->setObjectName("bbCancel");
  bottomRow->addWidget(bbOk);
  bottomRow->addWidget(bbCancel);
  connect(bbOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(top);
  layout->addWidget(grCs, 1);
  layout->addWidget(bottom);
  ui::ScaleForm(*this, WinScale);
}

// Deleting a child widget also takes it off its parent's list, so the form does not delete the
// grid a second time.
TfmSprCoordSys::~TfmSprCoordSys() {
  // The grid reads qCs to its end; qCs goes before the form's child widgets would.
  delete grCs;
}

void TfmSprCoordSys::FormShow() {
  qCs->SetConnection(conSpr);
  qCs->SetSQL("Select * From CoordSystems");
  // Must be the first item: index 0 means "no single region" in RegionFilter, and the loop below
  // starts at 1 to skip it.
  cbRegion->addItem(kAllRegions);
  FillComboFromTable(conSpr, *cbRegion, "dRegionSRF", "ID & \" - \" & Content", "Used=True", SRFFilter, false);
  if (cbRegion->currentIndex() < 0) cbRegion->setCurrentIndex(0);

  // "Все": every region in use; with none in use the empty filter shows every system.
  std::string all;
  // Regions 50 and 77 give the filter "SRF=50 or SRF=77", with each code quoted.
  for (int i = 1; i < cbRegion->count(); ++i) {
    all += (all.empty() ? "SRF=" : " or SRF=") + RegionLiteral(cbRegion->itemText(i));
  }
  // From here on the member holds a filter and no longer a region code. The code was needed only
  // for the preselection above, so the overwriting must stay after it.
  SRFFilter = all;

  qCs->Open();
  RegionFilter();
  // Connected last, so that filling the list does not start RegionFilter before the query is open.
  connect(cbRegion, &QComboBox::currentIndexChanged, this, [this] { RunHandled([this] { RegionFilter(); }); });
}

// The filter is switched off while its text changes and on again afterwards. The grid is reloaded
// only then, so it shows the new set of rows, starting at the first.
void TfmSprCoordSys::RegionFilter() {
  qCs->SetFiltered(false);
  qCs->SetFilter(cbRegion->currentIndex() <= 0 ? SRFFilter
                                                : "SRF=" + RegionLiteral(cbRegion->currentText()));
  qCs->SetFiltered(true);
  qCs->First();
  grCs->Reload();
  SelectCurrentRow();
  grCs->setFocus();
}

// With no rows left by the filter there is no record number to select.
void TfmSprCoordSys::SelectCurrentRow() {
  if (qCs->IsEmpty()) return;
  grCs->SelectRecNo(qCs->RecNo());
}

// The buttons and the double click share this entry, so errors of all the actions are handled in
// one place.
void TfmSprCoordSys::tbScClick(int tag) {
  RunHandled([this, tag] { ChangeBook(tag); });
}

// Editing and deleting apply to the query's current row, not to the rows selected in the grid. A
// cancelled editor or a refused deletion leaves `changed` false, and the query is not run again.
void TfmSprCoordSys::ChangeBook(int tag) {
  grCs->clearSelection();
  bool changed = false;
  if (tag == 0) {
    changed = EditCoordSys(this, *CallerMI, conSpr, *qCs, false, WinScale);
  } else if (tag == 1 && !qCs->IsEmpty()) {
    changed = EditCoordSys(this, *CallerMI, conSpr, *qCs, true, WinScale);
  } else if (tag == 2 && !qCs->IsEmpty() &&
             ui::MessageBox({0, "Вы действительно хотите удалить систему координат?", "Предупреждение",
                             ui::TMsgButtons::mbYesNo}) == ui::TModalResult::mrYes) {
    // The row is deleted by a separate statement on the book's connection, which qCs does not
    // notice by itself; hence the Requery below.
    db::TQuery del(conSpr);
    del.SetSQL("Delete From CoordSystems Where ID=:ID");
    del.SetParam("ID", qCs->FieldByName("ID").Value());
    del.ExecSQL();
    changed = true;
  }
  if (changed) {
    qCs->Requery();
    grCs->Reload();
  }
  // Also needed when nothing changed, because the selection was cleared at the start.
  SelectCurrentRow();
}

void TfmSprCoordSys::accept() {
  // A failed copy keeps the window open.
  bool copied = false;
  // The flag is set only after the whole copy, so an error at any system leaves it false.
  RunHandled([&] {
    CopyChosen();
    copied = true;
  });
  if (copied) QDialog::accept();
}

// Each system is posted before the next one is taken, so an error ends the loop with the earlier
// systems already posted. The record numbers count within the filtered query, so the filter must
// not change during the loop.
void TfmSprCoordSys::CopyChosen() {
  const std::vector<int> chosen = grCs->SelectedRecNos();
  for (int recNo : chosen) {
    qCs->SetRecNo(recNo);
    db::TQuery q(con);
    q.SetSQL("Select * From CoordSystems Where ID=:ID");
    q.SetParam("ID", qCs->FieldByName("ID").Value());
    q.Open();
    // The lookup by ID decides between a new row and an overwritten one; copying the same system
    // twice therefore updates its row instead of adding another.
    if (q.IsEmpty()) {
      q.Insert();
    } else {
      q.Edit();
    }
    CopyCoordSystem(*qCs, q);
    q.Post();
    q.Close();
  }
}

// Fields are matched by name, so the two tables may order their columns differently. A new column
// that should travel with a system has to be added to this list.
void CopyCoordSystem(const db::TDataSet& from, db::TDataSet& to) {
  for (const char* field : {"ID", "SRF", "Content", "CsZone", "Projection"}) {
    to.FieldByName(field).SetAsString(from.FieldByName(field).AsString());
  }
}

bool SelectCoordSystems(QWidget* owner, TMapInfo& CallerMI, const std::shared_ptr<db::TConnection>& con,
                        const std::shared_ptr<db::TConnection>& conSpr, const std::string& srf, int32_t winScale) {
  // The region and the connections must be set before ExecModal, since FormShow uses them to fill
  // the region list and open the query.
  TfmSprCoordSys form(owner, winScale);
  form.CallerMI = &CallerMI;
  form.con = con;
  form.conSpr = conSpr;
  form.SRFFilter = srf;
  const bool ok = ui::ExecModal(form) == QDialog::Accepted;
  if (owner) owner->setFocus();
  return ok;
}

void CoordSystemListClick(QWidget* owner, TMapInfo& CallerMI, const std::shared_ptr<db::TConnection>& con,
                          const std::shared_ptr<db::TConnection>& conSpr, db::TDataSet& list, ui::TDBGrid& grid,
                          int tag, const std::string& srf, int32_t winScale) {
  grid.clearSelection();
  switch (tag) {
    case 0:
    case 1:
      // The editor writes to the document's own dataset; conSpr only supplies its list of regions.
      EditCoordSys(owner, CallerMI, conSpr, list, tag == 1, winScale);
      break;
    case 2:
      if (!list.IsEmpty() && ConfirmWarning("Вы действительно хотите удалить систему координат?")) {
        list.Delete();
      }
      break;
    case 5:
      // Comes before the copy because the list is closed and opened again afterwards.
      PostPending(list);
      if (SelectCoordSystems(owner, CallerMI, con, conSpr, srf, winScale)) {
        // The copies were written by other queries, so the list has to be read anew to show them.
        list.Close();
        list.Open();
        list.Last();
      }
      break;
    default:
      break;
  }
  grid.Reload();
  // Runs for every tag, also after a cancelled action, because the selection was cleared at the
  // start.
  if (!list.IsEmpty()) grid.SelectRecNo(list.RecNo());
}

}  // namespace zemdesk
