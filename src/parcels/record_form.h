// What the library editors of one record keep: the record's ID (empty until a new record is
// stored), the project and reference-book connections, the window scale for the editors they
// open, and whether the record is new and the form has finished loading it.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "_common/shown_form.h"

namespace zemdesk::db {
class TConnection;
class TQuery;
}  // namespace zemdesk::db

namespace zemdesk::parcels {

class TRecordForm : public TShownForm {
 public:
  const std::string& ID() const { return ID_; }

 protected:
  TRecordForm(QWidget* owner, std::shared_ptr<db::TConnection> con, std::shared_ptr<db::TConnection> conSpr,
              std::string id, int32_t winScale)
      : TShownForm(owner), ID_(std::move(id)) {
    this->con = std::move(con);
    this->conSpr = std::move(conSpr);
    WinScale = winScale;
  }

  // Opens `sql` (which selects the row Where ID = :ID) on the record; a new record when it finds none.
  void OpenRecord(db::TQuery& q, const std::string& sql);
  // Gives `q` the statement that stores `columns` of the record in `table`: an Insert numbered
  // after the table's last row when the record is new, else an Update of it. The caller sets
  // the columns' values and stores them with Store.
  void PrepareSave(db::TQuery& q, const char* table, const std::vector<std::string>& columns) const;
  // Runs the prepared statement; a new record then takes the ID of the row it inserted (a read
  // of the table, even an ordered one, need not end with that row).
  void Store(db::TQuery& q);

  std::string ID_;
  bool IsInsert = false, IsBeginEdit = false;
};

}  // namespace zemdesk::parcels
