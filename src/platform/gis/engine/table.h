// GIS tables: base tables hold rows; query tables are views whose rows are base rows, so an
// Update through a query table changes its base table. RowIDs are 1-based row slots; a deleted
// row keeps its slot until the table is saved.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/value.h"

namespace gis {

class TEqualityIndex;

// Column type codes as ColumnInfo(t, c, 3) gives them.
enum class TColumnType { Char = 1, Decimal = 2, Float = 3, Integer = 4, SmallInt = 5, Date = 6, Logical = 7 };

struct TColumn {
  std::string name;
  TColumnType type = TColumnType::Char;
  int width = 0;     // Char(n), Decimal(w, d)
  int decimals = 0;  // Decimal(w, d)
};

// The value as the column stores it: texts cut to the width, numbers converted, decimals rounded.
TValue Coerce(const TColumn& column, const TValue& v);
TValue DefaultValue(const TColumn& column);
// "Char(20)", "Decimal(12,2)", "Integer", ...
std::string ColumnTypeText(const TColumn& column);

class TTable {
 public:
  explicit TTable(std::string name);
  virtual ~TTable() = default;
  TTable(const TTable&) = delete;
  TTable& operator=(const TTable&) = delete;

  const std::string& Name() const { return name_; }
  // The name in upper case, for lookups by name.
  const std::string& UpperName() const { return upperName_; }
  virtual bool IsQuery() const { return false; }
  // The base table of a query table (itself for a base table).
  virtual const TTable& Base() const { return *this; }
  virtual const std::string& CoordSys() const = 0;

  const std::vector<TColumn>& Columns() const { return columns_; }
  // Index of a column by name (letter case ignored, Cyrillic too) or "ColN"; -1 when none.
  int FindColumn(const std::string& name) const;

  virtual size_t RowCount() const = 0;  // slots, deleted rows included
  virtual bool IsDeleted(size_t row) const = 0;
  virtual TValue Get(size_t row, size_t col) const = 0;
  virtual void Set(size_t row, size_t col, const TValue& v) = 0;
  virtual TObjectPtr GetObject(size_t row) const = 0;
  virtual void SetObject(size_t row, TObjectPtr o) = 0;
  virtual void Delete(size_t row) = 0;
  virtual bool DependsOn(const TTable& t) const { return &t == this; }
  size_t LiveRowCount() const;

  // The cursor of Fetch: a row index, or RowCount() past the end (EOT).
  size_t cursor = 0;
  bool eot = true;

 protected:
  void AddColumnMeta(TColumn c);
  std::vector<TColumn> columns_;

 private:
  std::string name_;
  std::string upperName_;
  std::unordered_map<std::string, int> index_;  // upper-case name -> column
};

// Rows handed over one at a time: the values in column order, as the columns store them, and the
// object (null for none).
using TRowSink = std::function<void(const std::vector<TValue>& values, const TObjectPtr& object)>;
// Hands every row of a table to the sink, in order; it can be run again for the rows once more.
using TRowSource = std::function<void(const TRowSink& sink)>;

// What a base table was opened from and how it is saved.
struct TTableFile {
  std::string path;  // the .TAB (or .MIF) file; empty for a table not yet saved
  bool readOnly = false;
  bool dirty = false;
  // The rows are the file's, but the file is not on disk yet: a linked table is written only
  // when something reads its file, as most are copied elsewhere and dropped unread.
  bool pending = false;
};

class TBaseTable : public TTable {
 public:
  TBaseTable(std::string name, std::vector<TColumn> columns, std::string coordSys);

  const std::string& CoordSys() const override { return coordSys_; }
  void SetCoordSys(std::string clause) { coordSys_ = std::move(clause); }
  bool Mappable() const { return !coordSys_.empty(); }

  size_t RowCount() const override { return deleted_.size(); }
  bool IsDeleted(size_t row) const override { return deleted_[row] != 0; }
  TValue Get(size_t row, size_t col) const override { return data_[col][row]; }
  void Set(size_t row, size_t col, const TValue& v) override;
  TObjectPtr GetObject(size_t row) const override { return objects_[row]; }
  void SetObject(size_t row, TObjectPtr o) override;
  void Delete(size_t row) override;

  // Appends a row of default values and returns its index.
  size_t AppendRow();
  void Reserve(size_t rows);
  // Drops deleted rows (on save, as the GIS packs a table it writes).
  void Pack();
  // The rows now match the table's file.
  void MarkSaved() { file.dirty = false; }
  // Rollback: the rows of `saved` (the table's file read again), or none for a table that has
  // never been saved. Columns stay as they are.
  void ReplaceRows(TBaseTable&& saved);
  // The rows by the value of a column, for "Where column = value": built on first use, dropped
  // when the table changes. Only for columns TEqualityIndex::Serves.
  const TEqualityIndex& EqualityIndex(size_t column) const;

  // Rows the table has not read yet. A server link leaves its rows with the server until the
  // table is used, so that a large linked table copied into a file is never held whole: the file
  // writer takes them from the source one at a time.
  void DeferRows(TRowSource source) { deferred_ = std::move(source); }
  const TRowSource& DeferredRows() const { return deferred_; }
  // Reads the deferred rows into the table (nothing when there are none).
  void ReadDeferredRows();

  TTableFile file;
  // Metadata: upper-case key -> the key as written and its value.
  std::map<std::string, std::pair<std::string, std::string>> metadata;

 private:
  std::string coordSys_;
  std::vector<std::vector<TValue>> data_;  // by column, then row
  std::vector<TObjectPtr> objects_;
  std::vector<char> deleted_;
  mutable std::unordered_map<size_t, std::shared_ptr<const TEqualityIndex>> equalityIndexes_;
  TRowSource deferred_;
};

// A view: each row is a row of each source table (one source, or two for a join), columns are
// source columns or computed values (expressions, aggregates).
class TQueryTable : public TTable {
 public:
  // The source row of an aggregate over no rows.
  static constexpr size_t kNoRow = static_cast<size_t>(-1);

  struct TSourceColumn {
    int source = -1;  // -1: computed, stored in the query
    size_t column = 0;
  };

  TQueryTable(std::string name, std::vector<TTable*> sources);

  bool IsQuery() const override { return true; }
  const TTable& Base() const override { return sources_.front()->Base(); }
  const std::string& CoordSys() const override { return sources_.front()->CoordSys(); }
  bool DependsOn(const TTable& t) const override;

  void AddSourceColumn(TColumn meta, int source, size_t column);
  void AddComputedColumn(TColumn meta);
  // Appends a row: the source rows (one per source) and the computed values in column order.
  void AppendRow(const size_t* sourceRows, std::vector<TValue> computed);
  // Sorts the rows by the given permutation (indexes into the current rows).
  void Reorder(const std::vector<size_t>& order);
  size_t SourceRow(size_t row, size_t source) const { return refs_[row * sources_.size() + source]; }

  size_t RowCount() const override { return refs_.size() / sources_.size(); }
  bool IsDeleted(size_t row) const override;
  TValue Get(size_t row, size_t col) const override;
  void Set(size_t row, size_t col, const TValue& v) override;
  TObjectPtr GetObject(size_t row) const override;
  void SetObject(size_t row, TObjectPtr o) override;
  void Delete(size_t row) override;

 private:
  // The base row behind a view row, or an error for the row of an empty aggregate.
  size_t EditableRow(size_t row, size_t source) const;

  std::vector<TTable*> sources_;
  std::vector<TSourceColumn> map_;
  std::vector<size_t> refs_;                  // rows x sources
  std::vector<std::vector<TValue>> computed_;  // by computed column, then row
};

}  // namespace gis
