// The reference-book pickers other dialogs call: a grid window over one table of the reference
// books (or of a project's own lists) whose chosen rows are copied into the caller's dataset,
// fields or controls; the record editor of one row; and the light lookup picker over any query.
// All windows are modal; each call opens and frees what it needs, and connections handed in
// stay open and belong to the caller.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "_common/gis/map_info_fwd.h"

class QWidget;

namespace zemdesk {

namespace db {
class TConnection;
class TDataSet;
class TField;
}  // namespace db

namespace reference {

using TConnectionPtr = std::shared_ptr<db::TConnection>;

// How SelectSprFields matches the caller's fields to the table's columns.
enum class TFieldSerch { fsByName, fsByIndex };

// What every reference-book picker is given.
struct TSprSource {
  TMapInfo* MI = nullptr;   // handed on to the record editor; may be none
  QWidget* owner = nullptr;
  int32_t progId = 1;       // program kind (1, 2, 4, 8 or 16)
  std::string folder;       // the program folder, ending with "\"
  std::string fileName = "Справочники.mdb";
  std::string tableName;
  TConnectionPtr con;       // the table is read over it when given, else over a connection of the window's own
  TConnectionPtr conSpr;    // the reference books for the record editor's lists; the table's connection when none
};

// The table of the program folder's "Справочники.mdb" (program kind 1), its record editor's lists
// from `conSpr` when given.
TSprSource BookSource(TMapInfo* MI, QWidget* owner, const std::string& folder, const std::string& table,
                      TConnectionPtr conSpr);

// Copies the rows the user selects into the target dataset (one appended and saved row each,
// every field but "ID" from the column of the same name). True when the window closed with OK.
bool SelectSprDataSet(const TSprSource& source, db::TDataSet& target);

// Copies the chosen row into the target fields: by the field's name, or by the column position
// index[i] for field i. A target dataset in browse state is put into edit state for the copy;
// the caller saves or cancels its row. True when the window closed with OK.
bool SelectSprFields(TFieldSerch search, const TSprSource& source, const std::vector<db::TField>& fields,
                     const std::vector<uint8_t>& index);

// SelectSprFields into the columns `fields` of the row's current row, which is then posted (after
// `complete` has set what else it needs) when a row was chosen and cancelled otherwise, so that
// a picker closed without a choice drops only its own pick. True when a row was chosen.
bool PickIntoRow(TFieldSerch search, const TSprSource& source, db::TDataSet& row,
                 const std::vector<std::string>& fields, const std::vector<uint8_t>& index,
                 const std::function<void()>& complete = {});

// Writes the chosen row's shown columns into the controls, column i into control i (line edits
// and labels; other controls are skipped). The first control's text is the current value.
bool SelectSprStr(const TSprSource& source, const std::vector<QWidget*>& controls);

// Edits the dataset's current row (isEdit) or a new one. Returns -1 when the row was saved with
// "Сохранить", else 0 (also when changing and the dataset has no rows: no window then).
int32_t EditSprRecord(TMapInfo* MI, QWidget* owner, int32_t progId, const TConnectionPtr& con,
                      const TConnectionPtr& conSpr, const std::string& tableName, db::TDataSet& dataset,
                      bool isEdit, int32_t winScale);

// The lookup picker: shows the result of `sql` (first column the key, further columns shown with
// the widths given; a width of 0 hides its column) narrowed by `condition` and by what the user
// types into the search box (a contains-match over `filterField`, letter case ignored), ordered by
// `sortField`. True when the user chose a row; `value` then holds the row's `returnField`.
bool SelectFromSpr(QWidget* owner, const std::string& caption, const TConnectionPtr& con, const std::string& sql,
                   const std::string& condition, const std::string& filterField, const std::string& sortField,
                   const std::string& returnField, std::string& value, const std::vector<int16_t>& widths,
                   uint8_t textLines, bool recordNumbers, int32_t winScale);

}  // namespace reference
}  // namespace zemdesk
