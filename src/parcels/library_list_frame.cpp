/*
 * Runs a library window: lists the entries, adds, edits and deletes them, and copies the selected
 * ones into the project. The derived library supplies the statement, the editor and the copying,
 * while this class decides when they run. Changes go through ToolClick and end in Reopen, which
 * reads the list again.
 */
#include "parcels/library_list_frame.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "_common/row_state.h"
#include "_common/window_errors.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"
#include "platform/ui/db_grid.h"

namespace zemdesk::parcels {

bool DeleteLibraryRow(const std::shared_ptr<db::TConnection>& con, const char* table, const db::TValue& id) {
  if (!ConfirmWarning("Вы действительно хотите удалить выбранную строку?")) return false;
  db::TQuery del(con);
  del.SetSQL(std::string("Delete From ") + table + " Where ID = :ID");
  del.SetParam("ID", id);
  del.ExecSQL();
  return true;
}

TLibraryList::TLibraryList(QWidget* owner, std::shared_ptr<db::TConnection> con,
                           std::shared_ptr<db::TConnection> con_src, int32_t winScale, const char* table)
    : TGridList(owner, con), con_src(std::move(con_src)), table_(table) {
  this->con = std::move(con);
  WinScale = winScale;
  q->SetUpdateTable(table);
}

// The first opening waits until here because a constructor cannot reach the derived class's
// SetListSQL.
void TLibraryList::FormShow() {
  Reopen({});
  grid_->setFocus();
}

void TLibraryList::LayOut(QHBoxLayout* bottom) {
  auto* tools = new QHBoxLayout;
  int tag = 0;
  for (const char* caption : {"Добавить", "Изменить", "Удалить"}) {
    auto* button = new QToolButton(this);
    button->setText(caption);
    button->setObjectName(QString("tb%1").arg(tag));
    // The tag is captured by value, as the loop goes on counting: 0, 1 and 2 for the three
    // captions.
    connect(button, &QToolButton::clicked, this, [this, tag] { RunHandled([&] { ToolClick(tag); }); });
    tools->addWidget(button);
    ++tag;
  }
  tools->addStretch();
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { RunHandled([this] { ToolClick(1); }); });
  auto* bbSelect = new QPushButton("&Выбрать", this);
  bbSelect->setObjectName("bbSelect");
  bbSelect->setDefault(true);
  auto* bbCancel = new QPushButton("Отмена", this);
  bbCancel->setObjectName("bbCancel");
  bottom->addWidget(bbSelect);
  bottom->addWidget(bbCancel);
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(bbSelect, &QPushButton::clicked, this, [this] {
    RunHandled([this] { bbSelectClick(); });
    accept();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(grid_);
  layout->addLayout(bottom);
}

// The selection is dropped first because its rows belong to the old result. After the reload the
// query's current row is selected, if there is one.
void TLibraryList::Reopen(const std::string& id) {
  grid_->clearSelection();
  SetListSQL();
  q->Open();
  if (!id.empty()) q->Locate("ID", IdValue(id));
  grid_->Reload();
  if (!q->IsEmpty()) grid_->SelectRecNo(q->RecNo());
}

void TLibraryList::ToolClick(int tag) {
  // Only adding works on an empty list, since the other actions read the current row.
  if (tag != 0 && q->IsEmpty()) return;
  if (tag == 2) {
    // The entry only: its documents may be cited elsewhere in the library.
    if (DeleteLibraryRow(con, table_, q->Field(0).Value())) Reopen({});
    return;
  }
  std::string id = tag == 0 ? std::string() : q->Field(0).AsString();
  // EditEntry writes the identifier of a new entry into id, which lets Reopen land on it.
  if (EditEntry(id)) Reopen(id);
}

void TLibraryList::bbSelectClick() {
  grid_->setUpdatesEnabled(false);
  // The destructor turns redrawing on again even when CopyEntry throws.
  struct TRedraw {
    QWidget* grid;
    ~TRedraw() { grid->setUpdatesEnabled(true); }
  } redraw{grid_};
  for (int recNo : grid_->SelectedRecNos()) {
    // CopyEntry reads the query's current row, so the query is moved to each selected record
    // first.
    q->SetRecNo(recNo);
    CopyEntry();
  }
}

}  // namespace zemdesk::parcels
