// The MapBasic functions the system calls, by name. Texts are counted in characters.
#include <chrono>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "engine/coordsys.h"
#include "engine/engine.h"
#include "engine/server.h"
#include "engine/expression.h"
#include "engine/lexer.h"
#include "engine/styles.h"
#include "engine/units.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

using TArgs = std::vector<TValue>;
using TFunction = std::function<TValue(TEngine&, TArgs&)>;

// Both bounds are inclusive. CallFunction runs this check before it calls a handler, and that is
// why the handlers index `a` directly without looking at its size: the smallest count given in a
// function's table entry must cover each argument its handler reads.
void Need(const TArgs& a, size_t min, size_t max, const char* name) {
  if (a.size() < min || a.size() > max) throw TGisError(std::string("Wrong number of arguments for function ") + name);
}

// Refuses a value of another kind and also an object value that holds no object, so callers can
// use the result without a null test. The reference points into the object `v` holds: use it
// during the call, while the argument list is alive, and don't keep it. `function` serves the
// error text only.
const TGeoObject& Obj(const TValue& v, const char* function) {
  if (v.Kind() != TValueKind::Object || !v.AsObject()) throw TGisError(std::string(function) + ": argument is not an object");
  return *v.AsObject();
}

// Positions and counts in scripts are in characters while the engine's strings are UTF-8, so the
// functions that index into a text decode it first and FromChars encodes the piece again.
// "Участки" is 7 characters here but 14 bytes in the string; cutting the bytes could split a
// letter.
std::u32string Chars(const TValue& v) { return text::DecodeUtf8(v.AsString()); }
TValue FromChars(std::u32string_view s) { return TValue::String(text::EncodeUtf8(s)); }

// Round(x, step): to the nearest multiple of the step, a half away from zero, judged on the
// value's 15-digit decimal form so that 2.675 rounds to 2.68 as the user reads it.
TValue RoundTo(const TValue& value, const TValue& stepValue) {
  const double step = stepValue.AsFloat();
  // A zero or negative step leaves the value as it is, which also keeps the division below from
  // dividing by zero.
  if (step <= 0) return TValue::Float(value.AsFloat());
  // The number of whole steps is taken through decimal text, not by rounding the binary quotient.
  // For 2.675 and a step of 0.01 the quotient reads as 267.5 and so becomes 268 steps.
  double q = 0;
  text::TryStrToFloat(text::FloatToFixed(value.AsFloat() / step, 0), q);
  // The step's own text tells how many decimals the answer may have: 0.01 gives 2, 0.5 gives 1 and
  // 10 gives 0. A step passed as a string is measured as the script wrote it, so "0.10" counts as
  // 2 decimals.
  const std::string stepText = stepValue.Kind() == TValueKind::String ? stepValue.RawString() : NumberText(step);
  const size_t point = stepText.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(stepText.size() - point - 1);
  double r = 0;
  // Multiplying back brings binary noise in again, so the product is cut to the step's decimals: 3
  // steps of 0.1 make 0.30000000000000004 in doubles and come out as 0.3.
  text::TryStrToFloat(text::FloatToFixed(q * step, decimals), r);
  return TValue::Float(r);
}

TValue ValOf(const TValue& v) {
  // Val reads the leading number of the text and ignores the rest ("12abc" gives 12).
  const std::string s = text::Trim(v.AsString());
  // The sign is stepped over before NumberLength measures the number and then counted in again, so
  // "-12abc" passes "-12" to the conversion. The test for an empty text must come before s[0] is
  // looked at.
  const size_t sign = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
  const size_t n = sign + NumberLength(s, sign);
  double d = 0;
  text::TryStrToFloat(s.substr(0, n), d);
  return TValue::Float(d);
}

// Arguments are the start, the text and the text sought. Positions count from 1, and the result is
// counted from the beginning of the text, not from the start: InStr(3, "abcabc", "a") searches
// from index 2, finds index 3 and gives 4. 0 means not found.
TValue InStr(const TArgs& a) {
  const std::u32string s = Chars(a[1]), sub = Chars(a[2]);
  const int64_t start = a[0].AsInteger();
  if (start < 1) throw TGisError("InStr: start position must be 1 or more");
  // A start one past the last character is still searched. It matters for an empty `sub`, which is
  // found right there, so the result is the start itself; any start further on gives 0.
  if (static_cast<size_t>(start - 1) > s.size()) return TValue::Integer(0);
  const size_t at = s.find(sub, static_cast<size_t>(start - 1));
  return TValue::Integer(at == std::u32string::npos ? 0 : static_cast<int64_t>(at + 1));
}

// Space$(n): a count no text of a script comes near is refused rather than tried in memory.
TValue Spaces(int64_t count) {
  // 16777216 characters. The limit is tested before the count is turned into a size and memory is
  // asked for; a negative count isn't an error but gives an empty string.
  constexpr int64_t kLongest = int64_t{1} << 24;
  if (count > kLongest) throw TGisError(text::Format("Space$: %d characters exceed a string's %d", {count, kLongest}));
  return TValue::String(std::string(static_cast<size_t>(std::max<int64_t>(0, count)), ' '));
}

// Chr$(n): the character of a code; a number that is no character's code is refused rather than
// written as bytes no text reader takes.
TValue CharOf(int64_t code) {
  // Codes are Unicode code points, not Windows-1251 bytes: 1071 gives "Я", stored as two UTF-8
  // bytes. 0x10FFFF is the last code Unicode has, and D800 to DFFF are halves of UTF-16 pairs that
  // have no valid UTF-8 form. Asc is the way back, for the first character of a text.
  constexpr int64_t kLastCode = 0x10FFFF;
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < 0 || code > kLastCode || surrogate) throw TGisError(text::Format("Chr$: %d is not the code of a character", {code}));
  std::string s;
  text::AppendUtf8(s, static_cast<char32_t>(code));
  return TValue::String(s);
}

// A start below 1 is moved to 1 without shortening the count, so Mid$("abcdef", -2, 3) gives
// "abc". A negative count counts as 0 and gives an empty string.
TValue Mid(const TArgs& a) {
  const std::u32string s = Chars(a[0]);
  const int64_t start = std::max<int64_t>(1, a[1].AsInteger());
  const int64_t count = std::max<int64_t>(0, a[2].AsInteger());
  // This must return before substr, which throws for a position beyond the end. A count that
  // reaches past the end needs no check, since substr stops at the last character.
  if (static_cast<size_t>(start - 1) >= s.size()) return TValue::String("");
  return FromChars(std::u32string_view(s).substr(static_cast<size_t>(start - 1), static_cast<size_t>(count)));
}

// What codes 2 and 3 give depends on the object's type: code 2 is the symbol of a point or
// multipoint, the font of a text and the pen of the rest; code 3 is the string of a text and the
// brush of the rest. Code 1 passes on the numeric value of TObjectType, so renumbering that enum
// changes what scripts see.
TValue ObjectInfo(const TGeoObject& o, int64_t code) {
  if (code == 1) return TValue::Integer(static_cast<int64_t>(o.type));
  if (code == 2) {
    if (o.type == TObjectType::Point || o.type == TObjectType::Multipoint) return TValue::Style(o.symbol);
    if (o.type == TObjectType::Text) return TValue::Style(o.font);
    return TValue::Style(o.pen);
  }
  if (code == 3) {
    if (o.type == TObjectType::Text) return TValue::String(o.text);
    return TValue::Style(o.brush);
  }
  if (code == 20) return TValue::Integer(static_cast<int64_t>(o.NodeCount()));
  if (code == 21) return TValue::Integer(static_cast<int64_t>(o.sections.size()));
  // Codes from 22 up ask for the node count of one section, 22 being the first. With three
  // sections, codes 22 to 24 work, while 25 makes k = 3 and is refused as "no section 4": the
  // message counts sections from 1, hence the 21.
  if (code > 21) {
    const size_t k = static_cast<size_t>(code - 22);
    if (k >= o.sections.size()) throw TGisError("ObjectInfo: no section " + std::to_string(code - 21));
    return TValue::Integer(static_cast<int64_t>(o.sections[k].size()));
  }
  throw TGisError("ObjectInfo: unsupported attribute " + std::to_string(code));
}

// For a line, codes 1 to 4 are its ends in drawing order, not its bounds: a line from (10, 5) to
// (2, 8) gives 10 for code 1, where another type of object would give the smallest x, 2. Odd codes
// are x and even codes y. The other types answer these codes from Bounds().
TValue ObjectGeography(const TGeoObject& o, int64_t code) {
  if (o.type == TObjectType::Line && code >= 1 && code <= 4) {
    // Takes a line to be one section of two nodes, as CreateLine builds it; at() throws if an
    // object of that type has fewer.
    const TPoint& p = o.sections.at(0).at(code <= 2 ? 0 : 1);
    return TValue::Float(code % 2 == 1 ? p.x : p.y);
  }
  if (o.type == TObjectType::Text && code == 7) return TValue::Float(o.angle);
  const TBounds b = o.Bounds();
  switch (code) {
    case 1: return TValue::Float(b.minX);
    case 2: return TValue::Float(b.minY);
    case 3: return TValue::Float(b.maxX);
    case 4: return TValue::Float(b.maxY);
  }
  throw TGisError("ObjectGeography: unsupported attribute " + std::to_string(code));
}

// Section and node numbers count from 1. Both are checked against the object before they index it,
// so ObjectNodeX and ObjectNodeY fail with a script error on a bad number. The reference is to a
// node inside `o` and lives no longer than it.
const TPoint& Node(const TGeoObject& o, const TValue& section, const TValue& node) {
  const int64_t s = section.AsInteger(), n = node.AsInteger();
  if (s < 1 || static_cast<size_t>(s) > o.sections.size()) throw TGisError("Polygon or section number out of range");
  const auto& pts = o.sections[static_cast<size_t>(s - 1)];
  if (n < 1 || static_cast<size_t>(n) > pts.size()) throw TGisError("Node number out of range");
  return pts[static_cast<size_t>(n - 1)];
}

// `a` is the whole argument list, with the object itself at a[0]: then come the section, the first
// node, the last node and whether to make a region. `from` and `to` count from 1 and both are
// included; equal numbers are accepted and give a single node.
TValue ExtractNodes(const TGeoObject& o, const TArgs& a) {
  const int64_t s = a[1].AsInteger(), from = a[2].AsInteger(), to = a[3].AsInteger();
  if (s < 1 || static_cast<size_t>(s) > o.sections.size()) throw TGisError("ExtractNodes: polygon number out of range");
  const auto& pts = o.sections[static_cast<size_t>(s - 1)];
  if (from < 1 || to < from || static_cast<size_t>(to) > pts.size()) throw TGisError("ExtractNodes: node number out of range");
  auto r = std::make_shared<TGeoObject>(a[4].AsLogical() ? TObjectType::Region : TObjectType::Polyline);
  // The end iterator isn't moved back by one, because `to` is included: nodes 2 to 4 copy the
  // range from begin + 1 up to begin + 4, three nodes.
  r->sections.emplace_back(pts.begin() + (from - 1), pts.begin() + to);
  // The source's styles go along whatever type is made, so a polyline cut from a region keeps the
  // region's brush. ConvertToRegion later looks at that brush to decide whether to fill with the
  // current one.
  r->pen = o.pen;
  r->brush = o.brush;
  return TValue::Object(r);
}

// Coordinates count as metres and the factor is metres per unit, so 2500 with "km" gives 2.5.
// CartesianObjectLen and ObjectLen both come here, so both measure in the plane; `name` differs
// only for the error text.
double ObjectLength(const TArgs& a, const char* name) {
  return Obj(a[0], name).CartesianLength() / DistanceUnitFactor(a[1].AsString());
}

TValue TableInfo(TEngine& engine, const TArgs& a) {
  const TTable& t = engine.TableByNumberOrName(a[0]);
  const int64_t code = a[1].AsInteger();
  // Null when the table beneath is not a TBaseTable, so each case that reads the file's state has
  // to test it first.
  const TBaseTable* base = dynamic_cast<const TBaseTable*>(&t.Base());
  // A lambda, so that the walk over the rows is paid for only by codes 20 to 23 and not by each
  // TableInfo call. Deleted rows and rows without an object add nothing. The result isn't kept: a
  // script that asks for all four sides walks the table four times.
  const auto bounds = [&] {
    TBounds b;
    for (size_t r = 0, n = t.RowCount(); r < n; ++r) {
      if (t.IsDeleted(r)) continue;
      if (TObjectPtr o = t.GetObject(r)) b.Add(o->Bounds());
    }
    return b;
  };
  switch (code) {
    case 1: return TValue::String(t.Name());
    case 2: {
      // A table's number is its place in the engine's list, counted from 1 and found by identity,
      // not by name. A table that isn't in the list gets 0.
      const auto& all = engine.Tables();
      for (size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == &t) return TValue::Integer(static_cast<int64_t>(i + 1));
      return TValue::Integer(0);
    }
    case 3: return TValue::Integer(t.IsQuery() ? 2 : 1);
    case 4: return TValue::Integer(static_cast<int64_t>(t.Columns().size()));
    case 5: return TValue::Logical(!t.CoordSys().empty());
    // A query always counts as read-only here, whatever its base table's file allows; code 9
    // likewise never reports a query as having unsaved changes.
    case 6: return TValue::Logical(t.IsQuery() || (base && base->file.readOnly));
    // True for a query and for a table that has no file path.
    case 7: return TValue::Logical(t.IsQuery() || !base || base->file.path.empty());
    case 8: return TValue::Integer(static_cast<int64_t>(t.LiveRowCount()));
    case 9: return TValue::Logical(!t.IsQuery() && base && base->file.dirty);
    case 12: return TValue::String(t.CoordSys().empty() ? "" : t.Base().Name());
    case 19: return TValue::String(t.IsQuery() || !base ? "" : base->file.path);
    case 20: case 21: case 22: case 23: {
      const TBounds b = bounds();
      // The array follows the order of the codes, so code 22 picks v[2], the largest x. Codes 25
      // to 28 below use the same order, but for the bounds of the coordinate system instead of
      // those of the objects.
      const double v[] = {b.minX, b.minY, b.maxX, b.maxY};
      return TValue::Float(v[code - 20]);
    }
    case 25: case 26: case 27: case 28: {
      const TBounds b = CoordSysBounds(t.CoordSys());
      const double v[] = {b.minX, b.minY, b.maxX, b.maxY};
      return TValue::Float(v[code - 25]);
    }
    case 29: return TValue::String(t.CoordSys());
  }
  throw TGisError("TableInfo: unsupported attribute " + std::to_string(code));
}

TValue ColumnInfo(TEngine& engine, const TArgs& a) {
  const TTable& t = engine.TableByNumberOrName(a[0]);
  const int column = t.FindColumn(a[1].AsString());
  // FindColumn reports an unknown column as a negative number, which has to be caught before it is
  // turned into an index. Code 2 gives the index plus 1, as scripts count columns from 1.
  if (column < 0) throw TGisError("Column " + a[1].AsString() + " not found in table " + t.Name());
  const TColumn& c = t.Columns()[static_cast<size_t>(column)];
  switch (a[2].AsInteger()) {
    case 1: return TValue::String(c.name);
    case 2: return TValue::Integer(column + 1);
    case 3: return TValue::Integer(static_cast<int64_t>(c.type));
    case 4: return TValue::Integer(c.width);
    case 5: return TValue::Integer(c.decimals);
    // Code 6 is False for every column. Code 7 depends on the table alone: True for the columns of
    // a table and False for those of a query.
    case 6: return TValue::Logical(false);
    case 7: return TValue::Logical(!t.IsQuery());
  }
  throw TGisError("ColumnInfo: unsupported attribute " + a[2].AsString());
}

// Having no selection is a normal state, not an error: the names are then empty and the row count
// is 0. Code 1 names the table the selection was made from, code 2 the selection itself.
TValue SelectionInfo(TEngine& engine, int64_t code) {
  TTable* s = engine.Selection();
  switch (code) {
    case 1: return TValue::String(s ? s->Base().Name() : "");
    case 2: return TValue::String(s ? s->Name() : "");
    case 3: return TValue::Integer(s ? static_cast<int64_t>(s->LiveRowCount()) : 0);
  }
  throw TGisError("SelectionInfo: unsupported attribute " + std::to_string(code));
}

// The answers are constants and don't depend on the machine the engine runs on, so scripts that
// branch on them behave the same everywhere.
TValue SystemInfo(int64_t code) {
  switch (code) {
    case 1: return TValue::Integer(5);        // a 32/64-bit Windows platform as scripts test it
    case 2: case 3: return TValue::Integer(1500);
    case 4: return TValue::Logical(false);
    case 5: return TValue::String("WindowsCyrillic");
    case 7: case 9: case 15: return TValue::Integer(0);  // no window handles here
    case 10: return TValue::String("9,999.9");
    case 11: return TValue::String("dd.mm.yyyy");
  }
  throw TGisError("SystemInfo: unsupported attribute " + std::to_string(code));
}

TValue WindowInfo(TEngine& engine, const TArgs& a) {
  const TWindow& w = engine.Window(a[0]);
  // Window sizes and places are held in centimetres and converted at each call, so codes 4 to 7
  // give other numbers for the same window once the session's paper units change.
  const std::string& paper = engine.Settings().paperUnits;
  switch (a[1].AsInteger()) {
    case 1: return TValue::String(w.title);
    case 3: return TValue::Integer(static_cast<int64_t>(w.type));
    case 4: return TValue::Float(FromCentimetres(w.width, paper));
    case 5: return TValue::Float(FromCentimetres(w.height, paper));
    case 6: return TValue::Float(FromCentimetres(w.x, paper));
    case 7: return TValue::Float(FromCentimetres(w.y, paper));
    case 10: return TValue::String(w.layers.empty() ? "" : w.layers.front().table);
    case 13: return TValue::Integer(w.id);
    case 15: return TValue::String(engine.CloneText(w));
  }
  throw TGisError("WindowInfo: unsupported attribute " + a[1].AsString());
}

// `w.scale` is metres of ground per centimetre of window. With a scale of 100 and kilometres as
// distance unit, a window 20 cm wide shows 2000 m, so code 1 gives 2. For code 2 with inches as
// paper unit, one inch is 2.54 cm or 254 m, which gives 0.254.
TValue MapperInfo(TEngine& engine, const TArgs& a) {
  const TWindow& w = MapWindow(engine, a[0]);
  const TSessionSettings& s = engine.Settings();
  const double metresPerDistanceUnit = DistanceUnitFactor(s.distanceUnits);
  const TBounds view = ViewBounds(w);
  switch (a[1].AsInteger()) {
    case 1: return TValue::Float(w.width * w.scale / metresPerDistanceUnit);  // the width of the view
    // Distance units of ground per paper unit of window.
    case 2: return TValue::Float(w.scale * ToCentimetres(1, s.paperUnits) / metresPerDistanceUnit);
    case 3: return TValue::Float(w.centerX);
    case 4: return TValue::Float(w.centerY);
    case 5: return TValue::Float(view.minX);
    case 6: return TValue::Float(view.minY);
    case 7: return TValue::Float(view.maxX);
    case 8: return TValue::Float(view.maxY);
    case 9: return TValue::Integer(static_cast<int64_t>(w.layers.size()));
  }
  throw TGisError("MapperInfo: unsupported attribute " + a[1].AsString());
}

TValue LayerInfo(TEngine& engine, const TArgs& a) {
  const TWindow& w = MapWindow(engine, a[0]);
  const int i = FindLayer(w, a[1]);
  // FindLayer gives a negative number when no layer matches; it must be refused before the cast,
  // which would make a huge index of it.
  if (i < 0) throw TGisError("Layer " + a[1].AsString() + " does not exist.");
  const TMapLayer& layer = w.layers[static_cast<size_t>(i)];
  switch (a[2].AsInteger()) {
    case 1: return TValue::String(layer.table);
    case 9: return TValue::Logical(layer.visible);
    case 28: return TValue::Logical(layer.labels.autoOn);
  }
  throw TGisError("LayerInfo: unsupported attribute " + a[2].AsString());
}

// Translates abbreviations only: a full name such as "meters" isn't in the list and is refused
// like any unknown unit.
std::string UnitName(const std::string& abbr) {
  static const std::pair<const char*, const char*> names[] = {
      {"m", "meters"}, {"km", "kilometers"}, {"cm", "centimeters"}, {"mm", "millimeters"}, {"mi", "miles"},
      {"in", "inches"}, {"ft", "feet"}, {"sq m", "square meters"}, {"hectare", "hectares"}, {"sq km", "square kilometers"}};
  for (const auto& [a, n] : names) {
    if (text::SameText(abbr, a)) return n;
  }
  throw TGisError("Invalid unit name: " + abbr);
}

// Whole seconds since the system clock's epoch, with the fraction dropped. It is wall-clock time,
// so the difference of two Timer calls also takes in any change made to the clock between them.
double Seconds() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

using TFunctionTable = std::unordered_map<std::string, std::pair<std::pair<size_t, size_t>, TFunction>>;

// Each entry is the function's name in upper case, the smallest and largest argument count, and
// the handler. The name must be in upper case, since CallFunction looks up the upper-case form.
// insert() keeps the first entry of a name and drops a second one without a word, so a name may
// appear only once across all the Add... functions.
void AddTextFunctions(TFunctionTable& table) {
  table.insert({
    {"SERVER_CONNECT", {{2, 2}, [](TEngine& e, TArgs& a) { return TValue::Integer(ServerConnect(e, a[0].AsString(), a[1].AsString())); }}},
    {"LEN", {{1, 1}, [](TEngine&, TArgs& a) { return TValue::Integer(static_cast<int64_t>(text::Utf8Length(a[0].AsString()))); }}},
    {"MID$", {{3, 3}, [](TEngine&, TArgs& a) { return Mid(a); }}},
    {"LEFT$", {{2, 2}, [](TEngine&, TArgs& a) { const auto s = Chars(a[0]); return FromChars(std::u32string_view(s).substr(0, static_cast<size_t>(std::max<int64_t>(0, a[1].AsInteger())))); }}},
    {"RIGHT$", {{2, 2}, [](TEngine&, TArgs& a) {
       const auto s = Chars(a[0]);
       // The count is held between 0 and the text's length, as s.size() - n would otherwise wrap
       // around: Right$("abc", 5) gives "abc" and a negative count gives an empty string.
       const size_t n = std::min(s.size(), static_cast<size_t>(std::max<int64_t>(0, a[1].AsInteger())));
       return FromChars(std::u32string_view(s).substr(s.size() - n)); }}},
    {"INSTR", {{3, 3}, [](TEngine&, TArgs& a) { return InStr(a); }}},
    {"UCASE$", {{1, 1}, [](TEngine&, TArgs& a) { return TValue::String(text::UpperCase(a[0].AsString())); }}},
    {"LCASE$", {{1, 1}, [](TEngine&, TArgs& a) { return TValue::String(text::LowerCase(a[0].AsString())); }}},
    {"LTRIM$", {{1, 1}, [](TEngine&, TArgs& a) { const std::string s = a[0].AsString(); return TValue::String(s.substr(std::min(s.size(), s.find_first_not_of(' ')))); }}},
    {"RTRIM$", {{1, 1}, [](TEngine&, TArgs& a) { std::string s = a[0].AsString(); s.erase(s.find_last_not_of(' ') + 1); return TValue::String(s); }}},
    {"VAL", {{1, 1}, [](TEngine&, TArgs& a) { return ValOf(a[0]); }}},
    {"STR$", {{1, 1}, [](TEngine&, TArgs& a) { return TValue::String(a[0].AsString()); }}},
    {"CHR$", {{1, 1}, [](TEngine&, TArgs& a) { return CharOf(a[0].AsInteger()); }}},
    {"ASC", {{1, 1}, [](TEngine&, TArgs& a) { const auto s = Chars(a[0]); return TValue::Integer(s.empty() ? 0 : static_cast<int64_t>(s[0])); }}},
    {"SPACE$", {{1, 1}, [](TEngine&, TArgs& a) { return Spaces(a[0].AsInteger()); }}},
  });
}

// Int rounds down and Fix toward zero, so -2.5 gives -3 and -2. Abs keeps an integer an integer
// and makes a float of anything else. Minimum and Maximum hand back one of their arguments
// unchanged, kind included, and the first one when the two compare equal.
void AddNumberFunctions(TFunctionTable& table) {
  table.insert({
    {"ROUND", {{2, 2}, [](TEngine&, TArgs& a) { return RoundTo(a[0], a[1]); }}},
    {"INT", {{1, 1}, [](TEngine&, TArgs& a) { return WholeNumber(std::floor(a[0].AsFloat())); }}},
    {"FIX", {{1, 1}, [](TEngine&, TArgs& a) { return WholeNumber(std::trunc(a[0].AsFloat())); }}},
    {"ABS", {{1, 1}, [](TEngine&, TArgs& a) { return a[0].Kind() == TValueKind::Integer ? (a[0].AsInteger() < 0 ? Negated(a[0].AsInteger()) : a[0]) : TValue::Float(std::fabs(a[0].AsFloat())); }}},
    {"SGN", {{1, 1}, [](TEngine&, TArgs& a) { const double d = a[0].AsFloat(); return TValue::Integer((d > 0) - (d < 0)); }}},
    {"SQR", {{1, 1}, [](TEngine&, TArgs& a) { return TValue::Float(std::sqrt(a[0].AsFloat())); }}},
    {"SIN", {{1, 1}, [](TEngine&, TArgs& a) { return TValue::Float(std::sin(a[0].AsFloat())); }}},
    {"COS", {{1, 1}, [](TEngine&, TArgs& a) { return TValue::Float(std::cos(a[0].AsFloat())); }}},
    {"TAN", {{1, 1}, [](TEngine&, TArgs& a) { return TValue::Float(std::tan(a[0].AsFloat())); }}},
    {"ATN", {{1, 1}, [](TEngine&, TArgs& a) { return TValue::Float(std::atan(a[0].AsFloat())); }}},
    {"EXP", {{1, 1}, [](TEngine&, TArgs& a) { return TValue::Float(std::exp(a[0].AsFloat())); }}},
    {"LOG", {{1, 1}, [](TEngine&, TArgs& a) { return TValue::Float(std::log(a[0].AsFloat())); }}},
    {"MINIMUM", {{2, 2}, [](TEngine&, TArgs& a) { return CompareValues(a[0], a[1]) <= 0 ? a[0] : a[1]; }}},
    {"MAXIMUM", {{2, 2}, [](TEngine&, TArgs& a) { return CompareValues(a[0], a[1]) >= 0 ? a[0] : a[1]; }}},
    {"TIMER", {{0, 0}, [](TEngine&, TArgs&) { return TValue::Integer(static_cast<int64_t>(Seconds())); }}},
  });
}

// Lengths, areas and distances are all computed in the plane: Area, ObjectLen, Distance and Buffer
// do the same as their Cartesian namesakes. Handlers that take an object fetch it through Obj,
// which names the function in its error.
void AddObjectFunctions(TFunctionTable& table) {
  table.insert({
    {"OBJECTINFO", {{2, 2}, [](TEngine&, TArgs& a) { return ObjectInfo(Obj(a[0], "ObjectInfo"), a[1].AsInteger()); }}},
    {"OBJECTGEOGRAPHY", {{2, 2}, [](TEngine&, TArgs& a) { return ObjectGeography(Obj(a[0], "ObjectGeography"), a[1].AsInteger()); }}},
    {"OBJECTNODEX", {{3, 3}, [](TEngine&, TArgs& a) { return TValue::Float(Node(Obj(a[0], "ObjectNodeX"), a[1], a[2]).x); }}},
    {"OBJECTNODEY", {{3, 3}, [](TEngine&, TArgs& a) { return TValue::Float(Node(Obj(a[0], "ObjectNodeY"), a[1], a[2]).y); }}},
    {"CENTROIDX", {{1, 1}, [](TEngine&, TArgs& a) { return TValue::Float(Obj(a[0], "CentroidX").Centroid().x); }}},
    {"CENTROIDY", {{1, 1}, [](TEngine&, TArgs& a) { return TValue::Float(Obj(a[0], "CentroidY").Centroid().y); }}},
    {"CENTROID", {{1, 1}, [](TEngine&, TArgs& a) { const TPoint c = Obj(a[0], "Centroid").Centroid(); return TValue::Object(MakePoint(c.x, c.y)); }}},
    {"CARTESIANAREA", {{2, 2}, [](TEngine&, TArgs& a) { return TValue::Float(Obj(a[0], "CartesianArea").CartesianArea() / AreaUnitFactor(a[1].AsString())); }}},
    {"AREA", {{2, 2}, [](TEngine&, TArgs& a) { return TValue::Float(Obj(a[0], "Area").CartesianArea() / AreaUnitFactor(a[1].AsString())); }}},
    {"CARTESIANOBJECTLEN", {{2, 2}, [](TEngine&, TArgs& a) { return TValue::Float(ObjectLength(a, "CartesianObjectLen")); }}},
    {"OBJECTLEN", {{2, 2}, [](TEngine&, TArgs& a) { return TValue::Float(ObjectLength(a, "ObjectLen")); }}},
    {"CARTESIANDISTANCE", {{5, 5}, [](TEngine&, TArgs& a) {
       // The first point is a[0], a[1] and the second a[2], a[3]. From (0, 0) to (3000, 4000) is
       // 5000 m, which with "km" gives 5.
       return TValue::Float(std::hypot(a[2].AsFloat() - a[0].AsFloat(), a[3].AsFloat() - a[1].AsFloat()) / DistanceUnitFactor(a[4].AsString())); }}},
    {"DISTANCE", {{5, 5}, [](TEngine&, TArgs& a) {
       return TValue::Float(std::hypot(a[2].AsFloat() - a[0].AsFloat(), a[3].AsFloat() - a[1].AsFloat()) / DistanceUnitFactor(a[4].AsString())); }}},
    {"BUFFER", {{4, 4}, [](TEngine&, TArgs& a) {
       // Here the unit factor multiplies, where the measuring functions divide by it: the script's
       // width in its own unit has to become metres, so 0.5 "km" turns into 500.
       return TValue::Object(BufferObject(Obj(a[0], "Buffer"), static_cast<int>(a[1].AsInteger()), a[2].AsFloat() * DistanceUnitFactor(a[3].AsString()))); }}},
    {"CARTESIANBUFFER", {{4, 4}, [](TEngine&, TArgs& a) {
       return TValue::Object(BufferObject(Obj(a[0], "CartesianBuffer"), static_cast<int>(a[1].AsInteger()), a[2].AsFloat() * DistanceUnitFactor(a[3].AsString()))); }}},
    {"CREATEPOINT", {{2, 2}, [](TEngine& e, TArgs& a) {
       // The session's symbol is set on a clone, not on the object MakePoint returns.
       // ConvertToRegion below does the same before it sets a brush.
       auto p = CloneObject(*MakePoint(a[0].AsFloat(), a[1].AsFloat()));
       p->symbol = e.Settings().symbol;
       return TValue::Object(p); }}},
    {"CREATELINE", {{4, 4}, [](TEngine& e, TArgs& a) {
       auto l = std::make_shared<TGeoObject>(TObjectType::Line);
       // One section with two nodes, the shape ObjectGeography counts on when it reads a line's
       // ends.
       l->sections = {{{a[0].AsFloat(), a[1].AsFloat()}, {a[2].AsFloat(), a[3].AsFloat()}}};
       l->pen = e.Settings().pen;
       return TValue::Object(l); }}},
    {"CONVERTTOPLINE", {{1, 1}, [](TEngine&, TArgs& a) { return TValue::Object(ConvertToPline(Obj(a[0], "ConvertToPline"))); }}},
    {"CONVERTTOREGION", {{1, 1}, [](TEngine& e, TArgs& a) {
       // An object without a brush (a polyline) fills with the current brush.
       const TGeoObject& source = Obj(a[0], "ConvertToRegion");
       TObjectPtr region = ConvertToRegion(source);
       // A source with a brush of its own gives the converted region as it is. Only a source
       // without one goes on to the clone that gets the session's brush.
       if (!source.brush.empty()) return TValue::Object(region);
       auto filled = CloneObject(*region);
       filled->brush = e.Settings().brush;
       return TValue::Object(filled);
     }}},
    {"EXTRACTNODES", {{5, 5}, [](TEngine&, TArgs& a) { return ExtractNodes(Obj(a[0], "ExtractNodes"), a); }}},
  });
}

// The Make... functions pass their whole argument list to StyleClause, in the order the script
// gave it. The Current... functions read the session settings at the moment of the call.
void AddStyleFunctions(TFunctionTable& table) {
  table.insert({
    {"MAKEPEN", {{3, 3}, [](TEngine&, TArgs& a) { return TValue::Style(StyleClause("Pen", a)); }}},
    {"MAKEBRUSH", {{3, 3}, [](TEngine&, TArgs& a) { return TValue::Style(StyleClause("Brush", a)); }}},
    {"MAKESYMBOL", {{3, 3}, [](TEngine&, TArgs& a) { return TValue::Style(StyleClause("Symbol", a)); }}},
    {"MAKEFONT", {{5, 5}, [](TEngine&, TArgs& a) { return TValue::Style(StyleClause("Font", a)); }}},
    {"CURRENTPEN", {{0, 0}, [](TEngine& e, TArgs&) { return TValue::Style(e.Settings().pen); }}},
    {"CURRENTBRUSH", {{0, 0}, [](TEngine& e, TArgs&) { return TValue::Style(e.Settings().brush); }}},
    {"CURRENTSYMBOL", {{0, 0}, [](TEngine& e, TArgs&) { return TValue::Style(e.Settings().symbol); }}},
    {"CURRENTFONT", {{0, 0}, [](TEngine& e, TArgs&) { return TValue::Style(e.Settings().font); }}},
    {"STYLEATTR", {{2, 2}, [](TEngine&, TArgs& a) { return StyleAttribute(a[0].AsString(), a[1].AsInteger()); }}},
  });
}

// NumWindows and NumAllWindows give the same count. Functions that take a table accept its number
// or its name, as TableByNumberOrName resolves it.
void AddInformationFunctions(TFunctionTable& table) {
  table.insert({
    {"TABLEINFO", {{2, 2}, [](TEngine& e, TArgs& a) { return TableInfo(e, a); }}},
    {"NUMTABLES", {{0, 0}, [](TEngine& e, TArgs&) { return TValue::Integer(static_cast<int64_t>(e.Tables().size())); }}},
    {"NUMCOLS", {{1, 1}, [](TEngine& e, TArgs& a) { return TValue::Integer(static_cast<int64_t>(e.TableByNumberOrName(a[0]).Columns().size())); }}},
    {"COLUMNINFO", {{3, 3}, [](TEngine& e, TArgs& a) { return ColumnInfo(e, a); }}},
    {"SELECTIONINFO", {{1, 1}, [](TEngine& e, TArgs& a) { return SelectionInfo(e, a[0].AsInteger()); }}},
    {"SYSTEMINFO", {{1, 1}, [](TEngine&, TArgs& a) { return SystemInfo(a[0].AsInteger()); }}},
    // CommandInfo describes the event a handler runs for: no tool, menu or dialog event happens here.
    {"COMMANDINFO", {{1, 1}, [](TEngine&, TArgs&) { return TValue::Integer(0); }}},
    {"NUMWINDOWS", {{0, 0}, [](TEngine& e, TArgs&) { return TValue::Integer(static_cast<int64_t>(e.Windows().size())); }}},
    {"NUMALLWINDOWS", {{0, 0}, [](TEngine& e, TArgs&) { return TValue::Integer(static_cast<int64_t>(e.Windows().size())); }}},
    {"FRONTWINDOW", {{0, 0}, [](TEngine& e, TArgs&) { return TValue::Integer(e.FrontWindow()); }}},
    {"WINDOWID", {{1, 1}, [](TEngine& e, TArgs& a) {
       const int64_t n = a[0].AsInteger();
       // The argument is a place in the window list, counted from 1, while the result is the
       // window's id. The two are different numbers and shouldn't be mixed up.
       if (n < 1 || static_cast<size_t>(n) > e.Windows().size()) throw TGisError("WindowID: no window " + a[0].AsString());
       return TValue::Integer(e.Windows()[static_cast<size_t>(n - 1)].id); }}},
    {"WINDOWINFO", {{2, 2}, [](TEngine& e, TArgs& a) { return WindowInfo(e, a); }}},
    {"MAPPERINFO", {{2, 2}, [](TEngine& e, TArgs& a) { return MapperInfo(e, a); }}},
    {"LAYERINFO", {{3, 3}, [](TEngine& e, TArgs& a) { return LayerInfo(e, a); }}},
    // The projection dialog has no user here: it is closed with the system it was opened on.
    {"CHOOSEPROJECTION$", {{2, 2}, [](TEngine&, TArgs& a) { return TValue::String(a[0].AsString()); }}},
    {"UNITNAME$", {{1, 1}, [](TEngine&, TArgs& a) { return TValue::String(UnitName(a[0].AsString())); }}},
    {"PROGRAMDIRECTORY$", {{0, 0}, [](TEngine& e, TArgs&) { return TValue::String(e.ProgramDirectory()); }}},
    {"GETMETADATA$", {{2, 2}, [](TEngine& e, TArgs& a) {
       // A table whose base is not a TBaseTable has no metadata to look in and gives an empty
       // string rather than an error.
       const auto* base = dynamic_cast<const TBaseTable*>(&e.TableByNumberOrName(a[0]).Base());
       if (!base) return TValue::String("");
       // Keys are looked up in upper case, so the script may write them in any letter case. A
       // missing key gives an empty string, which a script can't tell from a key with an empty
       // value.
       auto it = base->metadata.find(text::UpperCase(a[1].AsString()));
       return TValue::String(it == base->metadata.end() ? "" : it->second.second); }}},
  });
}

// The table is built on the first call and shared by all later ones. C++ guarantees that a local
// static is initialized once even if threads arrive together, and being const it doesn't change
// afterwards. A new Add... group works only once it is called here.
const TFunctionTable& Functions() {
  static const TFunctionTable table = [] {
    TFunctionTable t;
    AddTextFunctions(t);
    AddNumberFunctions(t);
    AddObjectFunctions(t);
    AddStyleFunctions(t);
    AddInformationFunctions(t);
    return t;
  }();
  return table;
}

}  // namespace

// `upper` is the key for the lookup and `name` is used for messages only; the caller must pass
// both forms of the same name. The argument count is checked before the handler runs, and an error
// thrown by a handler goes straight on to the caller.
TValue CallFunction(TEngine& engine, const std::string& upper, const std::string& name, std::vector<TValue>& args) {
  const auto& table = Functions();
  auto it = table.find(upper);
  if (it == table.end()) {
    // An aggregate isn't in the table, so it ends up here when it is called like an ordinary
    // function. It gets its own message, as "unrecognized" would mislead the writer of the script.
    if (IsAggregateName(upper)) throw TGisError("Aggregate " + name + " is allowed only in a Select list");
    throw TGisError("Unrecognized function " + name + ".");
  }
  Need(args, it->second.first.first, it->second.first.second, name.c_str());
  return it->second.second(engine, args);
}

}  // namespace gis
