/*
 * Keeps a statement's result in memory as rows_, described by defs_, moves a cursor over it and
 * writes one edited row at a time back to the database. Insert and Edit set up buffer_ and the
 * modified_ flags, TField reads and writes go to that buffer, and Post turns the flagged fields
 * into an INSERT or UPDATE, then puts the row as stored into rows_. Navigation and Requery post a
 * pending edit first, while Close and Cancel drop it. With a hidden row ID, rowIds_ runs parallel
 * to rows_, so the two must change together.
 */
#include "platform/db/dataset.h"

#include <sqlite3.h>

#include "platform/db/dialect.h"
#include "platform/db/statement.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zemdesk::db {

namespace {

const char* const kRowId = "rowid";

std::string Bracketed(std::string_view name) { return "[" + std::string(name) + "]"; }

// NULL equals only NULL. Text against a number is compared as numbers when both parse, so text "5"
// matches 5.0; two texts are compared as text without regard to case, so "05" and "5" differ.
bool SameValue(const TValue& a, const TValue& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
  if (a.IsBlob() && b.IsBlob()) return a.AsBlob() == b.AsBlob();
  if (a.IsText() || b.IsText() || a.IsBlob() || b.IsBlob()) {
    double x = 0, y = 0;
    if (!a.IsText() || !b.IsText()) {
      if (text::TryStrToFloat(a.AsString(), x) && text::TryStrToFloat(b.AsString(), y)) return x == y;
    }
    return text::SameText(a.AsString(), b.AsString());
  }
  return a.AsFloat() == b.AsFloat();
}

}  // namespace

// ---- TField ----

const std::string& TField::FieldName() const { return Def().name; }
const TFieldDef& TField::Def() const { return dataset_->defs_[static_cast<size_t>(index_)]; }
const TValue& TField::Value() const { return dataset_->CurrentValue(index_); }
void TField::SetValue(TValue value) const { dataset_->SetFieldValue(index_, std::move(value)); }

std::string TField::AsString() const {
  const TValue& v = Value();
  text::TDateTime date = 0;
  if (DataType() == TColumnType::ctDateTime && v.IsText() && TryParseStoredDate(v.AsString(), date)) {
    return DisplayDate(date);
  }
  return v.AsString();
}

// For a date field blank text becomes NULL, a displayed date becomes a date value, and any other
// text is stored as typed.
void TField::SetAsString(std::string value) const {
  if (DataType() != TColumnType::ctDateTime) return SetValue(TValue(std::move(value)));
  text::TDateTime date = 0;
  if (text::Trim(value).empty()) return SetValue(TValue());
  if (TryParseDisplayDate(text::Trim(value), date)) return SetValue(TValue::FromDateTime(date));
  SetValue(TValue(std::move(value)));
}

void TField::LoadFromFile(std::string_view path) const {
  const std::string bytes = fs::ReadFileBytes(path);
  SetValue(TValue(TBlob(bytes.begin(), bytes.end())));
}

void TField::SaveToFile(std::string_view path) const {
  const TValue& v = Value();
  if (v.IsBlob()) {
    const TBlob& b = v.AsBlob();
    fs::WriteFileBytes(path, std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    return;
  }
  fs::WriteFileBytes(path, v.AsString());
}

// ---- TDataSet ----

TDataSet::TDataSet(std::shared_ptr<TConnection> connection) : connection_(std::move(connection)) {}
TDataSet::~TDataSet() = default;

void TDataSet::SetConnection(std::shared_ptr<TConnection> connection) {
  Close();
  connection_ = std::move(connection);
}

void TDataSet::SetConnectionString(std::string_view connectionString) {
  // The new connection is made first, so when it cannot be opened the dataset keeps its old one,
  // still open.
  SetConnection(std::make_shared<TConnection>(connectionString));
}

void TDataSet::RequireConnection() const {
  if (!connection_) throw TDbError("Missing Connection or ConnectionString");
}

void TDataSet::BindParams(sqlite3_stmt*) const {}

std::string TDataSet::FilterClause() const {
  if (!filtered_ || text::Trim(filter_).empty()) return {};
  // The parentheses keep a filter such as A=1 or B=2 together as one condition.
  return " WHERE (" + FilterToSqlite(filter_) + ")";
}

std::string TDataSet::SortClause() const {
  if (text::Trim(sort_).empty()) return {};
  return " ORDER BY " + SortToSqlite(sort_);
}

// A hidden row ID in result column 0 goes to rowIds_ and not into the row, so cell i of a row
// lines up with defs_[i]. With columns rowid, ID, Name each row holds two cells, ID at index 0.
void TDataSet::ReadRows(TStatement& s) {
  const int skip = HiddenRowId() ? 1 : 0;
  const int columns = sqlite3_column_count(s.Handle());
  rows_.clear();
  rowIds_.clear();
  while (s.Step()) {
    std::vector<TValue> row;
    row.reserve(static_cast<size_t>(columns - skip));
    for (int i = skip; i < columns; ++i) row.push_back(s.Column(i));
    if (skip) rowIds_.push_back(s.Column(0));
    rows_.push_back(std::move(row));
  }
}

void TDataSet::ReadFieldDefs(const TStatement& s) {
  const int skip = HiddenRowId() ? 1 : 0;
  const int columns = sqlite3_column_count(s.Handle());
  for (int i = skip; i < columns; ++i) {
    TFieldDef def;
    def.name = sqlite3_column_name(s.Handle(), i);
    // An expression has no source table: both names come back null and def.table stays empty,
    // which keeps the field out of what Post writes. SQLite offers these calls only when built
    // with SQLITE_ENABLE_COLUMN_METADATA.
    const char* table = sqlite3_column_table_name(s.Handle(), i);
    const char* column = sqlite3_column_origin_name(s.Handle(), i);
    if (table && column) {
      const TColumnInfo info = ColumnOf(*connection_, table, column);
      def.table = table;
      def.column = column;
      def.type = info.type;
      def.size = info.size;
      def.key = info.primaryKey;
    } else if (const char* declared = sqlite3_column_decltype(s.Handle(), i)) {
      def.type = ColumnTypeOf(declared, &def.size);
    }
    defs_.push_back(std::move(def));
  }
}

void TDataSet::Open() {
  Close();
  RequireConnection();
  TStatement s(*connection_, SelectText());
  BindParams(s.Handle());
  ReadFieldDefs(s);
  ReadRows(s);
  // Set only once everything is read: a throw above leaves the dataset inactive.
  state_ = TDataSetState::dsBrowse;
  row_ = 0;
  bof_ = true;
  eof_ = rows_.empty();
}

void TDataSet::Close() {
  state_ = TDataSetState::dsInactive;
  defs_.clear();
  rows_.clear();
  rowIds_.clear();
  buffer_.clear();
  modified_.clear();
  row_ = 0;
  bof_ = eof_ = true;
}

// Rereads the rows but not defs_, so the statement must still return the same columns. The cursor
// goes back to the row with the old key, or else to the old position held within the new count:
// from index 4 with three rows left, min(4, 2) gives the last row.
void TDataSet::Reload(bool keepPosition) {
  const bool hadRow = !rows_.empty();
  const TValue key = hadRow && !KeyColumn().empty() ? RowKey(row_) : TValue();
  const size_t position = row_;
  TStatement s(*connection_, SelectText());
  BindParams(s.Handle());
  ReadRows(s);
  row_ = 0;
  bof_ = true;
  eof_ = rows_.empty();
  if (!keepPosition || !hadRow || rows_.empty()) return;
  if (!key.IsNull()) {
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (SameValue(RowKey(i), key)) return MoveTo(i);
    }
  }
  MoveTo(std::min(position, rows_.size() - 1));
}

void TDataSet::Requery() {
  if (!Active()) return Open();
  CheckBrowseMode();
  Reload(true);
}

bool TDataSet::ReopenAt(std::string_view field, const TValue& value) {
  if (Active()) {
    CheckBrowseMode();
    Reload(false);
  } else {
    Open();
  }
  return Locate(field, value);
}

// ---- navigation ----

void TDataSet::CheckBrowseMode() {
  // When the write fails, the exception stops the caller's move and the edit stays pending.
  if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) Post();
}

// Clears both end flags even on the first or last row: a loop until Eof must still visit the last
// row, and only the Next after it sets eof_. The caller guarantees that the row exists.
void TDataSet::MoveTo(size_t row) {
  row_ = row;
  bof_ = eof_ = false;
}

void TDataSet::First() {
  CheckBrowseMode();
  row_ = 0;
  bof_ = true;
  eof_ = rows_.empty();
}

void TDataSet::Next() {
  CheckBrowseMode();
  if (row_ + 1 < rows_.size()) return MoveTo(row_ + 1);
  eof_ = true;
}

void TDataSet::Prior() {
  CheckBrowseMode();
  if (row_ > 0) return MoveTo(row_ - 1);
  bof_ = true;
}

void TDataSet::Last() {
  CheckBrowseMode();
  row_ = rows_.empty() ? 0 : rows_.size() - 1;
  bof_ = rows_.empty();
  eof_ = true;
}

bool TDataSet::Eof() const {
  if (state_ == TDataSetState::dsInactive) return true;
  // A new row is not in rows_ yet; without this line, a row being added to an empty dataset would
  // read as Eof.
  if (state_ == TDataSetState::dsInsert) return false;
  return eof_ || rows_.empty();
}

int TDataSet::RecNo() const { return rows_.empty() ? 0 : static_cast<int>(row_) + 1; }

void TDataSet::SetRecNo(int recNo) {
  // Posting comes before the range check because a posted insert adds a row to the count.
  CheckBrowseMode();
  if (recNo < 1 || recNo > RecordCount()) throw TDbError("Record number out of range");
  MoveTo(static_cast<size_t>(recNo - 1));
}

bool TDataSet::Locate(std::string_view field, const TValue& value) {
  CheckBrowseMode();
  const int index = FieldIndex(field);
  if (index < 0) throw TDbError("Field '" + std::string(field) + "' not found");
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (SameValue(rows_[i][static_cast<size_t>(index)], value)) {
      MoveTo(i);
      return true;
    }
  }
  return false;
}

void TDataSet::SetFilter(std::string filter) {
  if (!text::Trim(filter).empty()) FilterToSqlite(filter);  // refused before it replaces the old one
  filter_ = std::move(filter);
  if (Active() && filtered_) Requery();
}

void TDataSet::SetFiltered(bool filtered) {
  // Setting the same value again must not reread, since Reload(false) would send the cursor to the
  // first row.
  if (filtered_ == filtered) return;
  filtered_ = filtered;
  if (Active()) {
    CheckBrowseMode();
    Reload(false);
  }
}

void TDataSet::SetSort(std::string sort) {
  if (!text::Trim(sort).empty()) SortToSqlite(sort);
  sort_ = std::move(sort);
  if (Active()) Requery();
}

// ---- fields ----

int TDataSet::FieldIndex(std::string_view name) const {
  for (size_t i = 0; i < defs_.size(); ++i) {
    if (text::SameText(defs_[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

TField TDataSet::FieldByName(std::string_view name) const {
  const int index = FieldIndex(name);
  if (index < 0) throw TDbError("Field '" + std::string(name) + "' not found");
  return TField(*this, index);
}

TField TDataSet::Field(int index) const {
  if (index < 0 || index >= FieldCount()) throw TDbError("Field index out of range");
  return TField(*this, index);
}

// Returns a reference into buffer_ or rows_, good only until the row is posted, cancelled or
// reread; kNull is static so that the empty case has something to refer to.
const TValue& TDataSet::CurrentValue(int index) const {
  const auto i = static_cast<size_t>(index);
  static const TValue kNull;
  if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) return buffer_[i];
  if (rows_.empty()) return kNull;
  return rows_[row_][i];
}

void TDataSet::SetFieldValue(int index, TValue value) {
  if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) {
    throw TDbError("Dataset not in edit or insert mode");
  }
  // A Yes/No column holds -1 or 0 whatever true value it is given, as the platform's did: the
  // statements test it against True (-1).
  if (defs_[static_cast<size_t>(index)].type == TColumnType::ctBoolean && !value.IsNull()) {
    value = TValue(value.AsBoolean());
  }
  buffer_[static_cast<size_t>(index)] = std::move(value);
  modified_[static_cast<size_t>(index)] = true;
}

// ---- editing ----

std::string TDataSet::UpdateTable() const {
  for (const TFieldDef& def : defs_) {
    // The schema's spelling of the name, which SQLite needs for Cyrillic letters.
    if (!def.table.empty() && (updateTable_.empty() || text::SameText(def.table, updateTable_))) return def.table;
  }
  return updateTable_;
}

// An empty result means that no key column of the update table is among the fields; PostEdit and
// Delete then refuse to run.
std::string TDataSet::KeyColumn() const {
  if (HiddenRowId()) return kRowId;
  const std::string table = UpdateTable();
  for (const TFieldDef& def : defs_) {
    if (def.key && text::SameText(def.table, table)) return def.column;
  }
  return {};
}

TValue TDataSet::RowKey(size_t row) const {
  if (HiddenRowId()) return rowIds_[row];
  const std::string table = UpdateTable(), column = KeyColumn();
  for (size_t i = 0; i < defs_.size(); ++i) {
    if (text::SameText(defs_[i].table, table) && text::SameText(defs_[i].column, column)) return rows_[row][i];
  }
  return {};
}

void TDataSet::Insert() {
  if (!Active()) throw TDbError("Dataset is closed");
  CheckBrowseMode();
  // The new row goes before the current one, and only Post puts it into rows_. With the cursor on
  // index 2 it becomes index 2 and the old row moves to 3.
  insertAt_ = std::min(row_, rows_.size());
  buffer_.assign(defs_.size(), TValue());
  modified_.assign(defs_.size(), false);
  state_ = TDataSetState::dsInsert;
  if (AfterInsert) AfterInsert(*this);
}

void TDataSet::Append() {
  Insert();
  insertAt_ = rows_.size();
}

void TDataSet::Edit() {
  if (!Active()) throw TDbError("Dataset is closed");
  if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) return;
  if (rows_.empty()) return Append();
  buffer_ = rows_[row_];
  modified_.assign(defs_.size(), false);
  state_ = TDataSetState::dsEdit;
}

void TDataSet::Cancel() {
  if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) return;
  buffer_.clear();
  modified_.clear();
  state_ = TDataSetState::dsBrowse;
}

// BeforePost runs while the fields can still be set, so it may fill in values. If it or the write
// throws, the buffer and the state stay, and the edit can be posted again or cancelled. AfterPost
// sees the dataset already in browse state.
void TDataSet::Post() {
  if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) return;
  if (BeforePost) BeforePost(*this);
  if (state_ == TDataSetState::dsInsert) {
    PostInsert();
  } else {
    PostEdit();
  }
  buffer_.clear();
  modified_.clear();
  state_ = TDataSetState::dsBrowse;
  if (AfterPost) AfterPost(*this);
}

void TDataSet::PostInsert() {
  const std::string table = UpdateTable();
  if (table.empty()) throw TDbError("The dataset has no table to write to");
  std::string columns, values;
  std::vector<TValue> params;
  for (size_t i = 0; i < defs_.size(); ++i) {
    // Fields never set are left out, not written as NULL, so their column defaults apply. With
    // only Name and Qty set the text is INSERT INTO [T] ([Name], [Qty]) VALUES (?, ?).
    if (!modified_[i] || !text::SameText(defs_[i].table, table)) continue;
    columns += (columns.empty() ? "" : ", ") + Bracketed(defs_[i].column);
    values += values.empty() ? "?" : ", ?";
    params.push_back(buffer_[i]);
  }
  const std::string sql = columns.empty() ? "INSERT INTO " + Bracketed(table) + " DEFAULT VALUES"
                                          : "INSERT INTO " + Bracketed(table) + " (" + columns + ") VALUES (" +
                                                values + ")";
  TStatement s(*connection_, sql);
  for (size_t i = 0; i < params.size(); ++i) s.Bind(static_cast<int>(i) + 1, params[i]);
  s.Run();
  lastInsertId_ = connection_->LastInsertID();
  const TValue rowId(lastInsertId_);
  std::vector<TValue> row = ReadBack(kRowId, rowId);
  // Placed at the insert position whatever the sort and filter say; the next reread puts it in
  // order or drops it.
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(insertAt_), std::move(row));
  if (HiddenRowId()) rowIds_.insert(rowIds_.begin() + static_cast<std::ptrdiff_t>(insertAt_), rowId);
  MoveTo(insertAt_);
}

void TDataSet::PostEdit() {
  const std::string table = UpdateTable(), key = KeyColumn();
  if (key.empty()) throw TDbError("The row cannot be found again: table '" + table + "' has no key among the dataset's fields");
  std::string assignments;
  std::vector<TValue> params;
  for (size_t i = 0; i < defs_.size(); ++i) {
    if (!modified_[i] || !text::SameText(defs_[i].table, table)) continue;
    assignments += (assignments.empty() ? "" : ", ") + Bracketed(defs_[i].column) + " = ?";
    params.push_back(buffer_[i]);
  }
  if (!assignments.empty()) {
    TStatement s(*connection_, "UPDATE " + Bracketed(table) + " SET " + assignments + " WHERE " + Bracketed(key) +
                                   " = ?");
    for (size_t i = 0; i < params.size(); ++i) s.Bind(static_cast<int>(i) + 1, params[i]);
    // Parameters count from 1, so after two assignments the key is parameter 3. RowKey takes it
    // from rows_, which still holds the old key even when the key field itself is being changed.
    s.Bind(static_cast<int>(params.size()) + 1, RowKey(row_));
    s.Run();
  }
  rows_[row_] = ReadBack(key, NewRowKey());
}

// The key of the row being edited once it is posted: a key field given a new value moves it.
TValue TDataSet::NewRowKey() const {
  const std::string table = UpdateTable(), key = KeyColumn();
  for (size_t i = 0; i < defs_.size(); ++i) {
    if (modified_[i] && text::SameText(defs_[i].table, table) && text::SameText(defs_[i].column, key)) {
      return buffer_[i];
    }
  }
  return RowKey(row_);
}

// The row as stored now: the update table's columns read back by the key (defaults, counters and
// the column types' conversions included), the other columns as the dataset holds them.
std::vector<TValue> TDataSet::ReadBack(const std::string& keyColumn, const TValue& key) const {
  const std::string table = UpdateTable();
  // Starts from the buffer so that joined and computed columns keep their values. If the row is
  // not found below, the buffer is returned as it is.
  std::vector<TValue> row = buffer_;
  std::string columns;
  std::vector<size_t> indexes;
  for (size_t i = 0; i < defs_.size(); ++i) {
    if (!text::SameText(defs_[i].table, table)) continue;
    columns += (columns.empty() ? "" : ", ") + Bracketed(defs_[i].column);
    indexes.push_back(i);
  }
  if (columns.empty()) return row;
  TStatement s(*connection_,
               "SELECT " + columns + " FROM " + Bracketed(table) + " WHERE " + Bracketed(keyColumn) + " = ?");
  s.Bind(1, key);
  if (!s.Step()) return row;
  for (size_t k = 0; k < indexes.size(); ++k) row[indexes[k]] = s.Column(static_cast<int>(k));
  return row;
}

void TDataSet::Delete() {
  // An unposted row exists only in the buffer, so cancelling is enough; in Edit state the changes
  // are dropped and the stored row is deleted.
  if (state_ == TDataSetState::dsInsert) return Cancel();
  Cancel();
  if (rows_.empty()) throw TDbError("Cannot delete from an empty dataset");
  const std::string table = UpdateTable(), key = KeyColumn();
  if (key.empty()) throw TDbError("The row cannot be found again: table '" + table + "' has no key among the dataset's fields");
  if (BeforeDelete) BeforeDelete(*this);
  TStatement s(*connection_, "DELETE FROM " + Bracketed(table) + " WHERE " + Bracketed(key) + " = ?");
  s.Bind(1, RowKey(row_));
  s.Run();
  // After the erase row_ already points at the following row, so a deleting loop that also calls
  // Next would skip one. Deleting index 4 of five rows leaves row_ at 3 with eof_ set.
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row_));
  if (HiddenRowId()) rowIds_.erase(rowIds_.begin() + static_cast<std::ptrdiff_t>(row_));
  // Past the last row the cursor stands on the new last row, at Eof.
  if (row_ >= rows_.size()) {
    row_ = rows_.empty() ? 0 : rows_.size() - 1;
    eof_ = true;
  }
}

}  // namespace zemdesk::db
