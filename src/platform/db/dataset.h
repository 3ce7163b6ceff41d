// Datasets shaped like the platform's: a table opened by name (TTable) or a query (TQuery), read
// whole into memory and navigated (First, Next, Prior, Last, Eof, RecNo, Locate), narrowed by a
// filter text and ordered by a sort text, with fields by name (letter case ignored, Cyrillic
// included) or position, and edited row by row (Insert/Append/Edit, Post, Cancel, Delete) with
// the events the system's forms hang on them. Posted changes go to the database at once.
//
// Filter and sort texts are the platform's: "Видимый=True", "SRF='77' or SRF='50'",
// "(Квартал = '...') and Номер Like '%5%'", "Nn, ID". They are expressions over the dataset's
// fields and are evaluated by the database, kept to the platform's small grammar (see
// FilterToSqlite); quote outside text in them with QuotedStr.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/db/value.h"

struct sqlite3_stmt;

namespace zemdesk::db {

class TDataSet;
class TStatement;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

// What a dataset knows of one of its columns.
struct TFieldDef {
  std::string name;
  TColumnType type = TColumnType::ctUnknown;
  int size = 0;
  std::string table;   // the table the column comes from; empty for a computed column
  std::string column;  // its name there
  bool key = false;    // part of that table's primary key
};

// A field of the current row. Reads show the row being edited while the dataset is in Edit or
// Insert state; writes are allowed only then.
class TField {
 public:
  TField(const TDataSet& dataset, int index) : dataset_(const_cast<TDataSet*>(&dataset)), index_(index) {}

  const std::string& FieldName() const;
  int Index() const { return index_; }
  TDataSet& DataSet() const { return *dataset_; }
  const TFieldDef& Def() const;
  TColumnType DataType() const { return Def().type; }
  int Size() const { return Def().size; }

  const TValue& Value() const;
  bool IsNull() const { return Value().IsNull(); }
  // A date field reads and writes its text as the platform showed dates ("dd.mm.yyyy"); copy
  // values between fields with Value()/SetValue.
  std::string AsString() const;
  int64_t AsInteger() const { return Value().AsInteger(); }
  double AsFloat() const { return Value().AsFloat(); }
  bool AsBoolean() const { return Value().AsBoolean(); }
  text::TDateTime AsDateTime() const { return Value().AsDateTime(); }
  const TBlob& AsBlob() const { return Value().AsBlob(); }

  // Throws TDbError unless the dataset is in Edit or Insert state.
  void SetValue(TValue value) const;
  void SetAsString(std::string value) const;
  void SetAsInteger(int64_t value) const { SetValue(TValue(value)); }
  void SetAsFloat(double value) const { SetValue(TValue(value)); }
  void SetAsBoolean(bool value) const { SetValue(TValue(value)); }
  void SetAsDateTime(text::TDateTime value) const { SetValue(TValue::FromDateTime(value)); }
  void Clear() const { SetValue(TValue()); }

  // Blob fields: the whole file into the field; the field's bytes into a file.
  void LoadFromFile(std::string_view path) const;
  void SaveToFile(std::string_view path) const;

 private:
  TDataSet* dataset_;
  int index_;
};

class TDataSet {
 public:
  using TEvent = std::function<void(TDataSet&)>;

  explicit TDataSet(std::shared_ptr<TConnection> connection);
  virtual ~TDataSet();
  TDataSet(const TDataSet&) = delete;
  TDataSet& operator=(const TDataSet&) = delete;

  void SetConnection(std::shared_ptr<TConnection> connection);
  void SetConnectionString(std::string_view connectionString);
  std::shared_ptr<TConnection> Connection() const { return connection_; }

  // Events. BeforePost and BeforeDelete may throw to stop the operation.
  TEvent BeforePost, AfterPost, AfterInsert, BeforeDelete;

  void Open();
  void Close();
  bool Active() const { return state_ != TDataSetState::dsInactive; }
  TDataSetState State() const { return state_; }
  // Reads the rows again and returns to the row of the same key (or the same position).
  void Requery();
  // Opens (or reopens) the dataset and goes to the row whose field holds the value.
  bool ReopenAt(std::string_view field, const TValue& value);

  // Navigation as the platform's datasets had it: a pending edit is posted first; Next on the last
  // row sets Eof and stays on that row, Prior on the first sets Bof; the fields of an empty
  // dataset read as NULL.
  void First();
  void Next();
  void Prior();
  void Last();
  bool Eof() const;
  bool Bof() const { return bof_ || rows_.empty(); }
  int RecordCount() const { return static_cast<int>(rows_.size()); }
  bool IsEmpty() const { return rows_.empty(); }
  int RecNo() const;  // 1-based, 0 for an empty dataset
  void SetRecNo(int recNo);
  // Goes to the first row whose field equals the value (text compared without regard to letter
  // case); stays put and returns false when there is none.
  bool Locate(std::string_view field, const TValue& value);

  void SetFilter(std::string filter);
  const std::string& Filter() const { return filter_; }
  void SetFiltered(bool filtered);
  bool Filtered() const { return filtered_; }
  void SetSort(std::string sort);
  const std::string& Sort() const { return sort_; }

  int FieldCount() const { return static_cast<int>(defs_.size()); }
  const std::vector<TFieldDef>& FieldDefs() const { return defs_; }
  // Throws TDbError for an unknown name.
  TField FieldByName(std::string_view name) const;
  TField Field(int index) const;
  // -1 when the dataset has no such field.
  int FieldIndex(std::string_view name) const;

  // Editing. Edit on an empty dataset appends a row, as the platform's datasets did. Post writes
  // the row (only the fields given a value are written on insert, so that the table's defaults
  // and counter apply) and reads it back; Delete removes the current row from its table.
  void Insert();
  void Append();
  void Edit();
  void Post();
  void Cancel();
  void Delete();

  // The counter (row ID) of the row that this dataset inserted last; 0 before any insert.
  int64_t LastInsertID() const { return lastInsertId_; }

  // The table that Post and Delete change. A table dataset changes its table; a query changes
  // the table its first column comes from unless told otherwise (a joined query names it).
  void SetUpdateTable(std::string table) { updateTable_ = std::move(table); }
  std::string UpdateTable() const;

 protected:
  // The statement that reads the rows, in the SQLite dialect, with the filter and the sort.
  virtual std::string SelectText() const = 0;
  virtual void BindParams(sqlite3_stmt* stmt) const;
  // Table datasets read the row ID as a hidden first column.
  virtual bool HiddenRowId() const { return false; }
  std::string FilterClause() const;
  std::string SortClause() const;
  void RequireConnection() const;

 private:
  friend class TField;
  const TValue& CurrentValue(int index) const;
  void SetFieldValue(int index, TValue value);
  void CheckBrowseMode();
  void MoveTo(size_t row);
  void ReadFieldDefs(const TStatement& statement);
  void ReadRows(TStatement& statement);
  // The key that finds the row in the update table: its row ID, or its primary-key value.
  std::string KeyColumn() const;
  TValue RowKey(size_t row) const;
  void PostInsert();
  void PostEdit();
  TValue NewRowKey() const;
  std::vector<TValue> ReadBack(const std::string& keyColumn, const TValue& key) const;
  void Reload(bool keepPosition);

  std::shared_ptr<TConnection> connection_;
  TDataSetState state_ = TDataSetState::dsInactive;
  std::string filter_;
  std::string sort_;
  bool filtered_ = false;
  std::string updateTable_;
  std::vector<TFieldDef> defs_;
  std::vector<std::vector<TValue>> rows_;
  std::vector<TValue> rowIds_;  // hidden row IDs of a table dataset
  size_t row_ = 0;
  bool bof_ = true;
  bool eof_ = true;
  std::vector<TValue> buffer_;
  std::vector<bool> modified_;
  size_t insertAt_ = 0;
  int64_t lastInsertId_ = 0;
};

}  // namespace zemdesk::db
