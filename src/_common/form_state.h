// The choices a user made in a dialog (combo boxes, radio groups, check boxes, check lists),
// kept in the first row of the dialog's "Окно_" table of the project database, one column per
// control named exactly like it; the column's declared type says what it holds.
#pragma once

#include <memory>
#include <string>

class QWidget;

namespace zemdesk {

namespace db {
class TConnection;
}

// The first control named `name` below the container: children in order, each child's own
// subtree searched before the next child.
QWidget* FindControlByName(QWidget& container, const std::string& name);

// Puts the stored choices back. A table without rows, and a column without a value, read as
// 0 and No: combo boxes and radio groups go to item 0, check boxes and check lists are cleared.
void LoadFormSettings(QWidget& form, const std::string& table, const std::shared_ptr<db::TConnection>& connection);

// Stores the choices in the first row, creating it when the table has none. A check list of
// more than 32 items cannot be kept in its 32-bit mask: saving refuses with an error and
// writes nothing. A project database that refuses the row (read-only, held by another program) is
// told in one "Предупреждение" box: the choices are not kept, and nothing else changes. With
// `refusalTold` the window's own result already told why the database may not be changed, and the
// choices are left unkept without telling it twice.
void SaveFormSettings(QWidget& form, const std::string& table, const std::shared_ptr<db::TConnection>& connection,
                      bool refusalTold = false);

}  // namespace zemdesk
