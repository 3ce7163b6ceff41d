/*
 * Runs the buttons of a list kept in the user's order. EditedListClick carries the row's key
 * through the chosen action and, after a change, passes it to ReopenAt, which finds the row again
 * by ID because record numbers may have shifted. Moving a row reopens the list inside MoveListRow
 * instead.
 */
#include "parcels/ordered_list.h"

#include "_common/list_order.h"
#include "_common/next_nn.h"
#include "_common/row_state.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/message_box.h"
#include "reference/pickers.h"

namespace zemdesk::parcels {

db::TValue RowKey(const db::TDataSet& list) {
  return list.IsEmpty() ? db::TValue() : list.FieldByName("ID").Value();
}

void ReopenAt(db::TDataSet& list, ui::TDBGrid& grid, const db::TValue& key) {
  if (!list.ReopenAt("ID", key)) list.First();
  grid.Reload();
  if (!list.IsEmpty()) grid.SelectRecNo(list.RecNo());
}

bool MoveListRow(QWidget& window, db::TDataSet& list, ui::TDBGrid& grid, bool up) {
  const int recNo = list.RecNo();
  window.setEnabled(false);
  // The destructor enables the window again on every way out, including the early return and an
  // exception.
  struct TEnable {
    QWidget& w;
    ~TEnable() { w.setEnabled(true); }
  } enable{window};
  // Taken before the exchange, while the list still stands on the row being moved.
  const db::TValue key = RowKey(list);
  if (!ExchangeListOrder(list, recNo, up ? recNo - 1 : recNo + 1)) return false;
  ReopenAt(list, grid, key);
  return true;
}

std::string PickListRow(const reference::TSprSource& source, db::TDataSet& list,
                        const std::shared_ptr<db::TConnection>& con, const char* listTable,
                        const std::vector<std::string>& fields, const std::vector<uint8_t>& index,
                        const std::function<void()>& complete) {
  list.Append();
  const bool chosen = reference::PickIntoRow(reference::TFieldSerch::fsByIndex, source, list, fields, index, [&] {
    // Runs inside the picker's callback, when the new row is being filled; complete comes after
    // and may change what is set here.
    list.FieldByName("Nn").SetAsInteger(NextNn(con, listTable));
    if (complete) complete();
  });
  return chosen ? std::to_string(list.LastInsertID()) : std::string();
}

void EditedListClick(const TEditedList& l, int tag) {
  const auto log = [&l](TListStep step, const std::string& key) {
    if (l.log) l.log(step, key);
  };
  log(TListStep::Begin, {});
  l.grid.clearSelection();
  std::string key = l.list.IsEmpty() ? std::string() : RowKey(l.list).AsString();
  bool changed = false;
  switch (tag) {
    case laAdd:
      // An empty key asks the editor for a new row, which then writes the new key back.
      key.clear();
      log(TListStep::Adding, key);
      changed = l.edit(key);
      if (changed) log(TListStep::Added, key);
      break;
    case laEdit:
      if (l.list.IsEmpty()) break;
      log(TListStep::Changing, key);
      changed = l.edit(key);
      if (changed) log(TListStep::Changed, key);
      break;
    case laDelete:
      if (l.list.IsEmpty() || !ConfirmWarning("Вы действительно хотите удалить выбранную строку?")) break;
      log(TListStep::Deleting, key);
      try {
        l.list.Delete();
        log(TListStep::Deleted, key);
      } catch (const std::exception& e) {
        ui::ShowError(e.what());
      }
      // Set after a failed deletion too, so the list is read again. After a successful one the key
      // is gone, and ReopenAt falls back to the first row.
      changed = true;
      break;
    case laUp:
    case laDown:
      // The list is already reopened here, so changed stays false and the reopening steps are not
      // logged.
      MoveListRow(l.window, l.list, l.grid, tag == laUp);
      break;
    case laPick:
      key = l.pick();
      changed = !key.empty();
      break;
    default:
      break;
  }
  if (changed) {
    log(TListStep::Reopening, key);
    ReopenAt(l.list, l.grid, IdValue(key));
    log(TListStep::Reopened, key);
  }
  log(TListStep::Selecting, key);
  // The selection was cleared at the start, so it is restored even when nothing changed.
  if (!l.list.IsEmpty()) l.grid.SelectRecNo(l.list.RecNo());
  log(TListStep::End, key);
}

}  // namespace zemdesk::parcels
