#include "loader/store.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>
#include <variant>

#include "platform/text/datetime.h"
#include "platform/text/unicode.h"

namespace regfeed {

namespace fb = zemdesk::firebird;
namespace text = zemdesk::text;

namespace {

const std::string kVertexTable = "PARCELS_POINTS";

fb::TFbValue Text(const std::string& s) { return s; }

// A number that is not finite has no value in a numeric column (the engine would store garbage).
fb::TFbValue Number(double d) {
  if (!std::isfinite(d)) throw std::runtime_error("A number that is not finite cannot be stored");
  return d;
}
fb::TFbValue Integer(std::int64_t n) { return n; }

std::string BoundStyle(std::uint8_t type, const std::string& boundType) {
  if (type == 1) return {};
  std::string pen = "Pen(25,14,16711680)";
  if (boundType == "МО" || boundType == "НП") pen = "Pen(25, 1,16711680)";
  if (boundType == "БЛ") pen = "Pen(20, 1,16711680)";
  return type == 5 ? pen + " Brush(1,0,0)" : pen;
}

std::string OksStyle(std::uint8_t type) {
  if (type == 1) return "Symbol(34,0,12)";
  if (type == 4) return "Pen(2,2,0)";
  return "Pen(2,2,0) Brush(1,0,0)";
}

}  // namespace

std::string TdmFib::Guarded(std::string result, std::function<void()> write) {
  // Within a load the write waits its turn on the load's writing thread, and its failure is the
  // whole file's: the load rolls back and names the object.
  if (queue_) {
    // A lost lock is known here without a look: the load's commit looks.
    if (Holds.Lost()) Holds.Check();
    queue_->Post(std::move(write));
    return result;
  }
  try {
    write();
    return result;
  } catch (const std::exception& e) {
    ShowError(e.what());
    return {};
  }
}

void TdmFib::Posted() {
  if (loading_) return;
  // Outside a load every posted row is committed at once, as the grid and the GIS link expect.
  if (!connection_.IsOpen()) return;
  Holds.Check();
  connection_.Commit();
}

namespace {

// The vertex table's indexes serve look-ups outside a load; within one no vertex is looked up (the
// load's end compares them all at once), and an index built once at the end costs far less than
// one kept up row by row.
const char* const kVertexIndexes[] = {"PARCELS_POINTS_PNT_NO", "PARCELS_POINTS_PNT_X", "PARCELS_POINTS_PNT_Y"};

// A name from the engine's catalogue as a delimited identifier.
std::string Quoted(const std::string& name) {
  std::string quoted = "\"";
  for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

// The primary key's index is the dearest of all to keep up row by row (it costs the engine more
// per vertex than the row itself), and a key constraint's index cannot be made inactive: the
// constraint is dropped for the load and added again at its end under its own names. The IDs
// come from the table's generator, so nothing in between can break the key.
void TdmFib::SetVertexKey(bool present) {
  // The names are the ones this store had when the load began.
  if (!present) vertexKey_.reset();
  try {
    fb::TFbQuery key(connection_,
                     "Select Trim(RDB$CONSTRAINT_NAME), Trim(RDB$INDEX_NAME) From RDB$RELATION_CONSTRAINTS "
                     "Where RDB$RELATION_NAME = 'PARCELS_POINTS' and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'");
    key.Open();
    const bool found = !key.Eof();
    if (found) vertexKey_ = {fb::ValueText(key.Field(0)), fb::ValueText(key.Field(1))};
    key.Close();
    if (found == present) return;
    std::string change = "Add Primary Key (ID)";  // a key that a broken-off process dropped took its names along
    if (!present) {
      change = "Drop Constraint " + Quoted(vertexKey_->constraint);
    } else if (vertexKey_) {
      change = "Add Constraint " + Quoted(vertexKey_->constraint) + " Primary Key (ID) Using Index " +
               Quoted(vertexKey_->index);
    }
    fb::TFbQuery(connection_, "Alter Table PARCELS_POINTS " + change).ExecSQL();
    connection_.Commit();
  } catch (const fb::TFbError&) {
    // The engine refused (another attachment uses the table): the key stays as it is, which
    // costs time only, or is added again at a later load's end.
    connection_.Rollback();
  }
}

// The trigger that numbers each new vertex from the generator is called row by row, a good part
// of what a vertex costs the engine: within a load the statement that writes the vertices takes
// their IDs from the generator itself. A trigger that stays active meanwhile numbers the rows anew, from the same
// generator, so the IDs stay unique either way.
void TdmFib::SetVertexTrigger(bool active) {
  try {
    fb::TFbQuery(connection_, std::string("Alter Trigger PARCELS_POINTS_BI ") + (active ? "Active" : "Inactive"))
        .ExecSQL();
    connection_.Commit();
  } catch (const fb::TFbError&) {
    connection_.Rollback();
  }
}

void TdmFib::SetVertexIndexes(bool active) {
  if (!connection_.IsOpen()) return;
  connection_.Commit();
  // Statements prepared against the table would hold it in use.
  queries_.clear();
  SetVertexKey(active);
  SetVertexTrigger(active);
  try {
    for (const char* name : kVertexIndexes) {
      fb::TFbQuery(connection_, std::string("Alter Index ") + name + (active ? " Active" : " Inactive")).ExecSQL();
    }
    connection_.Commit();
    indexesDown_ = !active;
  } catch (const fb::TFbError&) {
    // The engine refused (another transaction is changing the table's definition): the indexes
    // stay as they are, which costs time only. The key may be gone all the same: they count as
    // down, to be built again.
    connection_.Rollback();
    indexesDown_ = true;
  }
}

TdmFib::TLoadBatch::TLoadBatch(TdmFib& store, std::function<std::string()> objectInHand) : store_(store) {
  store_.Holds.Check();
  store_.PrepareVertexNotes();
  // Indexes that a broken-off load left unbuilt are built at this one's end; within an upload
  // the first load lets them go for all.
  if (!store_.indexesDown_) store_.SetVertexIndexes(false);
  store_.ForgetLoad();
  store_.loading_ = true;
  store_.objects_ = 0;
  store_.queue_ = std::make_unique<TWriteQueue>(std::move(objectInHand));
}

TdmFib::TLoadBatch::~TLoadBatch() {
  if (!store_.loading_) return;
  store_.queue_.reset();
  try {
    if (store_.connection_.IsOpen()) store_.connection_.Rollback();
  } catch (const std::exception& e) {
    store_.ShowError(e.what());
  }
  End();
}

void TdmFib::TLoadBatch::Flush() {
  if (store_.queue_) store_.queue_->Flush();
}

void TdmFib::TLoadBatch::Commit() {
  if (!store_.loading_) return;
  Flush();
  store_.queue_.reset();
  store_.Holds.Check();
  store_.StoreNotedVertices();
  store_.Holds.Check();
  store_.connection_.Commit();
  store_.loaded_ = true;
  for (const auto& [table, rows] : store_.loadWholeKeys_.rows) {
    for (const auto& [whole, id] : rows) store_.wholeKeys_.Note(table, whole, id);
  }
  End();
}

void TdmFib::TLoadBatch::End() {
  store_.loading_ = false;
  // What the load knew of the store may name rows that were rolled back.
  store_.ForgetLoad();
  // A holder that lost the lock leaves them down, as a kill would: the next load builds them.
  if (!store_.indexesDeferred_ && !store_.Holds.Lost()) store_.SetVertexIndexes(true);
}

TdmFib::TUploadIndexes::TUploadIndexes(TdmFib& store) : store_(store) { store_.indexesDeferred_ = true; }

TdmFib::TUploadIndexes::~TUploadIndexes() {
  try {
    const bool deferred = std::exchange(store_.indexesDeferred_, false);
    if (deferred && store_.indexesDown_ && !store_.Holds.Lost()) store_.SetVertexIndexes(true);
    Wait();
  } catch (const std::exception& e) {
    store_.ShowError(e.what());
  }
}

void TdmFib::TUploadIndexes::BuildOnThread() {
  if (!store_.indexesDeferred_) return;
  store_.indexesDeferred_ = false;
  if (store_.indexesDown_) builder_.emplace([this] { store_.SetVertexIndexes(true); });
}

void TdmFib::TUploadIndexes::Wait() {
  if (builder_) builder_->Wait();
}

namespace {

// One key value as the engine compares texts: trailing blanks do not count.
std::string KeyPart(std::string value) {
  value.erase(value.find_last_not_of(' ') + 1);
  return std::to_string(value.size()) + ':' + value;
}

}  // namespace

TdmFib::TKnownRows& TdmFib::KnownRows(const std::string& table, const std::vector<TColumn>& keys) {
  TKnownRows& known = knownRows_[table];
  if (known.read) return known;
  std::string names;
  for (const TColumn& key : keys) names += ", " + key.name;
  fb::TFbQuery& all = Prepared("Select ID" + names + " From " + table);
  for (all.Open(); !all.Eof(); all.Next()) {
    std::string keyText;
    bool complete = true;
    for (size_t i = 1; i <= keys.size(); ++i) {
      complete = complete && !fb::IsNull(all.Field(i));
      keyText += KeyPart(fb::ValueText(all.Field(i)));
    }
    if (!complete) continue;  // a null key matches nothing
    const auto [row, fresh] = known.ids.emplace(keyText, std::get<std::int64_t>(all.Field(0)));
    if (!fresh) row->second = kAskTheEngine;  // which of several rows is found is the engine's business
  }
  all.Close();
  known.read = true;
  return known;
}

namespace {

// A column's name as the engine's catalogue keeps it.
std::string_view CatalogueName(std::string_view name) {
  return name.size() > 1 && name.front() == '"' ? name.substr(1, name.size() - 2) : name;
}

}  // namespace

const TdmFib::TColumnLimits& TdmFib::ColumnLimits(const std::string& table) {
  auto [known, fresh] = columnLimits_.try_emplace(table);
  if (!fresh) return known->second;
  fb::TFbQuery& columns = Prepared(
      "Select Trim(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_TYPE, F.RDB$FIELD_SCALE, "
      "F.RDB$FIELD_PRECISION "
      "From RDB$RELATION_FIELDS RF Join RDB$FIELDS F On F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
      "Where RF.RDB$RELATION_NAME = ?",
      true);
  columns.SetParams({Text(table)});
  for (columns.Open(); !columns.Eof(); columns.Next()) {
    const std::string name = fb::ValueText(columns.Field(0));
    if (!fb::IsNull(columns.Field(1))) {
      known->second.widths[name] = static_cast<size_t>(fb::ValueNumber(columns.Field(1)));
      continue;
    }
    // Exact numbers are whole numbers of 16, 32 or 64 bits, shifted by the column's scale.
    const auto type = static_cast<int>(fb::ValueNumber(columns.Field(2)));
    const int bits = type == 7 ? 16 : type == 8 ? 32 : type == 16 ? 64 : 0;
    if (bits == 0) continue;
    const double scale = fb::IsNull(columns.Field(3)) ? 0 : fb::ValueNumber(columns.Field(3));
    double magnitude = std::ldexp(1.0, bits - 1) * std::pow(10.0, scale);
    // A decimal column of the views keeps its digits in the layers too, whose columns of that
    // width hold no more than the digits declared.
    const double precision = fb::IsNull(columns.Field(4)) ? 0 : fb::ValueNumber(columns.Field(4));
    if (precision > 0) magnitude = std::min(magnitude, std::pow(10.0, precision + scale));
    known->second.magnitudes[name] = magnitude;
  }
  columns.Close();
  return known->second;
}

void TdmFib::CheckMagnitude(const std::string& table, std::string_view column, double value,
                            const std::function<std::string()>& shown) {
  const auto& magnitudes = ColumnLimits(table).magnitudes;
  const auto limit = magnitudes.find(CatalogueName(column));
  if (limit == magnitudes.end() || std::fabs(value) < limit->second) return;
  throw std::runtime_error(text::Format("Значение %s не помещается в поле %s таблицы %s.",
                                        {shown(), std::string(CatalogueName(column)), table}));
}

void TdmFib::FitValues(const std::string& table, std::vector<TColumn>& columns, const std::string& object) {
  // The register's texts (addresses, permitted uses, zone and encumbrance names) run longer than
  // the store's columns; cut at a character, they cost the object nothing but their tail.
  for (TColumn& column : columns) {
    if (const auto* number = std::get_if<double>(&column.value)) {
      CheckMagnitude(table, column.name, *number, [&] { return text::FloatToGeneral(*number); });
    } else if (const auto* whole = std::get_if<std::int64_t>(&column.value)) {
      CheckMagnitude(table, column.name, static_cast<double>(*whole), [&] { return std::to_string(*whole); });
    }
    if (auto* text = std::get_if<std::string>(&column.value)) FitText(table, column.name, object, *text);
  }
}

void TdmFib::FitText(const std::string& table, std::string_view name, const std::string& object, std::string& text) {
  const std::string_view column = CatalogueName(name);
  const auto& widths = ColumnLimits(table).widths;
  const auto width = widths.find(column);
  if (width == widths.end()) {
    NoteSwaps(table, column, object, zemdesk::FitCodePage(text));
    return;
  }
  const zemdesk::TColumnFit fit = zemdesk::FitColumn(text, width->second);
  NoteSwaps(table, column, object, fit.swaps);
  if (fit.cut) NoteCut(table, column, width->second, object);
  // A text that fills a column wider than a layer's is kept whole or cut there: the layers'
  // account of it asks which.
  if (width->second > kLayerTextWidth && zemdesk::text::Utf8Length(text) == width->second) {
    fullWidth_[{table, std::string(column), object}] = !fit.cut;
  }
}

void TdmFib::NoteCut(const std::string& table, std::string_view column, size_t width, const std::string& object) {
  const auto same = [&](const TCut& cut) { return cut.table == table && cut.column == column; };
  auto cut = std::find_if(cuts_.begin(), cuts_.end(), same);
  if (cut == cuts_.end()) cut = cuts_.insert(cuts_.end(), TCut{table, std::string(column), width, {}});
  if (cut->objects.empty() || cut->objects.back() != object) cut->objects.push_back(object);
}

void TdmFib::NoteSwaps(const std::string& table, std::string_view column, const std::string& object,
                       const std::vector<zemdesk::TCharSwap>& swaps) {
  if (swaps.empty()) return;
  const auto same = [&](const TSwaps& s) { return s.table == table && s.column == column; };
  auto noted = std::find_if(swaps_.begin(), swaps_.end(), same);
  if (noted == swaps_.end()) noted = swaps_.insert(swaps_.end(), TSwaps{table, std::string(column), {}});
  noted->objects.Note(object, swaps);
}

bool TdmFib::KeptWhole(const std::string& table, std::string_view column, const std::string& object) const {
  const auto known = fullWidth_.find({table, std::string(column), object});
  return known != fullWidth_.end() && known->second;
}

size_t TdmFib::TextWidth(const std::string& table, std::string_view column) {
  const auto& widths = ColumnLimits(table).widths;
  const auto width = widths.find(CatalogueName(column));
  if (width == widths.end()) throw std::runtime_error("Нет текстового столбца " + std::string(column) + " в таблице " + table + ".");
  return width->second;
}

std::vector<std::string> TdmFib::TakeTextChanges() {
  std::vector<std::string> lines;
  for (const TCut& cut : cuts_) {
    std::string objects;
    for (const std::string& object : cut.objects) objects += (objects.empty() ? "" : ", ") + object;
    lines.push_back(text::Format("Таблица базы %s: текст не поместился в столбец %s (знаков - %d) и обрезан у объектов: %s.",
                                 {cut.table, cut.column, cut.width, objects}));
  }
  for (const TSwaps& swapped : swaps_) {
    lines.push_back(text::Format("Таблица базы %s: в столбце %s знаки, которых нет в кодировке Windows-1251, заменены у "
                                 "объектов: %s.",
                                 {swapped.table, swapped.column, swapped.objects.Text()}));
  }
  cuts_.clear();
  swaps_.clear();
  return lines;
}

std::vector<std::int64_t> TdmFib::RowsOfKey(const std::string& table, const std::vector<TColumn>& keys) {
  std::string where;
  std::vector<fb::TFbValue> keyValues;
  for (const TColumn& key : keys) {
    where += (where.empty() ? "" : " and ") + key.name + "=?";
    keyValues.push_back(key.value);
  }
  fb::TFbQuery& lookup = Prepared("Select ID From " + table + " Where " + where);
  lookup.SetParams(std::move(keyValues));
  std::vector<std::int64_t> ids;
  for (lookup.Open(); !lookup.Eof(); lookup.Next()) {
    const std::int64_t id = std::get<std::int64_t>(lookup.Field(0));
    const auto others = [&](const TWholeKeys& keys) {
      const auto written = keys.ids.find(table);
      return written != keys.ids.end() && written->second.contains(id);
    };
    if (!others(wholeKeys_) && !others(loadWholeKeys_)) ids.push_back(id);
  }
  lookup.Close();
  return ids;
}

std::optional<std::int64_t> TdmFib::WrittenRow(const std::string& table, const std::string& whole) const {
  for (const TWholeKeys* keys : {&loadWholeKeys_, &wholeKeys_}) {
    const auto rows = keys->rows.find(table);
    if (rows == keys->rows.end()) continue;
    const auto row = rows->second.find(whole);
    if (row != rows->second.end()) return row->second;
  }
  return std::nullopt;
}

void TdmFib::UpdateOrInsert(const std::string& table, std::vector<TColumn> keys, std::vector<TColumn> columns) {
  // The object as the block and its own number name it.
  std::string object, whole;
  for (size_t i = 0; i < keys.size() && i < 2; ++i) object += (i == 0 ? "" : ":") + fb::ValueText(keys[i].value);
  for (const TColumn& key : keys) whole += KeyPart(fb::ValueText(key.value));
  FitValues(table, keys, object);
  FitValues(table, columns, object);
  // Key values are bound as parameters: a number with an apostrophe is looked up like any other.
  std::string keyText;
  for (const TColumn& key : keys) keyText += KeyPart(fb::ValueText(key.value));
  // A key the store keeps changed, or filling its column, may be another object's as well: two
  // numbers that differ past a column's width are cut to one text there. Such an object's row is
  // the one this program wrote for its whole key.
  bool fills = false;
  for (const TColumn& key : keys) {
    const auto* text = std::get_if<std::string>(&key.value);
    if (!text) continue;
    const auto& widths = ColumnLimits(table).widths;
    const auto width = widths.find(CatalogueName(key.name));
    fills = fills || (width != widths.end() && zemdesk::text::Utf8Length(*text) >= width->second);
  }
  const bool changed = keyText != whole;
  const bool shared = changed || fills;
  // Within a load the table's rows are known by key; outside it, for a key that several rows share,
  // or for one that rows of other objects may share, the engine looks the row up.
  TKnownRows* known = loading_ ? &KnownRows(table, keys) : nullptr;
  const auto row = known ? known->ids.find(keyText) : decltype(known->ids.end()){};
  const bool othersWritten = wholeKeys_.ids.contains(table) || loadWholeKeys_.ids.contains(table);
  fb::TFbValue id;
  if (const std::optional<std::int64_t> written = shared ? WrittenRow(table, whole) : std::nullopt) {
    id = *written;
  } else if (!shared && !othersWritten && known && row != known->ids.end() && row->second != kAskTheEngine) {
    id = row->second;
  } else if (shared || othersWritten || !known || row != known->ids.end()) {
    const std::vector<std::int64_t> found = RowsOfKey(table, keys);
    // A row this program did not write for a cut or changed number may be any object's whose
    // number begins alike: which one, the store does not say.
    if (changed && !found.empty()) {
      throw std::runtime_error(text::Format(
          "в таблице базы %s номер %s обрезан до ширины столбца или записан с заменой знаков, а там уже есть объект, "
          "загруженный раньше, с тем же текстом номера: тот ли это объект, по нему не узнать. Загрузите файлы через "
          "базу проекта, чтобы база началась заново.",
          {table, object}));
    }
    if (!found.empty()) id = found.front();
  }

  // Only the statement that runs is spelt out: a load runs one per object row.
  const bool update = !fb::IsNull(id);
  std::string list, marks;
  std::vector<fb::TFbValue> values;
  values.reserve(columns.size() + 1);
  for (TColumn& column : columns) {
    if (!list.empty()) list += ", ";
    list += column.name;
    if (update) {
      list += "=?";
    } else {
      marks += marks.empty() ? "?" : ", ?";
    }
    values.push_back(std::move(column.value));
  }
  if (update) {
    values.push_back(id);
    fb::TFbQuery& statement = Prepared("Update " + table + " Set " + list + " Where ID=?");
    statement.SetParams(std::move(values));
    statement.ExecSQL();
  } else {
    fb::TFbQuery& insert = Prepared("Insert Into " + table + " (" + list + ") Values (" + marks + ") Returning ID");
    insert.SetParams(std::move(values));
    insert.ExecSQL();
    id = insert.Field(0);
    if (known) {
      // A second row of one key is looked up by the engine from now on.
      const auto [kept, fresh] = known->ids.try_emplace(keyText, std::get<std::int64_t>(id));
      if (!fresh) kept->second = kAskTheEngine;
    }
  }
  if (shared) (loading_ ? loadWholeKeys_ : wholeKeys_).Note(table, whole, std::get<std::int64_t>(id));
  if (loading_) ++objects_;
  Posted();
}

namespace {

// Appends the blob and the style when the object brought a geometry; otherwise both stay as
// they are (null in a new row).
template <typename Columns, typename StyleOf>
void AddGeometry(Columns& columns, TEntitySpatial& ES, StyleOf styleOf) {
  std::optional<std::string> blob = TdmFib::EntitySpatial(ES);
  if (!blob) return;
  columns.push_back({"SW_STYLE", Text(styleOf(ES[0].SpatialType))});
  columns.push_back({"SW_GEOMETRY", fb::TFbBlob{std::move(*blob)}});
}

}  // namespace

std::string TdmFib::InsertCadastralBlock(const std::string& Block, std::int64_t Area, const std::string& Doc,
                                         TEntitySpatial ES) {
  if (Block.empty()) return {};
  return Guarded(Block, [=, this, ES = std::move(ES)]() mutable {
    std::vector<TColumn> columns = {{"\"BLOCK\"", Text(Block)}, {"AREA", Integer(Area)}, {"DOC", Text(Doc)}};
    AddGeometry(columns, ES, [](std::uint8_t) { return "Pen(20,2,255) Brush(1,0,0)"; });
    UpdateOrInsert("BLOCKS_CONTOURS", {{"\"BLOCK\"", Text(Block)}}, std::move(columns));
  });
}

std::string TdmFib::InsertParcel(const std::string& Block, const std::string& ParcelNumber,
                                 const std::string& ParcelType, const std::string& ParcelState,
                                 const std::string& Contour, const std::string& ContourType, std::int32_t CoordSystem,
                                 double Area, const std::string& Formula, double Inaccuracy,
                                 const std::string& LandUse, const std::string& Category, const std::string& Method,
                                 const TLocation& Location, double CadastralCost, double DateCreated,
                                 const std::string& Doc, TEntitySpatial ES) {
  if (Block.empty() && ParcelNumber.empty()) return {};
  return Guarded(ParcelNumber, [=, this, ES = std::move(ES)]() mutable {
    // The registration date is shown as users read dates, not in the store's exchange form.
    const fb::TFbValue created =
        DateCreated == 0 ? fb::TFbValue{} : Text(text::FormatDateTime("dd.mm.yyyy", DateCreated));
    std::vector<TColumn> columns = {
        {"\"BLOCK\"", Text(Block)},        {"PARCEL_NUMBER", Text(ParcelNumber)},
        {"PARCEL_TYPE", Text(ParcelType)}, {"PARCEL_STATE", Text(ParcelState)},
        {"CONTOUR", Text(Contour)},        {"CONTOUR_TYPE", Text(ContourType)},
        {"COORD_SYSTEM", Integer(CoordSystem)}, {"AREA", Number(Area)},
        {"FORMULA", Text(Formula)},        {"INACCURACY", Number(Inaccuracy)},
        {"LANDUSE", Text(LandUse)},        {"CATEGORY", Text(Category)},
        {"METHOD", Text(Method)},          {"KLADR", Text(Location.KLADR)},
        {"LOCATION", Text(BuildNote(Location))}, {"CADASTRAL_COST", Number(CadastralCost)},
        {"DATE_CREATED", created},         {"DOC", Text(Doc)}};
    AddGeometry(columns, ES, [](std::uint8_t) { return "Pen(20,2,0) Brush(1,0,0)"; });
    UpdateOrInsert("PARCELS_CONTOURS",
                   {{"\"BLOCK\"", Text(Block)}, {"PARCEL_NUMBER", Text(ParcelNumber)}, {"CONTOUR", Text(Contour)}},
                   std::move(columns));
  });
}

void TdmFib::ForgetLoad() {
  contents_.clear();
  vertices_.Clear();
  verticesRead_ = false;
  storeVerticesKnown_ = false;
  notedVertices_ = 0;
  knownRows_.clear();
  loadWholeKeys_.Clear();
}

const TdmFib::TVertexLimits& TdmFib::VertexLimits() {
  if (!vertexLimits_) {
    const auto& magnitudes = ColumnLimits(kVertexTable).magnitudes;
    const auto limit = [&magnitudes](const char* column) {
      const auto found = magnitudes.find(column);
      return found == magnitudes.end() ? std::numeric_limits<double>::infinity() : found->second;
    };
    vertexLimits_ = TVertexLimits{limit("POINT_NUMBER"), limit("INACCURACY"), limit("SW_X"), limit("SW_Y")};
  }
  return *vertexLimits_;
}

void TdmFib::CheckVertex(const TCoordXY& v) {
  const TVertexLimits& limits = VertexLimits();
  // Only a value beyond its limit (or no number at all) goes on to be named.
  const auto check = [this](const char* column, double value, double limit, auto shown) {
    if (!(std::fabs(value) < limit)) CheckMagnitude(kVertexTable, column, value, shown);
  };
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(v.No.data(), v.No.data() + v.No.size(), number);
  // A number the integer column converts; what is no whole number the engine judges itself.
  if (!v.No.empty() && end == v.No.data() + v.No.size()) {
    if (error == std::errc::result_out_of_range) number = INT64_MAX;
    check("POINT_NUMBER", static_cast<double>(number), limits.number, [&] { return "номера точки " + v.No; });
  }
  check("INACCURACY", v.DeltaGeopoint, limits.inaccuracy,
        [&] { return "погрешности " + text::FloatToGeneral(v.DeltaGeopoint); });
  check("SW_X", v.Y, limits.x, [&] { return "координаты Y=" + text::FloatToGeneral(v.Y); });
  check("SW_Y", v.X, limits.y, [&] { return "координаты X=" + text::FloatToGeneral(v.X); });
}

std::string TdmFib::InsertSubParcel(const std::string& Block, const std::string& SubParcelNumber,
                                    const std::string& SubParcelType, const std::string& SubParcelState,
                                    const std::string& Contour, std::int32_t CoordSystem, double Area,
                                    const std::string& Encumbrance, TEntitySpatial ES) {
  if (Block.empty() && SubParcelNumber.empty()) return {};
  return Guarded(SubParcelNumber, [=, this, ES = std::move(ES)]() mutable {
    std::vector<TColumn> columns = {{"\"BLOCK\"", Text(Block)},
                                    {"SUBPARCEL_NUMBER", Text(SubParcelNumber)},
                                    {"SUBPARCEL_TYPE", Text(SubParcelType)},
                                    {"SUBPARCEL_STATE", Text(SubParcelState)},
                                    {"CONTOUR", Text(Contour)},
                                    {"COORD_SYSTEM", Integer(CoordSystem)},
                                    {"AREA", Number(Area)},
                                    {"INACCURACY", Number(0)},
                                    {"ENCUMBRANCE", Text(Encumbrance)}};
    AddGeometry(columns, ES, [](std::uint8_t) { return "Pen(20,2,0) Brush(1,0,0)"; });
    UpdateOrInsert("SUBPARCELS_CONTOURS",
                   {{"\"BLOCK\"", Text(Block)}, {"SUBPARCEL_NUMBER", Text(SubParcelNumber)}, {"CONTOUR", Text(Contour)}},
                   std::move(columns));
  });
}

std::string TdmFib::InsertBound(const std::string& Block, const std::string& BoundNumber,
                                const std::string& BoundType, const std::string& Description,
                                const std::string& Doc, TEntitySpatial ES) {
  if (BoundNumber.empty()) return {};
  return Guarded(BoundNumber, [=, this, ES = std::move(ES)]() mutable {
    std::vector<TColumn> columns = {{"\"BLOCK\"", Text(Block)},
                                    {"BOUND_NUMBER", Text(BoundNumber)},
                                    {"BOUND_TYPE", Text(BoundType)},
                                    {"\"NAME\"", Text(Description)},
                                    {"DOC", Text(Doc)}};
    AddGeometry(columns, ES, [&](std::uint8_t type) { return BoundStyle(type, BoundType); });
    UpdateOrInsert("BOUNDS_CONTOURS", {{"\"BLOCK\"", Text(Block)}, {"BOUND_NUMBER", Text(BoundNumber)}},
                   std::move(columns));
  });
}

std::string TdmFib::InsertZone(const std::string& Block, const std::string& ZoneNumber,
                               const std::string& Description, const std::string& Doc, TEntitySpatial ES) {
  if (ZoneNumber.empty()) return {};
  return Guarded(ZoneNumber, [=, this, ES = std::move(ES)]() mutable {
    std::vector<TColumn> columns = {{"\"BLOCK\"", Text(Block)},
                                    {"ZONE_NUMBER", Text(ZoneNumber)},
                                    {"\"NAME\"", Text(Description)},
                                    {"DOC", Text(Doc)}};
    AddGeometry(columns, ES, [](std::uint8_t) { return "Pen(30,7,16711935) Brush(1,0,0)"; });
    UpdateOrInsert("ZONES_CONTOURS", {{"\"BLOCK\"", Text(Block)}, {"ZONE_NUMBER", Text(ZoneNumber)}},
                   std::move(columns));
  });
}

std::string TdmFib::InsertOks(const std::string& Block, const std::string& OksNumber, const std::string& OksType,
                              const std::string& Contour, const std::string& Assignation, double Radius, double Area,
                              const TLocation& Location, double CadastralCost, const std::string& Doc,
                              TEntitySpatial ES) {
  if (OksNumber.empty()) return {};
  return Guarded(OksNumber, [=, this, ES = std::move(ES)]() mutable {
    std::vector<TColumn> columns = {{"\"BLOCK\"", Text(Block)},         {"OKS_NUMBER", Text(OksNumber)},
                                    {"OKS_TYPE", Text(OksType)},         {"CONTOUR", Text(Contour)},
                                    {"ASSIGNATION", Text(Assignation)},  {"RADIUS", Number(Radius)},
                                    {"AREA", Number(Area)},              {"LOCATION", Text(BuildNote(Location))},
                                    {"CADASTRAL_COST", Number(CadastralCost)}, {"DOC", Text(Doc)}};
    AddGeometry(columns, ES, OksStyle);
    UpdateOrInsert("OKS_CONTOURS",
                   {{"\"BLOCK\"", Text(Block)}, {"OKS_NUMBER", Text(OksNumber)}, {"CONTOUR", Text(Contour)}},
                   std::move(columns));
  });
}

std::string TdmFib::InsertOMSPoint(const std::string& Block, const std::string& OMSNumber,
                                   const std::string& OMSName, const std::string& OMSClass, double Xgeo, double Ygeo,
                                   const std::string& Doc) {
  if (OMSNumber.empty()) return {};
  return Guarded(OMSNumber, [=, this] {
    UpdateOrInsert("OMS_POINTS", {{"\"BLOCK\"", Text(Block)}, {"OMS_NUMBER", Text(OMSNumber)}},
                   {{"\"BLOCK\"", Text(Block)},
                    {"OMS_NUMBER", Text(OMSNumber)},
                    {"OMS_TYPE", Text("ОМС")},
                    {"\"NAME\"", Text(OMSName)},
                    {"\"CLASS\"", Text(OMSClass)},
                    {"X_GEO", Number(Xgeo)},
                    {"Y_GEO", Number(Ygeo)},
                    {"DOC", Text(Doc)},
                    {"SW_STYLE", Text("Symbol(33,16711680,12,\"UZgeopunkt\",0,0)")},
                    {"SW_X", Number(Xgeo)},
                    {"SW_Y", Number(Ygeo)}});
  });
}

}  // namespace regfeed
