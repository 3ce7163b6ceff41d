/*
 * Keeps one table row in step with the controls bound to it. Typed text reaches the row through
 * Edit, which the posting and picking methods call first, so no change made by code overwrites
 * what the user typed. After a write the row is read again and loaded back into the controls.
 */
#include "land_management/title_row.h"

#include <stdexcept>

#include "_common/row_state.h"
#include "platform/db/db.h"

namespace zemdesk::land_management {

void TTitleRow::Open(const std::shared_ptr<db::TConnection>& con, const std::string& table) {
  table_ = std::make_unique<db::TTable>(con, table);
  table_->Open();
  table_->First();
  edits.SetDataSet(table_.get());
  edits.Load();
}

void TTitleRow::Close() {
  if (table_ && table_->Active()) table_->Close();
  // The binder lets go of the table before it is destroyed, or it would keep a dangling pointer.
  edits.SetDataSet(nullptr);
  table_.reset();
}

bool TTitleRow::Active() const { return table_ && table_->Active(); }

db::TTable& TTitleRow::Table() const {
  if (!Active()) throw std::runtime_error("Таблица заголовка не открыта.");
  return *table_;
}

void TTitleRow::Edit() {
  db::TTable& table = Table();
  // A row already being edited is left as it is, so earlier picks survive.
  if (table.State() == db::TDataSetState::dsBrowse) {
    if (table.IsEmpty()) {
      table.Append();
    } else {
      table.First();
      table.Edit();
    }
  }
  edits.Store();
}

void TTitleRow::Post() {
  db::TTable& table = Table();
  // With nothing pending or typed, an empty table stays empty.
  if (table.State() == db::TDataSetState::dsBrowse && !edits.Differs()) return;
  Edit();
  table.Post();
  // The row as the database has it now (defaults and the key of an appended row).
  table.Requery();
  table.First();
  edits.Load();
}

void TTitleRow::Cancel() {
  if (Active() && Editing(*table_)) table_->Cancel();
}

void TTitleRow::SetAndPost(const std::string& field, const db::TValue& value) {
  Edit();
  db::TTable& table = Table();
  table.FieldByName(field).SetValue(value);
  table.Post();
  table.Requery();
  table.First();
  edits.Load();
}

void TTitleRow::Pick(const reference::TSprSource& source, reference::TFieldSerch search,
                     const std::vector<std::string>& fields, const std::vector<uint8_t>& index) {
  Edit();
  reference::SelectSprFields(search, source, RowFields(Table(), fields), index);
  // Shows the picked values; the typed ones were stored by Edit above and come back unchanged.
  edits.Load();
}

}  // namespace zemdesk::land_management
