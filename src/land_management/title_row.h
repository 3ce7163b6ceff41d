// The one row of a project table that a land-management dialog edits through its controls (the
// title of the land-survey project, of the territory drawing, of the object scheme): the first
// row, appended by the first store when the table has none. What the user typed stays in the
// controls until it is stored; a post writes it to the database.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "_common/column_binder.h"
#include "reference/pickers.h"

namespace zemdesk {

namespace db {
class TConnection;
class TTable;
class TValue;
}  // namespace db

namespace land_management {

class TTitleRow {
 public:
  TColumnBinder edits;

  void Open(const std::shared_ptr<db::TConnection>& con, const std::string& table);
  void Close();
  bool Active() const;
  db::TTable& Table() const;

  // Puts the row into edit state (appending it to an empty table) with the controls' texts in it.
  void Edit();
  // Stores the controls and writes the row when the user changed something (an empty table
  // gets its row only then); the controls then show the row as stored.
  void Post();
  // Sets one column of the row (appending the row to an empty table) and posts the row.
  void SetAndPost(const std::string& field, const db::TValue& value);
  // Picks the row's fields from a reference book: whatever the user typed is posted first, so a
  // picker closed without a choice drops only its own pick; a choice is posted.
  void Pick(const reference::TSprSource& source, reference::TFieldSerch search, const std::vector<std::string>& fields,
            const std::vector<uint8_t>& index);

 private:
  std::unique_ptr<db::TTable> table_;
};

}  // namespace land_management
}  // namespace zemdesk
