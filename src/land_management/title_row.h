// The one row of a project table that a land-management dialog edits through its controls (the
// title of the land-survey project, of the territory drawing, of the object scheme): the first
// row, appended by the first store when the table has none. What the user typed or picked stays
// in the controls and the row until the window closes with OK, when a post writes what changed;
// Cancel drops it.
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
  // Stores the changed controls and writes the row when the user changed something (an empty table
  // gets its row only then); the controls then show the row as stored.
  void Post();
  // Drops what was stored into the row and not posted.
  void Cancel();
  // Sets one column of the row (appending the row to an empty table) and posts the row.
  void SetAndPost(const std::string& field, const db::TValue& value);
  // Picks the row's fields from a reference book into the row, kept with whatever the user typed
  // until the row is posted; a picker closed without a choice changes nothing.
  void Pick(const reference::TSprSource& source, reference::TFieldSerch search, const std::vector<std::string>& fields,
            const std::vector<uint8_t>& index);

 private:
  std::unique_ptr<db::TTable> table_;
};

}  // namespace land_management
}  // namespace zemdesk
