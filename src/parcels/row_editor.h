// What the row editors of the lists share: the OK and Cancel buttons, the row key, and an OK that
// closes the editor only once the row is written. A failed write shows its message and leaves
// the editor open with what the user typed. The data-bound editors hold their row in a query
// from opening to OK (post) or close (discard); a new row gets the next order number.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "_common/column_binder.h"
#include "_common/shown_form.h"
#include "parcels/editor_runner.h"

class QPushButton;
class QVBoxLayout;

namespace zemdesk::db {
class TConnection;
class TQuery;
}  // namespace zemdesk::db

namespace zemdesk::parcels {

using TConnectionPtr = std::shared_ptr<db::TConnection>;

class TRecordEditor : public TShownForm {
 public:
  ~TRecordEditor() override;
  const std::string& ID() const { return ID_; }
  // "&OK": writes the row and closes with OK; on failure shows the message and stays open.
  void bbOkClick();

 protected:
  TRecordEditor(QWidget* owner, TConnectionPtr con, std::string id, const char* name, const char* caption);
  // The area above the buttons, where the editor lays out its controls.
  QWidget* Body() const { return body_; }
  // Writes the row; throws on failure.
  virtual void Save() = 0;

  std::string ID_;
  bool IsInsert = false;
  bool IsBeginEdit = false;

 private:
  QWidget* body_;
};

class TRowEditor : public TRecordEditor {
 public:
  ~TRowEditor() override;
  db::TQuery& Row() const { return *row_; }

 protected:
  // `select` reads the row of ":ID" from `table`.
  TRowEditor(QWidget* owner, TConnectionPtr con, std::string id, const char* name, const char* caption,
             const char* table, const char* select);
  // Opens the row of the key for editing, or a new row numbered after the last one; shows it.
  void OpenRow();
  // The columns the editor sets itself before the row is posted (a kind clears others).
  virtual void BeforePost() {}
  void Save() override;
  // Whatever closes the editor: a row that was not posted is discarded.
  void done(int result) override;

  TColumnBinder links;

 private:
  const char* table_;
  std::unique_ptr<db::TQuery> row_;
};

// The runner of an editor keyed by an integer (0: a new row), whose form takes the key as text
// after the other arguments.
template <typename TForm, typename... TArgs>
bool RunKeyedEditor(QWidget* owner, int32_t winScale, int64_t& id, TArgs&&... args) {
  std::string key = id > 0 ? std::to_string(id) : std::string();
  if (!RunEditor<TForm>(owner, winScale, key, std::forward<TArgs>(args)..., key)) return false;
  id = std::stoll(key);
  return true;
}

}  // namespace zemdesk::parcels
