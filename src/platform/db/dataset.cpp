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
  SetConnection(std::make_shared<TConnection>(connectionString));
}

void TDataSet::RequireConnection() const {
  if (!connection_) throw TDbError("Missing Connection or ConnectionString");
}

void TDataSet::BindParams(sqlite3_stmt*) const {}

std::string TDataSet::FilterClause() const {
  if (!filtered_ || text::Trim(filter_).empty()) return {};
  return " WHERE (" + AccessToSqlite(filter_) + ")";
}

std::string TDataSet::SortClause() const {
  if (text::Trim(sort_).empty()) return {};
  return " ORDER BY " + AccessToSqlite(sort_);
}

void TDataSet::ReadRows(const std::string& sql, std::vector<std::vector<TValue>>& rows,
                        std::vector<TValue>* keys) const {
  TStatement s(*connection_, sql);
  BindParams(s.Handle());
  const int skip = HiddenRowId() ? 1 : 0;
  const int columns = sqlite3_column_count(s.Handle());
  if (keys) keys->clear();
  rows.clear();
  while (s.Step()) {
    std::vector<TValue> row;
    row.reserve(static_cast<size_t>(columns - skip));
    for (int i = skip; i < columns; ++i) row.push_back(s.Column(i));
    if (keys && skip) keys->push_back(s.Column(0));
    rows.push_back(std::move(row));
  }
}

void TDataSet::Open() {
  Close();
  RequireConnection();
  const std::string sql = SelectText();
  {
    TStatement s(*connection_, sql);
    const int skip = HiddenRowId() ? 1 : 0;
    const int columns = sqlite3_column_count(s.Handle());
    for (int i = skip; i < columns; ++i) {
      TFieldDef def;
      def.name = sqlite3_column_name(s.Handle(), i);
      const char* table = sqlite3_column_table_name(s.Handle(), i);
      const char* column = sqlite3_column_origin_name(s.Handle(), i);
      if (table && column) {
        def.table = table;
        def.column = column;
        const char* declared = nullptr;
        int primary = 0;
        sqlite3_table_column_metadata(connection_->Handle(), nullptr, table, column, &declared, nullptr, nullptr,
                                      &primary, nullptr);
        def.type = ColumnTypeOf(declared ? declared : "", &def.size);
        int autoinc = 0;
        sqlite3_table_column_metadata(connection_->Handle(), nullptr, table, column, nullptr, nullptr, nullptr,
                                      nullptr, &autoinc);
        if (autoinc) def.type = TColumnType::ctCounter;
        def.key = primary != 0;
      } else if (const char* declared = sqlite3_column_decltype(s.Handle(), i)) {
        def.type = ColumnTypeOf(declared, &def.size);
      }
      defs_.push_back(std::move(def));
    }
  }
  ReadRows(sql, rows_, &rowIds_);
  state_ = TDataSetState::dsBrowse;
  row_ = 0;
  bof_ = true;
}

void TDataSet::Close() {
  state_ = TDataSetState::dsInactive;
  defs_.clear();
  rows_.clear();
  rowIds_.clear();
  buffer_.clear();
  modified_.clear();
  row_ = 0;
  bof_ = true;
}

void TDataSet::Reload(bool keepPosition) {
  const bool hadRow = !Eof();
  const TValue key = hadRow && !KeyColumn().empty() ? RowKey(row_) : TValue();
  const size_t position = row_;
  ReadRows(SelectText(), rows_, &rowIds_);
  row_ = 0;
  if (!keepPosition || !hadRow) return;
  if (!key.IsNull()) {
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (SameValue(RowKey(i), key)) {
        row_ = i;
        return;
      }
    }
  }
  row_ = std::min(position, rows_.empty() ? 0 : rows_.size() - 1);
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
  if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) Post();
}

void TDataSet::First() {
  CheckBrowseMode();
  row_ = 0;
  bof_ = true;
}

void TDataSet::Next() {
  CheckBrowseMode();
  if (row_ < rows_.size()) ++row_;
  bof_ = false;
}

void TDataSet::Prior() {
  CheckBrowseMode();
  if (row_ == 0) {
    bof_ = true;
    return;
  }
  --row_;
  bof_ = false;
}

void TDataSet::Last() {
  CheckBrowseMode();
  row_ = rows_.empty() ? 0 : rows_.size() - 1;
  bof_ = rows_.empty();
}

bool TDataSet::Eof() const {
  if (state_ == TDataSetState::dsInactive) return true;
  if (state_ == TDataSetState::dsInsert) return false;
  return row_ >= rows_.size();
}

int TDataSet::RecNo() const { return Eof() ? 0 : static_cast<int>(row_) + 1; }

void TDataSet::SetRecNo(int recNo) {
  CheckBrowseMode();
  if (recNo < 1 || recNo > RecordCount()) throw TDbError("Record number out of range");
  row_ = static_cast<size_t>(recNo - 1);
  bof_ = false;
}

bool TDataSet::Locate(std::string_view field, const TValue& value) {
  CheckBrowseMode();
  const int index = FieldIndex(field);
  if (index < 0) throw TDbError("Field '" + std::string(field) + "' not found");
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (SameValue(rows_[i][static_cast<size_t>(index)], value)) {
      row_ = i;
      bof_ = false;
      return true;
    }
  }
  return false;
}

void TDataSet::SetFilter(std::string filter) {
  filter_ = std::move(filter);
  if (Active() && filtered_) Requery();
}

void TDataSet::SetFiltered(bool filtered) {
  if (filtered_ == filtered) return;
  filtered_ = filtered;
  if (Active()) {
    CheckBrowseMode();
    Reload(false);
  }
}

void TDataSet::SetSort(std::string sort) {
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
  if (Eof()) throw TDbError("Dataset has no current record");
  return TField(*this, index);
}

TField TDataSet::Field(int index) const {
  if (Eof() || index < 0 || index >= FieldCount()) throw TDbError("Field index out of range");
  return TField(*this, index);
}

const TValue& TDataSet::CurrentValue(int index) const {
  const auto i = static_cast<size_t>(index);
  if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) return buffer_[i];
  if (Eof()) throw TDbError("Dataset has no current record");
  return rows_[row_][i];
}

void TDataSet::SetFieldValue(int index, TValue value) {
  if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) {
    throw TDbError("Dataset not in edit or insert mode");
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
  if (Eof()) throw TDbError("Dataset has no current record");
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
  std::vector<TValue> row = ReadBack(rowId);
  for (size_t i = 0; i < row.size(); ++i) {
    if (!text::SameText(defs_[i].table, table)) row[i] = buffer_[i];
  }
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(insertAt_), std::move(row));
  if (HiddenRowId()) rowIds_.insert(rowIds_.begin() + static_cast<std::ptrdiff_t>(insertAt_), rowId);
  row_ = insertAt_;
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
    s.Bind(static_cast<int>(params.size()) + 1, RowKey(row_));
    s.Run();
  }
  rows_[row_] = buffer_;
}

// The row's columns of the update table as stored (defaults and counter included); columns of
// other tables keep what the dataset holds.
std::vector<TValue> TDataSet::ReadBack(const TValue& rowId) const {
  const std::string table = UpdateTable();
  std::vector<TValue> row(defs_.size());
  std::string columns;
  std::vector<size_t> indexes;
  for (size_t i = 0; i < defs_.size(); ++i) {
    if (!text::SameText(defs_[i].table, table)) continue;
    columns += (columns.empty() ? "" : ", ") + Bracketed(defs_[i].column);
    indexes.push_back(i);
  }
  if (columns.empty()) return row;
  TStatement s(*connection_, "SELECT " + columns + " FROM " + Bracketed(table) + " WHERE rowid = ?");
  s.Bind(1, rowId);
  if (!s.Step()) return row;
  for (size_t k = 0; k < indexes.size(); ++k) row[indexes[k]] = s.Column(static_cast<int>(k));
  return row;
}

void TDataSet::Delete() {
  if (state_ == TDataSetState::dsInsert) return Cancel();
  Cancel();
  if (Eof()) throw TDbError("Dataset has no current record");
  const std::string table = UpdateTable(), key = KeyColumn();
  if (key.empty()) throw TDbError("The row cannot be found again: table '" + table + "' has no key among the dataset's fields");
  if (BeforeDelete) BeforeDelete(*this);
  TStatement s(*connection_, "DELETE FROM " + Bracketed(table) + " WHERE " + Bracketed(key) + " = ?");
  s.Bind(1, RowKey(row_));
  s.Run();
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row_));
  if (HiddenRowId()) rowIds_.erase(rowIds_.begin() + static_cast<std::ptrdiff_t>(row_));
  if (row_ >= rows_.size() && row_ > 0) --row_;
}

}  // namespace zemdesk::db
