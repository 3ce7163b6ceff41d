/*
 * Reads a dataset's state before posting or editing, so that Edit is not called on a row already
 * in edit or insert state.
 */
#include "_common/row_state.h"

#include "platform/db/db.h"
#include "platform/ui/message_box.h"

namespace zemdesk {

bool Editing(const db::TDataSet& ds) {
  return ds.State() == db::TDataSetState::dsEdit || ds.State() == db::TDataSetState::dsInsert;
}

void PostPending(db::TDataSet& ds) {
  // A closed dataset is passed over silently, as is an open one with no pending edit.
  if (ds.Active() && Editing(ds)) ds.Post();
}

void StartEditing(db::TDataSet& ds) {
  if (!Editing(ds)) ds.Edit();
}

bool ConfirmWarning(const char* question) {
  return ui::MessageBox({0, question, "Предупреждение", ui::TMsgButtons::mbYesNo}) == ui::TModalResult::mrYes;
}

std::vector<db::TField> RowFields(const db::TDataSet& list, const std::vector<std::string>& names) {
  std::vector<db::TField> fields;
  for (const std::string& n : names) fields.push_back(list.FieldByName(n));
  return fields;
}

}  // namespace zemdesk
