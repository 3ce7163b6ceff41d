// What every window that edits rows of a dataset asks of the row: whether it is being edited, a
// pending edit posted or started, the question before a row is deleted and the columns a
// reference-book pick fills.
#pragma once

#include <string>
#include <vector>

namespace zemdesk::db {
class TDataSet;
class TField;
}  // namespace zemdesk::db

namespace zemdesk {

// The row is being edited or inserted.
bool Editing(const db::TDataSet& ds);
// Posts the row when it is being edited or inserted.
void PostPending(db::TDataSet& ds);
// Puts the row into edit state unless it is being edited or inserted already.
void StartEditing(db::TDataSet& ds);

// Asks `question` with Yes and No under "Предупреждение"; true for Yes.
bool ConfirmWarning(const char* question);

// The columns of the list's current row named `names`, in that order.
std::vector<db::TField> RowFields(const db::TDataSet& list, const std::vector<std::string>& names);

}  // namespace zemdesk
