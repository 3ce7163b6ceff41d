// The lists a window keeps in the user's order ("Nn", numbered from 1) and edits through a row of
// buttons told apart by their tag: customers, approving bodies, source documents. The buttons
// write at once; the list is then read again and stays on the row the button was about.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zemdesk {

namespace db {
class TConnection;
class TDataSet;
class TValue;
}  // namespace db

namespace reference {
struct TSprSource;
}

namespace ui {
class TDBGrid;
}

namespace parcels {

// The list buttons' tags.
enum TListAction { laAdd = 0, laEdit = 1, laDelete = 2, laUp = 3, laDown = 4, laPick = 5 };

// The "ID" of the list's current row; none when the list is empty.
db::TValue RowKey(const db::TDataSet& list);

// Reads the list again on the row whose "ID" is `key` (the first row when there is none or it
// has gone) and shows that row selected.
void ReopenAt(db::TDataSet& list, ui::TDBGrid& grid, const db::TValue& key);

// Exchanges the current row's place with the row before it (`up`) or after it, the window
// disabled meanwhile, and stays on the moved row. False when the row is at that end. The
// places are the rows' positions, not their numbers, which a deletion leaves with gaps.
bool MoveListRow(QWidget& window, db::TDataSet& list, ui::TDBGrid& grid, bool up);

// A new row at the end of the list (table `listTable` over `con`) filled from the row chosen in
// the reference book of `source`, its columns `fields` from the book's columns `index`;
// `complete` sets what else the row needs. The new row's key, or empty when nothing was chosen.
std::string PickListRow(const reference::TSprSource& source, db::TDataSet& list,
                        const std::shared_ptr<db::TConnection>& con, const char* listTable,
                        const std::vector<std::string>& fields, const std::vector<uint8_t>& index,
                        const std::function<void()>& complete = {});

// The steps of a button of a list edited row by row, for a list that logs them.
enum class TListStep {
  Begin, Adding, Added, Changing, Changed, Deleting, Deleted, Reopening, Reopened, Selecting, End
};

// A list whose rows are edited one at a time in a row editor.
struct TEditedList {
  QWidget& window;
  db::TDataSet& list;
  ui::TDBGrid& grid;
  // The row editor on `key` (empty: a new row); true on OK, `key` then names the row.
  std::function<bool(std::string& key)> edit;
  // A new row from the reference book; its key, or empty when nothing was chosen.
  std::function<std::string()> pick;
  // Each step with the key it is about; none for a list that keeps no log.
  std::function<void(TListStep, const std::string& key)> log;
};

// What the button `tag` does: add or change a row in the editor, delete the current row after
// the question (a deletion that fails is shown and the list read again), move it, or pick a new
// one. After a change the list is read again on the row; the current row ends selected.
void EditedListClick(const TEditedList& list, int tag);

}  // namespace parcels
}  // namespace zemdesk
