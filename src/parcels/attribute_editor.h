// What the editors of one parcel attribute row (category, permitted use, encumbrance, forest
// data) share: the connections, the row's ID carried as text, the buttons "&Удалить", "&OK" and
// "Отмена", saving by an insert or an update statement, and deleting the row.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "_common/shown_form.h"
#include "platform/db/value.h"

class QAbstractButton;
class QGridLayout;
class QPushButton;

namespace zemdesk::db {
class TConnection;
class TQuery;
}

namespace zemdesk::parcels {

using TConnectionPtr = std::shared_ptr<db::TConnection>;
using TParams = std::vector<std::pair<std::string, db::TValue>>;

class TfmAttributeEditor : public TShownForm {
 public:
  const std::string& ID() const { return ID_; }

  virtual void bbOkClick() = 0;
  // Deletes the row without a question, empties the ID (the caller clears its link) and closes
  // with OK; the document the row cited stays.
  void bbDelClick();

 protected:
  TfmAttributeEditor(QWidget* owner, TConnectionPtr con, TConnectionPtr conSpr, std::string id, int32_t winScale,
                     const char* table);

  // Lays the three buttons on the row of the grid.
  void AddButtons(QGridLayout* grid, int row, int columns);
  // Runs the handler on a click; a failure is shown in the error box.
  void OnClick(QAbstractButton* button, std::function<void()> handler);
  // Reads the row of ID_ with the statement; IsInsert when there is none.
  void OpenRow(db::TQuery& q, const char* sql);
  // The insert (new row) or the update of ID_ with the values; after an insert ID_ is the
  // inserted row's.
  void SaveRow(const char* insertSql, const char* updateSql, const TParams& values);

  std::string ID_;
  bool IsInsert = false;
  bool IsBeginEdit = false;
  QPushButton* bbDel;

 private:
  std::string table_;
};

}  // namespace zemdesk::parcels
