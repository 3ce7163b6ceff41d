// The boundary passages of the map-plan dialog: the list with its editor, moves of several rows
// at once, and the passages generated from the passage texts of the object's points in the GIS.
#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/list_order.h"
#include "_common/row_state.h"
#include "land_management/map_plan_border_edit.h"
#include "land_management/map_plan_dialog.h"
#include "platform/db/db.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/message_box.h"

namespace zemdesk::land_management {

namespace {

constexpr const char* kPoints = "Объекты_земл_точки";
constexpr const char* kScratch = "q_ozu_pnt";

struct TPassage {
  std::string first, last, text;
};

// The passages the GIS grouped: one per object, polygon and passage text (compared on its first
// 220 characters), from the smallest to the largest point number carrying that text.
std::vector<TPassage> GroupPassages(TMapInfo& MI) {
  MI.Exec("Select ID_объекта, Nпол, Min(Номер_точки) \"MinNp\", Max(Номер_точки) \"MaxNp\", Прохождение, "
          "Mid$(Прохождение, 1, 220) \"Pr\" From %s Where Len(Прохождение) > 0 Group By ID_объекта, Nпол, Pr Order By "
          "ID_объекта, Nпол, MinNp Into %s NoSelect",
          {kPoints, kScratch});
  const TQueryTable scratch(MI, kScratch);
  std::vector<TPassage> passages;
  if (scratch.RowCount() <= 0) return passages;
  for (MI.Fetch(kScratch, fdFirst); MI.IsSuccess && !MI.EOT(kScratch); MI.Fetch(kScratch, fdNext)) {
    passages.push_back({MI.Eval("%s.MinNp", {kScratch}).AsString, MI.Eval("%s.MaxNp", {kScratch}).AsString,
                        QString::fromStdString(MI.Eval("%s.Прохождение", {kScratch}).AsString).trimmed().toStdString()});
  }
  return passages;
}

// Replaces every passage by the generated ones, numbered from 1, as one change: any failure
// leaves the passages as they were.
void ReplacePassages(const std::shared_ptr<db::TConnection>& con, const std::vector<TPassage>& passages) {
  con->BeginTrans();
  try {
    con->Execute("Delete From Прохождения");
    db::TQuery insert(con);
    insert.SetSQL("Insert Into Прохождения (Nn, Точка1, Точка2, Прохождение) Values(:Nn, :Point1, :Point2, :Passage)");
    int nn = 1;
    for (const TPassage& p : passages) {
      insert.SetParam("Nn", nn++);
      insert.SetParam("Point1", p.first);
      insert.SetParam("Point2", p.last);
      insert.SetParam("Passage", p.text);
      insert.ExecSQL();
    }
    con->CommitTrans();
  } catch (...) {
    con->RollbackTrans();
    throw;
  }
}

}  // namespace

void TfmKPDoc::ReloadBorders(int64_t key) {
  setEnabled(false);
  struct TEnable {
    QWidget* w;
    ~TEnable() { w->setEnabled(true); }
  } enable{this};
  qBorders->Close();
  qBorders->Open();
  if (key > 0) qBorders->Locate("ID", db::TValue(key));
  grBorders->Reload();
}

void TfmKPDoc::GeneratePassages() {
  if (!qBorders->IsEmpty() && !ConfirmWarning("Удалить ранее внесенные описания прохождения?")) return;
  const std::vector<TPassage> passages = GroupPassages(*MI);
  if (passages.empty()) return;
  try {
    ReplacePassages(con, passages);
  } catch (...) {
    ReloadBorders(0);
    throw;
  }
  ReloadBorders(0);
}

namespace {

// Moves the selected rows one place up (walking from the first) or down (from the last); the walk
// stops at a row that is already first or last. Returns the rows' new record numbers.
std::vector<int> MoveSelected(db::TDataSet& list, std::vector<int> selected, bool up) {
  if (!up) std::reverse(selected.begin(), selected.end());
  for (int& recNo : selected) {
    if (!ExchangeListOrder(list, recNo, up ? recNo - 1 : recNo + 1)) break;
    const db::TValue key = list.FieldByName("ID").Value();
    list.Requery();
    list.Locate("ID", key);
    recNo = list.RecNo();
  }
  return selected;
}

}  // namespace

void TfmKPDoc::sbBordersClick(int tag) {
  PostPending(*qBorders);
  const std::vector<int> selected = grBorders->SelectedRecNos();
  int64_t key = 0;
  switch (tag) {
    case laAdd:
      if (EditBorderPart(this, *MI, con, key, WinScale)) ReloadBorders(key);
      break;
    case laEdit:
      if (qBorders->IsEmpty()) break;
      key = qBorders->FieldByName("ID").AsInteger();
      if (EditBorderPart(this, *MI, con, key, WinScale)) ReloadBorders(key);
      break;
    case laDelete: {
      if (qBorders->IsEmpty() || selected.empty()) break;
      if (ui::MessageBox({0, "Вы действительно хотите удалить выбранные строки?", "Предупреждение",
                          ui::TMsgButtons::mbYesNo}) != ui::TModalResult::mrYes) {
        break;
      }
      std::vector<db::TValue> keys;
      for (int recNo : selected) {
        qBorders->SetRecNo(recNo);
        keys.push_back(qBorders->FieldByName("ID").Value());
      }
      for (const db::TValue& k : keys) {
        if (qBorders->Locate("ID", k)) qBorders->Delete();
      }
      grBorders->clearSelection();
      ReloadBorders(0);
      break;
    }
    case laUp:
    case laDown: {
      if (qBorders->IsEmpty() || selected.empty()) break;
      const std::vector<int> moved = MoveSelected(*qBorders, selected, tag == laUp);
      const db::TValue current = qBorders->FieldByName("ID").Value();
      grBorders->Reload();
      for (int recNo : moved) {
        const int row = grBorders->Model().RowOfRecNo(recNo);
        grBorders->selectionModel()->select(grBorders->Model().index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
      }
      qBorders->Locate("ID", current);
      return;
    }
    case laPick:
      GeneratePassages();
      break;
    default:
      break;
  }
  if (!qBorders->IsEmpty()) grBorders->SelectRecNo(qBorders->RecNo());
}

bool TfmKPDoc::eventFilter(QObject* watched, QEvent* event) {
  if (auto* button = qobject_cast<QPushButton*>(watched)) {
    if (event->type() == QEvent::Enter) stHint->setText(button->toolTip());
    if (event->type() == QEvent::Leave) stHint->clear();
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zemdesk::land_management
