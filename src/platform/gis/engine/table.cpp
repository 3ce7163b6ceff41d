/*
 * Holds the rows of tables, converts values to column types and lets views read and change rows of
 * other tables. A base table stores values by column, with the objects and deletion marks in
 * parallel vectors; these must keep equal lengths, and the marks give the row count. A query table
 * stores source row numbers and its computed values, and passes other reads and edits on to its
 * sources. Changes to values or to the set of rows must also drop the cached equality indexes they
 * affect.
 */
#include "engine/table.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/equality_index.h"
#include "engine/errors.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

// A width of 0 means no limit. Characters are counted, not bytes: a Cyrillic text of 3 letters (6
// bytes) cut to 2 keeps 4 bytes, and no letter is split.
std::string CutToChars(const std::string& s, size_t chars) {
  if (chars == 0 || text::Utf8Length(s) <= chars) return s;
  const std::u32string u = text::DecodeUtf8(s);
  return text::EncodeUtf8(std::u32string_view(u).substr(0, chars));
}

// A date written as "YYYYMMDD" or "dd.mm.yyyy"; 0 when the text is neither.
int64_t DateOfText(const std::string& s) {
  int d = 0, m = 0, y = 0;
  char tail = 0;
  // The extra %c makes the count 4 when anything follows the year, so such text does not match.
  // 05.03.2024 gives 2024 * 10000 + 3 * 100 + 5 = 20240305, the number that "20240305" gives
  // below.
  if (std::sscanf(s.c_str(), "%2d.%2d.%4d%c", &d, &m, &y, &tail) == 3) return y * 10000 + m * 100 + d;
  double v = 0;
  return text::TryStrToFloat(text::Trim(s), v) && FitsInteger(v) ? static_cast<int64_t>(v) : 0;
}

// Whether `v` is exactly the number written with `decimals` digits after the point that reads
// back as `v`: then its text in a decimal column reads back as `v` itself. The store's decimals
// and whole numbers are such numbers, and they skip writing and reading the text.
bool KeepsItsDecimals(double v, int decimals) {
  static constexpr double kScales[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (v == 0 || !std::isfinite(v) || decimals < 0 || decimals >= static_cast<int>(std::size(kScales))) return false;
  const double scale = kScales[decimals];
  // With two decimals, 12.34 gives 1234 units and 1234 / 100 is 12.34 again, so it passes; 12.345
  // comes back as a number with two decimals and fails.
  const double units = std::nearbyint(v * scale);
  // At most fifteen digits: the text holds them all, and the number read from it is the nearest
  // to them, which `v` is when it is their quotient.
  return std::fabs(units) < 1e15 && units / scale == v;
}

}  // namespace

TValue Coerce(const TColumn& c, const TValue& v) {
  switch (c.type) {
    case TColumnType::Char:
      // The width is a count of characters.
      return TValue::String(CutToChars(v.AsString(), static_cast<size_t>(c.width)));
    case TColumnType::Integer:
    case TColumnType::SmallInt:
      return TValue::Integer(v.AsInteger());
    case TColumnType::Float:
      return TValue::Float(v.AsFloat());
    case TColumnType::Decimal: {
      if (KeepsItsDecimals(v.AsFloat(), c.decimals)) return TValue::Float(v.AsFloat());
      double d = 0;
      // Rounding is done by writing the number with the column's digits and reading it back, so
      // the stored value is exactly what its text reads as.
      text::TryStrToFloat(text::FloatToFixed(v.AsFloat(), c.decimals), d);
      return TValue::Float(d);
    }
    case TColumnType::Logical:
      return TValue::Logical(v.AsLogical());
    case TColumnType::Date:
      // Text is parsed as a date; other kinds are taken as the number YYYYMMDD already.
      return v.Kind() == TValueKind::String ? TValue::Date(DateOfText(v.RawString())) : TValue::Date(v.AsInteger());
  }
  return v;
}

// Fills appended rows and columns missing from reread rows, and stands in for source values where
// a view row has no source row.
TValue DefaultValue(const TColumn& c) {
  switch (c.type) {
    case TColumnType::Char: return TValue::String("");
    case TColumnType::Integer:
    case TColumnType::SmallInt: return TValue::Integer(0);
    case TColumnType::Float:
    case TColumnType::Decimal: return TValue::Float(0);
    case TColumnType::Logical: return TValue::Logical(false);
    case TColumnType::Date: return TValue::Date(0);
  }
  return {};
}

std::string ColumnTypeText(const TColumn& c) {
  switch (c.type) {
    case TColumnType::Char: return text::Format("Char(%d)", {c.width});
    case TColumnType::Decimal: return text::Format("Decimal(%d,%d)", {c.width, c.decimals});
    case TColumnType::Float: return "Float";
    case TColumnType::Integer: return "Integer";
    case TColumnType::SmallInt: return "SmallInt";
    case TColumnType::Date: return "Date";
    case TColumnType::Logical: return "Logical";
  }
  return "";
}

TTable::TTable(std::string name) : name_(std::move(name)), upperName_(text::UpperCase(name_)) {}

int TTable::FindColumn(const std::string& name) const {
  const std::string upper = text::UpperCase(name);
  if (auto it = index_.find(upper); it != index_.end()) return it->second;
  // Tried after the real names, so a column actually called Col2 wins over the second column.
  // Otherwise Col2 gives index 1, while Col0 or a number past the last column gives -1.
  if (upper.size() > 3 && upper.compare(0, 3, "COL") == 0) {
    const std::string digits = upper.substr(3);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    const long n = std::stol(digits);
    if (n >= 1 && static_cast<size_t>(n) <= columns_.size()) return static_cast<int>(n - 1);
  }
  return -1;
}

// Walks all the slots on each call; nothing is cached.
size_t TTable::LiveRowCount() const {
  size_t n = 0;
  for (size_t r = 0, count = RowCount(); r < count; ++r) n += IsDeleted(r) ? 0 : 1;
  return n;
}

void TTable::AddColumnMeta(TColumn c) {
  // The size before the push is the new column's index. For a repeated name emplace keeps the
  // first entry, so lookups find the earlier column.
  index_.emplace(text::UpperCase(c.name), static_cast<int>(columns_.size()));
  columns_.push_back(std::move(c));
}

TBaseTable::TBaseTable(std::string name, std::vector<TColumn> columns, std::string coordSys)
    : TTable(std::move(name)), coordSys_(std::move(coordSys)) {
  for (auto& c : columns) {
    // Each name is looked up among the columns added so far, which is why they are added one by
    // one.
    if (FindColumn(c.name) >= 0) throw TGisError("Duplicate column name " + c.name);
    AddColumnMeta(std::move(c));
  }
  data_.resize(columns_.size());
}

void TBaseTable::Set(size_t row, size_t col, const TValue& v) {
  data_[col][row] = Coerce(columns_[col], v);
  // Only this column's index can be outdated by the change; the others stay.
  if (!equalityIndexes_.empty()) equalityIndexes_.erase(col);
  file.dirty = true;
}

void TBaseTable::SetObject(size_t row, TObjectPtr o) {
  // A null object is accepted for any table, so clearing an object needs no coordinate system.
  if (o && !Mappable()) throw TGisError("Table " + Name() + " is not mappable.");
  objects_[row] = std::move(o);
  file.dirty = true;
}

void TBaseTable::Delete(size_t row) {
  // The slot stays, so the row numbers of other rows hold until Pack.
  deleted_[row] = 1;
  file.dirty = true;
}

// All vectors grow by one together. The new row belongs in the index of every column, so all
// indexes go.
size_t TBaseTable::AppendRow() {
  for (size_t c = 0; c < columns_.size(); ++c) data_[c].push_back(DefaultValue(columns_[c]));
  objects_.emplace_back();
  deleted_.push_back(0);
  if (!equalityIndexes_.empty()) equalityIndexes_.clear();
  file.dirty = true;
  return deleted_.size() - 1;
}

void TBaseTable::Reserve(size_t rows) {
  for (auto& column : data_) column.reserve(rows);
  objects_.reserve(rows);
  deleted_.reserve(rows);
}

void TBaseTable::Pack() {
  // Live rows slide down over deleted ones: with the middle of three rows deleted, row 2 moves to
  // slot 1 and two rows remain. Row numbers held elsewhere, such as those in query tables, are not
  // adjusted.
  size_t to = 0;
  for (size_t from = 0; from < deleted_.size(); ++from) {
    if (deleted_[from]) continue;
    // A row that stays where it is is not moved onto itself: that would empty its texts.
    if (to != from) {
      for (auto& column : data_) column[to] = std::move(column[from]);
      objects_[to] = std::move(objects_[from]);
    }
    ++to;
  }
  for (auto& column : data_) column.resize(to);
  objects_.resize(to);
  deleted_.assign(to, 0);
  if (!equalityIndexes_.empty()) equalityIndexes_.clear();
}

// Takes the vectors out of `saved` but keeps this table's columns: surplus columns are dropped,
// and missing or short ones are filled with default values up to the saved row count.
void TBaseTable::ReplaceRows(TBaseTable&& saved) {
  data_ = std::move(saved.data_);
  data_.resize(columns_.size());
  objects_ = std::move(saved.objects_);
  deleted_ = std::move(saved.deleted_);
  for (size_t c = 0; c < data_.size(); ++c) {
    data_[c].resize(deleted_.size(), DefaultValue(columns_[c]));
    for (TValue& v : data_[c]) v = Coerce(columns_[c], v);  // the file may keep a type more loosely
  }
  if (!equalityIndexes_.empty()) equalityIndexes_.clear();
  file.dirty = false;
}

void TBaseTable::ReadDeferredRows() {
  if (!deferred_) return;
  // Taken out before it runs, so that a call made while the rows are arriving finds nothing
  // deferred and returns.
  const TRowSource source = std::move(deferred_);
  deferred_ = nullptr;
  // AppendRow and SetObject mark the table dirty, though reading rows is no change to it; the mark
  // is put back at the end.
  const bool dirty = file.dirty;
  source([this](const std::vector<TValue>& values, const TObjectPtr& object) {
    const size_t row = AppendRow();
    // Written without Coerce, as a source delivers values the way the columns store them.
    for (size_t c = 0; c < values.size(); ++c) data_[c][row] = values[c];
    if (object) SetObject(row, object);
  });
  // The rows arrived one at a time, so each column grew by doubling; a large linked table is
  // held at its own size, not at up to twice that.
  for (auto& column : data_) column.shrink_to_fit();
  objects_.shrink_to_fit();
  deleted_.shrink_to_fit();
  file.dirty = dirty;
  // The cursor goes to the first row; an empty table is at its end at once.
  cursor = 0;
  eot = RowCount() == 0;
}

// The cache is mutable, so a const table can build it. The reference is good only until the column
// is set, a row is appended, or the rows are packed or replaced.
const TEqualityIndex& TBaseTable::EqualityIndex(size_t column) const {
  auto& index = equalityIndexes_[column];
  if (!index) index = std::make_shared<const TEqualityIndex>(*this, column);
  return *index;
}

// The sources are plain pointers that the query does not own, so they must outlive it. There must
// be at least one, as the row count is divided by their number.
TQueryTable::TQueryTable(std::string name, std::vector<TTable*> sources)
    : TTable(std::move(name)), sources_(std::move(sources)) {}

bool TQueryTable::DependsOn(const TTable& t) const {
  if (&t == this) return true;
  // Recurses, so a query over another query is found to depend on the base table underneath.
  for (const TTable* s : sources_) {
    if (s->DependsOn(t)) return true;
  }
  return false;
}

void TQueryTable::AddSourceColumn(TColumn meta, int source, size_t column) {
  AddColumnMeta(std::move(meta));
  map_.push_back({source, column});
}

void TQueryTable::AddComputedColumn(TColumn meta) {
  AddColumnMeta(std::move(meta));
  // The position in computed_ is taken before the column is added there. Columns must be added
  // before rows, since existing rows get no value in a new one.
  map_.push_back({-1, computed_.size()});
  computed_.emplace_back();
}

// `sourceRows` must hold one entry for each source and `computed` one value for each computed
// column.
void TQueryTable::AppendRow(const size_t* sourceRows, std::vector<TValue> computed) {
  refs_.insert(refs_.end(), sourceRows, sourceRows + sources_.size());
  for (size_t i = 0; i < computed_.size(); ++i) computed_[i].push_back(std::move(computed[i]));
}

// With two sources, refs 4,7,5,9 and order 1,0 become 5,9,4,7. The order must name each row
// exactly once: computed values are moved out, so a repeated row would find its value gone.
void TQueryTable::Reorder(const std::vector<size_t>& order) {
  const size_t n = sources_.size();
  std::vector<size_t> refs(refs_.size());
  for (size_t i = 0; i < order.size(); ++i)
    for (size_t s = 0; s < n; ++s) refs[i * n + s] = refs_[order[i] * n + s];
  refs_ = std::move(refs);
  for (auto& column : computed_) {
    std::vector<TValue> sorted(order.size());
    for (size_t i = 0; i < order.size(); ++i) sorted[i] = std::move(column[order[i]]);
    column = std::move(sorted);
  }
}

// The first source alone decides, also in a join. A row without a source row counts as live.
bool TQueryTable::IsDeleted(size_t row) const {
  const size_t r = SourceRow(row, 0);
  return r != kNoRow && sources_.front()->IsDeleted(r);
}

TValue TQueryTable::Get(size_t row, size_t col) const {
  const TSourceColumn& m = map_[col];
  if (m.source < 0) return computed_[m.column][row];
  const size_t r = SourceRow(row, static_cast<size_t>(m.source));
  // An aggregate over no rows still has a view row; its source columns read as defaults.
  if (r == kNoRow) return DefaultValue(columns_[col]);
  return sources_[static_cast<size_t>(m.source)]->Get(r, m.column);
}

size_t TQueryTable::EditableRow(size_t row, size_t source) const {
  const size_t r = SourceRow(row, source);
  if (r == kNoRow) throw TGisError("Table " + Name() + " has no row to change.");
  return r;
}

void TQueryTable::Set(size_t row, size_t col, const TValue& v) {
  const TSourceColumn& m = map_[col];
  if (m.source < 0) {
    // A computed value changes only in the query; a source column is changed in the source table,
    // which does its own conversion.
    computed_[m.column][row] = Coerce(columns_[col], v);
    return;
  }
  const size_t source = static_cast<size_t>(m.source);
  sources_[source]->Set(EditableRow(row, source), m.column, v);
}

TObjectPtr TQueryTable::GetObject(size_t row) const {
  const size_t r = SourceRow(row, 0);
  return r == kNoRow ? nullptr : sources_.front()->GetObject(r);
}

// Objects and deletion go to the first source only; the other table of a join is untouched.
void TQueryTable::SetObject(size_t row, TObjectPtr o) { sources_.front()->SetObject(EditableRow(row, 0), std::move(o)); }

void TQueryTable::Delete(size_t row) { sources_.front()->Delete(EditableRow(row, 0)); }

}  // namespace gis
