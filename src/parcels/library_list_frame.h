#pragma once

#include <functional>
#include <memory>

class QDialog;
class QHBoxLayout;
class QVBoxLayout;

namespace zemdesk::db {
class TConnection;
class TValue;
}  // namespace zemdesk::db

namespace zemdesk::parcels {

// The libraries of documents and of right holders share their frame: "Добавить", "Изменить",
// "Удалить" above the grid (tags 0 to 2, tb0..tb2) and "&Выбрать"/"Отмена" at the end of the
// bottom row. A pick runs the handler and closes the window as chosen, even after an error box.
QHBoxLayout* LibraryTools(QDialog* form, std::function<void(int)> toolClick);
void AddLibrarySelect(QDialog* form, QHBoxLayout* bottom, std::function<void()> select);

// Deletes the library row after the user agrees; false when the user declines.
bool DeleteLibraryRow(const std::shared_ptr<db::TConnection>& con, const char* table, const db::TValue& id);

}  // namespace zemdesk::parcels
