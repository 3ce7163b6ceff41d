/*
 * Links tables of a Firebird database into the GIS engine. ServerConnect opens the database and
 * files it in the engine under a number; DoServer finds it by that number and hands the select to
 * LinkTable, which puts the open cursor in a TLinkedRows and gives the new table a deferred reader
 * over it. When the rows are read, fields are coerced to their GIS columns and Shape adds the
 * object, taken from two coordinate columns or from a blob through DecodeStoreGeometry. Database
 * errors leave here as TGisError, whether they arise while connecting, linking or reading.
 */
#include "engine/server.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <regex>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/files.h"
#include "engine/lexer.h"
#include "engine/read_ahead.h"
#include "engine/statements.h"
#include "platform/firebird/firebird.h"
#include "platform/fs/paths.h"
#include "platform/text/connection_string.h"
#include "platform/text/unicode.h"

namespace gis {

namespace fb = zemdesk::firebird;

namespace {

// Copies a value from a byte offset of the blob. The offsets used here are not aligned for their
// types (a double at 45, for instance), hence memcpy instead of a pointer cast.
template <typename T>
bool ReadAt(const std::string& bytes, size_t offset, T& value) {
  // A value that would run past the end is refused and the output stays as it was, so callers must
  // test the result before using it.
  if (offset + sizeof value > bytes.size()) return false;
  std::memcpy(&value, bytes.data() + offset, sizeof value);  // little-endian host
  return true;
}

// The style clauses of one rendition text.
struct TStyleClauses {
  // A clause the text lacks stays empty, and Shape copies it to the object as empty.
  std::string pen, brush, symbol, font;
};

// "Pen(25, 1,16711680) Brush(1,0,0)" -> {"Pen (25,1,16711680)", "Brush (1,0,0)"}: clauses as the
// GIS writes them, blanks outside quoted texts dropped.
TStyleClauses StyleClauses(const std::string& style) {
  // Case is ignored and blanks may stand before the bracket; the arguments run up to the first
  // closing bracket.
  static const std::regex clause(R"((Pen|Brush|Symbol|Font)\s*\(([^)]*)\))", std::regex::icase);
  TStyleClauses clauses;
  for (auto it = std::sregex_iterator(style.begin(), style.end(), clause); it != std::sregex_iterator(); ++it) {
    std::string args;
    bool quoted = false;
    for (char c : (*it)[2].str()) {
      if (c == '"') quoted = !quoted;
      // Blanks inside quotes are kept because a quoted argument, such as a font name of two words,
      // would change without them.
      if (c != ' ' || quoted) args += c;
    }
    const std::string kind = zemdesk::text::UpperCase((*it)[1].str());
    const std::string name = kind == "PEN" ? "Pen" : kind == "BRUSH" ? "Brush" : kind == "SYMBOL" ? "Symbol" : "Font";
    const std::string text = name + " (" + args + ")";
    // When a kind occurs twice, the later clause replaces the earlier one.
    if (kind == "PEN") clauses.pen = text;
    if (kind == "BRUSH") clauses.brush = text;
    if (kind == "SYMBOL") clauses.symbol = text;
    if (kind == "FONT") clauses.font = text;
  }
  return clauses;
}

// Days since 30 December 1899 as the GIS's yyyymmdd date.
TValue DateValue(double days) {
  using namespace std::chrono;
  // The cast drops any part of a day. 45000 days give 15 March 2023, which is put together as
  // 20230000 + 300 + 15 = 20230315.
  const year_month_day d{sys_days{year{1899} / December / 30} + std::chrono::days{static_cast<int64_t>(days)}};
  return TValue::Date(static_cast<int>(d.year()) * 10000 + static_cast<unsigned>(d.month()) * 100 +
                      static_cast<unsigned>(d.day()));
}

// The GIS column of a server column of the declared type (texts wider than the GIS allows are cut).
TColumn ColumnOf(const std::string& name, const fb::TFbColumnType& type) {
  TColumn c;
  c.name = name;
  switch (type.kind) {
    case fb::TFbColumnType::Integer:
      // Precision 4 gives SmallInt and 9 gives Integer; from 10 digits on the column becomes a
      // Decimal of width 20 with the default decimals.
      c.type = type.precision <= 4 ? TColumnType::SmallInt : TColumnType::Integer;
      if (type.precision > 9) {
        c.type = TColumnType::Decimal;
        c.width = 20;
      }
      break;
    case fb::TFbColumnType::Decimal:
      c.type = TColumnType::Decimal;
      // The width is two more than the digits: precision 10 with scale 2 gives width 12 and 2
      // decimals.
      c.width = static_cast<int>(type.precision) + 2;
      c.decimals = static_cast<int>(type.scale);
      break;
    case fb::TFbColumnType::Float:
      c.type = TColumnType::Float;
      break;
    case fb::TFbColumnType::Date:
      c.type = TColumnType::Date;
      break;
    default:
      c.type = TColumnType::Char;
      // A declared length of 1000 becomes 254, and 0 becomes 1, so a Char column has a width of at
      // least one.
      c.width = std::clamp(static_cast<int>(type.length), 1, 254);
      break;
  }
  return c;
}

// Tries the variant's types in turn. What matches none of them, a blob for example, becomes an
// empty text; Read handles nulls before it calls this.
TValue ValueOf(const fb::TFbValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return TValue::String(*s);
  if (const auto* i = std::get_if<std::int64_t>(&v)) return TValue::Integer(*i);
  if (const auto* d = std::get_if<double>(&v)) return TValue::Float(*d);
  if (const auto* d = std::get_if<fb::TFbDate>(&v)) return DateValue(d->days);
  return TValue::String("");
}

// The catalogue's entry for one table of the server.
struct TCatalogueEntry {
  std::string spatialColumn, xColumn, yColumn, coordSys, renditionColumn;
  bool points = false;
};

// Looks the table up without regard to case and takes the first entry found. A table without an
// entry cannot be linked, since the entry tells which columns hold its geometry.
TCatalogueEntry CatalogueEntry(fb::TFbDatabase& db, const std::string& table) {
  fb::TFbQuery q(db,
                 "select SPATIALTYPE, SPATIALCOLUMN, XCOLUMNNAME, YCOLUMNNAME, COORDINATESYSTEM, RENDITIONCOLUMN "
                 "from MAPINFO_MAPCATALOG where upper(TABLENAME) = upper(?)",
                 true);
  q.SetParam(0, table);
  q.Open();
  if (q.Eof()) throw TGisError("Table " + table + " is not in the server's map catalogue.");
  TCatalogueEntry e;
  // Type 4 marks a table whose positions lie in an X and a Y column; for other types the geometry
  // is read from the one spatial column.
  e.points = static_cast<int>(fb::ValueNumber(q.Field(0))) == 4;
  // The names are trimmed because they are put into the select or compared whole with its field
  // names.
  e.spatialColumn = zemdesk::text::Trim(fb::ValueText(q.Field(1)));
  e.xColumn = zemdesk::text::Trim(fb::ValueText(q.Field(2)));
  e.yColumn = zemdesk::text::Trim(fb::ValueText(q.Field(3)));
  e.coordSys = zemdesk::text::Trim(fb::ValueText(q.Field(4)));
  e.renditionColumn = zemdesk::text::Trim(fb::ValueText(q.Field(5)));
  return e;
}

// The rows of one linked select: the server's cursor, opened by the link and read when the rows
// are first needed; a second reading runs the select again.
class TLinkedRows {
 public:
  TLinkedRows(std::shared_ptr<fb::TFbDatabase> db, const std::string& select, const std::string& table)
      : db_(std::move(db)) {
    // The entry must be loaded first: the rewriting of the select, the field count and the style
    // column below all depend on it.
    entry_ = CatalogueEntry(*db_, table);
    // OBJECT of the select list stands for the catalogue's spatial column(s).
    static const std::regex object(R"(\bOBJECT\b)", std::regex::icase);
    // For points OBJECT grows into two fields: "select ID, OBJECT from T" becomes "select ID, X, Y
    // from T" when the catalogue names X and Y.
    const std::string spatial = entry_.points ? entry_.xColumn + ", " + entry_.yColumn : entry_.spatialColumn;
    query_ = std::make_unique<fb::TFbQuery>(*db_, std::regex_replace(select, object, spatial, std::regex_constants::format_first_only), true);
    // Opened at once, so that a select the server refuses fails the link.
    query_->Open();
    const size_t fields = query_->FieldCount();
    // The geometry is expected at the end of the select list, so OBJECT must be its last item.
    // With fields ID, X, Y of a point table this gives 1, and Shape reads fields 1 and 2.
    attributes_ = fields - (entry_.points ? 2 : 1);
    for (size_t i = 0; i < attributes_; ++i) {
      // The rendition column does not become a GIS column; its index is kept so that Shape can
      // turn its text into styles.
      if (zemdesk::text::SameText(query_->FieldName(i), entry_.renditionColumn)) {
        style_ = static_cast<int>(i);
        continue;
      }
      columns_.push_back(ColumnOf(query_->FieldName(i), query_->FieldType(i)));
      // Runs parallel to columns_: entry c holds the query field that fills column c, as the two
      // differ once the rendition column is skipped.
      columnFields_.push_back(i);
    }
  }

  const std::vector<TColumn>& Columns() const { return columns_; }
  const std::string& CoordSys() const { return entry_.coordSys; }

  void Read(const TRowSink& sink) {
    // Read may run long after the link statement has ended, outside the catch in DoServer, so it
    // translates database errors itself.
    try {
      // The constructor has already opened the cursor for the first reading. The flag falls before
      // any row is fetched, so a reading that breaks off is followed by a fresh run of the select.
      if (!fresh_) query_->Open();
      fresh_ = false;
      std::vector<TValue> values(columns_.size());
      for (fb::TFbQuery& q = *query_; !q.Eof(); q.Next()) {
        for (size_t c = 0; c < columnFields_.size(); ++c) {
          const fb::TFbValue& field = q.Field(columnFields_[c]);
          // A null field takes the column's default value; other values are fitted to the column's
          // type and width by Coerce. Every column is assigned on each row, so nothing carries
          // over from the row before.
          values[c] = fb::IsNull(field) ? DefaultValue(columns_[c]) : Coerce(columns_[c], ValueOf(field));
        }
        sink(values, Shape(q));
      }
    } catch (const fb::TFbError& e) {
      throw TGisError(std::string("Server error: ") + e.what());
    }
  }

 private:
  // Returns null when a coordinate is null or the blob is absent or cannot be decoded; the row is
  // still passed on, without an object.
  std::shared_ptr<TGeoObject> Shape(const fb::TFbQuery& q) {
    std::shared_ptr<TGeoObject> shape;
    if (entry_.points) {
      if (!fb::IsNull(q.Field(attributes_)) && !fb::IsNull(q.Field(attributes_ + 1))) {
        shape = std::make_shared<TGeoObject>(TObjectType::Point);
        shape->sections = {{{fb::ValueNumber(q.Field(attributes_)), fb::ValueNumber(q.Field(attributes_ + 1))}}};
      }
    } else if (const auto* blob = std::get_if<fb::TFbBlob>(&q.Field(attributes_))) {
      shape = DecodeStoreGeometry(blob->bytes);
    }
    // Needs both a shape and a rendition column in the select list, as style_ stays -1 without
    // one.
    if (shape && style_ >= 0 && !fb::IsNull(q.Field(static_cast<size_t>(style_)))) {
      const std::string text = fb::ValueText(q.Field(static_cast<size_t>(style_)));
      auto known = styles_.find(text);
      // The parsed clauses are kept by the whole text, so rows with the same rendition skip the
      // regular expression.
      if (known == styles_.end()) known = styles_.emplace(text, StyleClauses(text)).first;
      shape->pen = known->second.pen;
      shape->brush = known->second.brush;
      shape->symbol = known->second.symbol;
      shape->font = known->second.font;
    }
    return shape;
  }

  // The link's own share of the database, which keeps it open after Server n Disconnect. It is
  // declared before query_ because members are destroyed in reverse order and the query must go
  // first.
  std::shared_ptr<fb::TFbDatabase> db_;
  TCatalogueEntry entry_;
  std::unique_ptr<fb::TFbQuery> query_;
  bool fresh_ = true;
  size_t attributes_ = 0;
  int style_ = -1;
  std::vector<TColumn> columns_;
  std::vector<size_t> columnFields_;
  // A store has a handful of distinct rendition texts: each is parsed once.
  std::unordered_map<std::string, TStyleClauses> styles_;
};

// Builds the table from the select's columns and the catalogue's coordinate system without
// fetching its rows.
void LinkTable(TEngine& engine, const std::shared_ptr<fb::TFbDatabase>& database, const std::string& select,
               const std::string& name, const std::string& file) {
  // The backreference makes a quoted name end in a quote. The first From decides: in select ID,
  // OBJECT from "PARCELS" group 2 is PARCELS, the name looked up in the catalogue.
  static const std::regex from(R"(\bfrom\s+("?)([A-Za-z_0-9$]+)\1)", std::regex::icase);
  std::smatch m;
  if (!std::regex_search(select, m, from)) throw TGisError("The server statement names no table: " + select);
  if (engine.FindTableAsLinked(name)) throw TGisError("Table " + name + " is already open.");
  auto rows = std::make_shared<TLinkedRows>(database, select, m[2].str());
  auto table = std::make_unique<TBaseTable>(name, rows->Columns(), rows->CoordSys());
  // The lambda holds a share of rows, so the cursor and its database live as long as the table
  // keeps this reader.
  table->DeferRows(ReadAhead([rows](const TRowSink& sink) { rows->Read(sink); }));
  table->file.path = TablePath(file);
  table->file.pending = true;
  table->MarkSaved();
  engine.AddTable(std::move(table));
}

}  // namespace

// Reads fixed offsets: the type at 42, a point's coordinates at 45 and 53, the element count at 93
// and the elements from 95. A blob that ends too early gives null, not a partial object.
std::shared_ptr<TGeoObject> DecodeStoreGeometry(const std::string& blob) {
  std::uint16_t type = 0;
  if (!ReadAt(blob, 42, type)) return nullptr;
  if (type == 1) {
    double x = 0, y = 0;
    if (!ReadAt(blob, 45, x) || !ReadAt(blob, 53, y)) return nullptr;
    auto point = std::make_shared<TGeoObject>(TObjectType::Point);
    point->sections = {{{x, y}}};
    return point;
  }
  if (type != 4 && type != 5) return nullptr;
  std::uint16_t elements = 0;
  if (!ReadAt(blob, 93, elements)) return nullptr;
  auto object = std::make_shared<TGeoObject>(type == 5 ? TObjectType::Region : TObjectType::Polyline);
  size_t offset = 95;
  for (std::uint16_t e = 0; e < elements; ++e) {
    std::int32_t count = 0;
    if (!ReadAt(blob, offset, count) || count < 0) return nullptr;
    // Steps over the 4-byte count and 2 further bytes to the vertices, 16 bytes each. With 2
    // vertices in the first element they start at 101 and 117, and the next element's count is at
    // 133.
    offset += 6;
    std::vector<TPoint> section;
    for (std::int32_t v = 0; v < count; ++v, offset += 16) {
      TPoint p;
      // The section grows by vertices actually read, so a count larger than the blob ends at the
      // first failed read instead of reserving memory for it.
      if (!ReadAt(blob, offset, p.x) || !ReadAt(blob, offset + 8, p.y)) return nullptr;
      section.push_back(p);
    }
    object->sections.push_back(std::move(section));
  }
  if (object->sections.empty()) return nullptr;
  return object;
}

// Opens the database named by Dbname; other toolkits than ODBC are refused, whatever the string
// says.
int ServerConnect(TEngine& engine, const std::string& kind, const std::string& connection) {
  if (!zemdesk::text::SameText(kind, "ODBC")) throw TGisError("Unsupported server toolkit: " + kind);
  const std::string named = zemdesk::text::ConnectionValue(connection, "Dbname");
  if (named.empty()) throw TGisError("The connection string names no database (Dbname=).");
  const std::string database = zemdesk::fs::NativePath(named);
  // The driver speaks the character set the string names; Windows-1251 (a store's own) spares
  // the engine converting each text of each linked row.
  const bool win1251 = zemdesk::text::SameText(zemdesk::text::ConnectionValue(connection, "CHARSET"), "WIN1251");
  // Connecting proves the database can be read; the connection's links read through the same
  // attachment, as each new one costs the engine a start-up of its own.
  fb::PrepareEmbeddedEngine();
  auto db = std::make_shared<fb::TFbDatabase>();
  try {
    db->Open(database, win1251 ? fb::TFbCharSet::Win1251 : fb::TFbCharSet::Utf8);
  } catch (const fb::TFbError& e) {
    throw TGisError(std::string("Unable to connect to the server: ") + e.what());
  }
  // The number is taken after the database has opened, so a failed connection uses none up.
  const int number = ++engine.ServerCounter();
  engine.ServerConnections()[number] = std::move(db);
  return number;
}

void DoServer(TEngine& engine, TTokens& t) {
  const int64_t number = EvalIn(engine, t).AsInteger();
  const auto server = engine.ServerConnections().find(static_cast<int>(number));
  if (server == engine.ServerConnections().end()) throw TGisError("Invalid server connection number: " + std::to_string(number));
  if (t.Accept("DISCONNECT")) {
    ExpectEnd(t);
    // Drops the engine's share of the database only. Tables already linked hold their own through
    // their rows, and their entries in LinkedTables stay.
    engine.ServerConnections().erase(server);
    return;
  }
  t.Expect("LINK");
  t.Expect("TABLE");
  const std::string select = EvalIn(engine, t).AsString();
  t.Expect("INTO");
  const std::string name = NameOrText(engine, t);
  t.Expect("FILE");
  const std::string file = NameOrText(engine, t);
  // The whole statement is read before anything is linked, so a malformed one adds no table.
  ExpectEnd(t);
  try {
    LinkTable(engine, server->second, select, name, file);
  } catch (const fb::TFbError& e) {
    throw TGisError(std::string("Server error: ") + e.what());
  }
  // Recorded once the link has succeeded. The upper-case name is the key that DoUnlink erases, so
  // both must form it alike.
  engine.LinkedTables()[zemdesk::text::UpperCase(name)] = static_cast<int>(number);
}

void DoUnlink(TEngine& engine, TTokens& t) {
  // Takes the name from the open table itself, not from the statement. The table stays open; just
  // its entry among the linked ones is removed, and a missing entry is an error.
  const std::string name = engine.TableAsLinked(NameOrText(engine, t)).Name();
  ExpectEnd(t);
  if (engine.LinkedTables().erase(zemdesk::text::UpperCase(name)) == 0) throw TGisError("Table " + name + " is not a linked table.");
}

}  // namespace gis
