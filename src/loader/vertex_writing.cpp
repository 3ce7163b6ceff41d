// The vertices of parcels and their parts, each stored once. Outside a load a vertex is looked up
// in the store as it comes. Within a load the vertex indexes are down: the store's vertices and the
// load's own are known in memory, by their coordinates in the hundredths the columns keep, so a
// vertex met again is passed over and a new one is written at once. That set grows with the store
// and the file, so it is bounded: past the bound (and for a vertex whose rounding only the engine
// can tell) each occurrence is noted with its place in the load, and the load's end has the engine
// pick, for every noted vertex the store does not hold yet, its first occurrence. The engine sorts
// in bounded memory, spilling to its temporary files, so a load's memory stops growing at the
// bound whatever the size of the file and of the store, while a load within it keeps its speed.
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "loader/free_memory.h"
#include "loader/store.h"
#include "platform/text/format.h"

namespace regfeed {

namespace fb = zemdesk::firebird;
namespace text = zemdesk::text;

namespace {

// A map coordinate in the hundredths that the columns keep, as the engine rounds a compared
// value; none when the rounding could go either way or overflow: then the engine compares it.
std::optional<std::int64_t> Hundredths(double value) {
  const double scaled = value * 100;
  if (!std::isfinite(scaled) || std::fabs(scaled) > 1e15) return std::nullopt;
  if (std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-6) return std::nullopt;
  return static_cast<std::int64_t>(std::nearbyint(scaled));
}

// A stored coordinate, which is whole hundredths.
std::int64_t StoredHundredths(const fb::TFbValue& value) {
  return static_cast<std::int64_t>(std::llround(fb::ValueNumber(value) * 100));
}

// The notes of a load's vertices: rows of the load's transaction alone, gone at its commit or
// rollback. The columns have the vertex table's types, so each value is converted, or refused in
// the engine's words, as a row of the vertex table converts it.
const char* const kNotesDefinition =
    "Create Global Temporary Table LOAD_VERTICES (SEQ BigInt Not Null Primary Key, POINT_NUMBER Integer, ZACREP VarChar(150), "
    "INACCURACY Decimal(8,2), SW_X Decimal(18,2), SW_Y Decimal(18,2)) On Commit Delete Rows";

// A vertex's row; its ID and its values take the places of the %s.
const char* const kVertexInsert =
    "Insert Into PARCELS_POINTS (ID, POINT_NUMBER, POINT_STATE, DISPOSITION, ZACREP, INACCURACY, SW_STYLE, SW_X, "
    "SW_Y) Values (%s, %s, 'учтен', '', %s, %s, 'Symbol(41,0,6,\"MapInfo Cartographic\",0,0)', %s, %s)";

// Values of one vertex's row besides the constant ones.
void AddVertexValues(std::vector<fb::TFbValue>& values, const TCoordXY& v) {
  if (v.No.empty()) {
    values.emplace_back();
  } else {
    values.emplace_back(std::in_place_type<std::string>, v.No);
  }
  values.emplace_back(std::in_place_type<std::string>, v.GeopointZacrep);
  // CheckVertex has made sure that every number is finite and fits its column.
  for (const double number : {v.DeltaGeopoint, v.Y, v.X}) values.emplace_back(std::in_place_type<double>, number);
}

// Vertices written or noted by one statement; blocks of fewer rows take the tail of a parcel's
// vertices.
constexpr size_t kVerticesPerBlock = 32;

// Writes `count` vertices in blocks, `write(at, n)` sending the n from `at`. A block the engine
// refuses left nothing behind: its vertices go one at a time, so that the fault reported is the
// faulty vertex's own.
void InBlocks(size_t count, const std::function<void(size_t, size_t)>& write) {
  for (size_t at = 0; at < count;) {
    size_t n = kVerticesPerBlock;
    while (n > count - at) n /= 2;
    try {
      write(at, n);
    } catch (const fb::TFbError&) {
      if (n == 1) throw;
      for (size_t i = at; i < at + n; ++i) write(i, 1);
    }
    at += n;
  }
}

// The statement writing `n` vertices at once, which takes their IDs from the generator in one
// step (within a load the trigger that would number each row is off). Its parameters have the
// columns' own types, so each value is converted as a single insert would convert it.
const std::string& VertexBlock(size_t n) {
  static const std::vector<std::string> blocks = [] {
    std::vector<std::string> texts(kVerticesPerBlock + 1);
    for (size_t count = 1; count <= kVerticesPerBlock; count *= 2) {
      std::string params, body;
      for (size_t i = 0; i < count; ++i) {
        const std::string k = std::to_string(i);
        params += (i == 0 ? "" : ", ") + text::Format("n%s Integer = ?, z%s VarChar(150) = ?, d%s Decimal(8,2) = ?, "
                                                      "x%s Decimal(18,2) = ?, y%s Decimal(18,2) = ?",
                                                      {k, k, k, k, k});
        const std::string id = ":id - " + std::to_string(count - 1 - i);
        body += text::Format(kVertexInsert, {id, ":n" + k, ":z" + k, ":d" + k, ":x" + k, ":y" + k}) + ";\n";
      }
      texts[count] = "Execute Block (" + params + ") As\nDeclare Variable id BigInt;\nBegin\nid = Gen_Id(PARCELS_POINTS_GEN_ID, " +
                     std::to_string(count) + ");\n" + body + "End";
    }
    return texts;
  }();
  return blocks.at(n);
}

// The statement noting `n` vertices at once, the first at the place given by its first parameter.
// Its other parameters have the columns' own types, so each value is converted as a single row
// would convert it.
const std::string& NotesBlock(size_t n) {
  static const std::vector<std::string> blocks = [] {
    std::vector<std::string> texts(kVerticesPerBlock + 1);
    for (size_t count = 1; count <= kVerticesPerBlock; count *= 2) {
      std::string params = "s BigInt = ?", body;
      for (size_t i = 0; i < count; ++i) {
        const std::string k = std::to_string(i);
        params += text::Format(", n%s Integer = ?, z%s VarChar(150) = ?, d%s Decimal(8,2) = ?, "
                               "x%s Decimal(18,2) = ?, y%s Decimal(18,2) = ?",
                               {k, k, k, k, k});
        body += text::Format("Insert Into LOAD_VERTICES (SEQ, POINT_NUMBER, ZACREP, INACCURACY, SW_X, SW_Y) "
                             "Values (:s + %s, :n%s, :z%s, :d%s, :x%s, :y%s);\n",
                             {k, k, k, k, k, k});
      }
      texts[count] = "Execute Block (" + params + ") As\nBegin\n" + body + "End";
    }
    return texts;
  }();
  return blocks.at(n);
}

// Each noted vertex the store does not hold yet, from its first note, in the order of the notes.
// Among the rows of equal coordinates, as the columns keep them, the store's come first, so a
// vertex the store holds is not written again. The engine's sort carries the coordinates and the
// place alone; each first note is then read by its place.
std::string StoreNotesStatement() {
  return "Execute Block As\n"
         "Declare s BigInt;\n"
         "Declare n Type Of Column LOAD_VERTICES.POINT_NUMBER;\n"
         "Declare z Type Of Column LOAD_VERTICES.ZACREP;\n"
         "Declare d Type Of Column LOAD_VERTICES.INACCURACY;\n"
         "Declare x Type Of Column LOAD_VERTICES.SW_X;\n"
         "Declare y Type Of Column LOAD_VERTICES.SW_Y;\n"
         "Begin\n"
         "For Select FIRST_ From (Select Min(SEQ) As FIRST_ From (Select -1 As SEQ, SW_X, SW_Y From PARCELS_POINTS "
         "Union All Select SEQ, SW_X, SW_Y From LOAD_VERTICES) Group By SW_X, SW_Y) Where FIRST_ >= 0 Order By 1 "
         "Into :s Do\n"
         "Begin\n"
         "Select POINT_NUMBER, ZACREP, INACCURACY, SW_X, SW_Y From LOAD_VERTICES Where SEQ = :s "
         "Into :n, :z, :d, :x, :y;\n" +
         text::Format(kVertexInsert, {"Gen_Id(PARCELS_POINTS_GEN_ID, 1)", ":n", ":z", ":d", ":x", ":y"}) +
         ";\nEnd\nEnd";
}

}  // namespace

void TdmFib::PrepareVertexNotes() {
  // Without a store there is nothing to note: the load's first write names the fault.
  if (!connection_.IsOpen()) return;
  fb::TFbQuery present(connection_, "Select 1 From RDB$RELATIONS Where RDB$RELATION_NAME = 'LOAD_VERTICES'", true);
  present.Open();
  const bool found = !present.Eof();
  present.Close();
  if (found) return;
  // A store made before loads took notes gets the table at its first load.
  fb::TFbQuery(connection_, kNotesDefinition).ExecSQL();
  connection_.Commit();
}

void TdmFib::NoteVertices(const std::vector<const TCoordXY*>& vertices) {
  InBlocks(vertices.size(), [&](size_t at, size_t n) {
    fb::TFbQuery& block = Prepared(NotesBlock(n));
    std::vector<fb::TFbValue> values;
    values.reserve(1 + n * 5);
    values.emplace_back(std::in_place_type<std::int64_t>, static_cast<std::int64_t>(notedVertices_ + at));
    for (size_t i = at; i < at + n; ++i) AddVertexValues(values, *vertices[i]);
    block.SetParams(std::move(values));
    block.ExecSQL();
  });
  notedVertices_ += vertices.size();
}

void TdmFib::InsertVertices(const std::vector<const TCoordXY*>& vertices) {
  InBlocks(vertices.size(), [&](size_t at, size_t n) {
    fb::TFbQuery& block = Prepared(VertexBlock(n));
    std::vector<fb::TFbValue> values;
    values.reserve(n * 5);
    for (size_t i = at; i < at + n; ++i) AddVertexValues(values, *vertices[i]);
    block.SetParams(std::move(values));
    block.ExecSQL();
  });
}

void TdmFib::ReadStoreVertices() {
  if (verticesRead_) return;
  verticesRead_ = true;
  storeVerticesKnown_ = true;
  fb::TFbQuery& all = Prepared("Select SW_X, SW_Y From PARCELS_POINTS Where SW_X is not null and SW_Y is not null");
  for (all.Open(); !all.Eof(); all.Next()) {
    // A store beyond the bound is not known whole: what is known still spares notes.
    if (vertices_.Size() >= knownVerticesBound_) {
      storeVerticesKnown_ = false;
      break;
    }
    vertices_.Insert(StoredHundredths(all.Field(0)), StoredHundredths(all.Field(1)));
  }
  all.Close();
}

bool TdmFib::VertexStored(const TCoordXY& v) {
  fb::TFbQuery& lookup = Prepared("Select ID From PARCELS_POINTS Where SW_X = ? and SW_Y = ?");
  lookup.SetParams({v.Y, v.X});
  lookup.Open();
  const bool present = !lookup.Eof();
  lookup.Close();
  return present;
}

void TdmFib::InsertVertex(const TCoordXY& v, bool numbered) {
  // Within a load the trigger that would number the row is off.
  fb::TFbQuery& insert = Prepared(
      text::Format(kVertexInsert, {numbered ? "Gen_Id(PARCELS_POINTS_GEN_ID, 1)" : "Null", "?", "?", "?", "?", "?"}) +
      " Returning SW_X, SW_Y");
  std::vector<fb::TFbValue> values;
  AddVertexValues(values, v);
  insert.SetParams(std::move(values));
  insert.ExecSQL();
  if (verticesRead_) vertices_.Insert(StoredHundredths(insert.Field(0)), StoredHundredths(insert.Field(1)));
}

void TdmFib::WriteLoadVertices(const std::vector<const TCoordXY*>& vertices) {
  ReadStoreVertices();
  // Once the known vertices reach the bound, or when the store's are not known whole, every vertex
  // not known is noted: the notes keep the rest of the load's vertices in their order.
  std::vector<const TCoordXY*> fresh, noted;
  for (const TCoordXY* v : vertices) {
    const std::optional<std::int64_t> x = Hundredths(v->Y), y = Hundredths(v->X);
    // A vertex shared by several parcels is stored once.
    if (x && y && vertices_.Contains(*x, *y)) continue;
    if (!storeVerticesKnown_ || vertices_.Size() >= knownVerticesBound_) {
      noted.push_back(v);
    } else if (x && y) {
      vertices_.Insert(*x, *y);
      fresh.push_back(v);
    } else {
      // Only the engine can compare it: it looks for it once the vertices before it are written.
      InsertVertices(fresh);
      fresh.clear();
      if (!VertexStored(*v)) InsertVertex(*v, true);
    }
  }
  InsertVertices(fresh);
  NoteVertices(noted);
}

void TdmFib::StoreNotedVertices() {
  if (notedVertices_ == 0) return;
  // The engine's sort takes memory of its own: the known vertices, no longer asked, make room.
  vertices_.Clear();
  ReturnFreeMemory();
  fb::TFbQuery(connection_, StoreNotesStatement()).ExecSQL();
}

void TdmFib::InsertParcelPoints(const TEntitySpatial& ES, const std::string& owner) {
  Guarded({}, [this, owner, ES = ES]() mutable {
    // Every vertex is checked before the first is written or noted: the vertices go in blocks,
    // so a check made there would come after the engine had taken, or refused in its own words,
    // the vertices before the one the store cannot hold.
    std::vector<const TCoordXY*> vertices;
    for (TSpatialElement& element : ES) {
      for (TCoordXY& v : element.Coords) {
        CheckVertex(v);
        FitText("PARCELS_POINTS", "ZACREP", "точка " + v.No + " " + owner, v.GeopointZacrep);
        vertices.push_back(&v);
      }
    }
    if (loading_) {
      WriteLoadVertices(vertices);
      return;
    }
    // A vertex shared by several parcels is stored once: one already at these coordinates, as
    // the columns keep them, is left as it is. The trigger numbers a new row.
    for (const TCoordXY* v : vertices) {
      if (VertexStored(*v)) continue;
      InsertVertex(*v, false);
      Posted();
    }
  });
}

}  // namespace regfeed
