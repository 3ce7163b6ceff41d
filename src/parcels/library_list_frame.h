#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "parcels/focus_back.h"
#include "parcels/grid_list.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"

class QHBoxLayout;

namespace zemdesk::db {
class TConnection;
class TValue;
}  // namespace zemdesk::db

namespace zemdesk::parcels {

// Deletes the library row after the user agrees; false when the user declines.
bool DeleteLibraryRow(const std::shared_ptr<db::TConnection>& con, const char* table, const db::TValue& id);

// A library of the reference books `con` whose chosen entries are copied into the project
// `con_src`; each library says how it lists, edits and copies one entry of `table`.
class TLibraryList : public TGridList {
 public:
  void FormShow() override;
  // Toolbar actions by tag: 0 add, 1 edit, 2 delete.
  void ToolClick(int tag);
  // "&Выбрать": copies the selected entries into the project.
  void bbSelectClick();

 protected:
  TLibraryList(QWidget* owner, std::shared_ptr<db::TConnection> con, std::shared_ptr<db::TConnection> con_src,
               int32_t winScale, const char* table);

  // The frame the libraries of documents and of right holders share: "Добавить", "Изменить",
  // "Удалить" above the grid (tags 0 to 2, tb0..tb2), a double click on the grid to edit, and
  // "&Выбрать"/"Отмена" at the end of the library's `bottom` row. A pick copies and closes the
  // window as chosen, even after an error box.
  void LayOut(QHBoxLayout* bottom);
  // Opens the list again on the row `id` (empty: the first row).
  void Reopen(const std::string& id);

  std::shared_ptr<db::TConnection> con_src;

 private:
  // Gives the query the list's statement and its parameters.
  virtual void SetListSQL() = 0;
  // Runs the entry's editor on `id` (empty: a new entry); true on OK with `id` the entry's ID.
  virtual bool EditEntry(std::string& id) = 0;
  // Copies the query's current entry into the project.
  virtual void CopyEntry() = 0;

  const char* table_;
};

// Shows the library form modally and closes its query after; true on "&Выбрать".
template <typename TForm, typename... TArgs>
bool RunLibrary(QWidget* owner, int32_t winScale, TArgs&&... args) {
  TFocusBack focusBack(owner);
  TForm form(owner, std::forward<TArgs>(args)..., winScale);
  ui::ScaleForm(form, winScale);
  form.PrepareBeforeShow();
  const bool ok = ui::ExecModal(form) == QDialog::Accepted;
  form.Query().Close();
  return ok;
}

}  // namespace zemdesk::parcels
