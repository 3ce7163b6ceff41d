// Statements on objects and variables: Create <object>, Alter Object, Dim, UnDim, assignment.
#include <algorithm>

#include "engine/expression.h"
#include "engine/statements.h"
#include "engine/styles.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

// Reads "(x, y)", where either coordinate may be any expression.
TPoint ParsePoint(TEngine& engine, TTokens& t) {
  t.Expect("(");
  TPoint p;
  p.x = EvalIn(engine, t).AsFloat();
  t.Expect(",");
  p.y = EvalIn(engine, t).AsFloat();
  t.Expect(")");
  return p;
}

// Reads exactly the announced number of points; 0 gives an empty section. Points beyond the count
// are left in the tokens for the caller, which does not expect them.
std::vector<TPoint> ParsePoints(TEngine& engine, TTokens& t, int64_t count) {
  if (count < 0) throw TGisError("Invalid number of nodes");
  std::vector<TPoint> pts;
  for (int64_t i = 0; i < count; ++i) pts.push_back(ParsePoint(engine, t));
  return pts;
}

int64_t Count(TEngine& engine, TTokens& t) { return EvalIn(engine, t).AsInteger(); }

// Where a created object goes. With neither a variable nor a window set, DoCreateObject uses the
// front window.
struct TCreateTarget {
  std::string variable;
  bool window = false;
  TValue windowId;
};

// Style, Into and other trailing clauses of Create; true when one was taken.
bool TrailingClause(TEngine& engine, TTokens& t, TGeoObject& o, TCreateTarget& target) {
  if (t.Accept("INTO")) {
    if (t.Accept("VARIABLE")) {
      target.variable = t.ExpectName();
    } else {
      t.Expect("WINDOW");
      target.windowId = EvalIn(engine, t);
      target.window = true;
    }
    return true;
  }
  // A later clause replaces an earlier one and the session's default. Smooth, Center, Justify and
  // Spacing are read so that the statement parses, but their values are not kept: Smooth has none,
  // Center takes a point and the other two take one token.
  if (t.Accept("PEN")) o.pen = ParseStyle(engine, t, "Pen");
  else if (t.Accept("BRUSH")) o.brush = ParseStyle(engine, t, "Brush");
  else if (t.Accept("SYMBOL")) o.symbol = ParseStyle(engine, t, "Symbol");
  else if (t.Accept("FONT")) o.font = ParseStyle(engine, t, "Font");
  else if (t.Accept("ANGLE")) o.angle = EvalIn(engine, t).AsFloat();
  else if (t.Accept("SMOOTH")) {
  } else if (t.Accept("CENTER")) ParsePoint(engine, t);
  else if (t.Accept("JUSTIFY") || t.Accept("SPACING")) t.Next();
  else return false;
  return true;
}

// Each section brings its own node count, which is read as an argument before ParsePoints takes
// the first point. "Multiple 2", then 3 with three points and 2 with two points, gives sections of
// 3 and 2 nodes.
void ParsePline(TEngine& engine, TTokens& t, TGeoObject& o) {
  if (t.Accept("MULTIPLE")) {
    const int64_t sections = Count(engine, t);
    for (int64_t s = 0; s < sections; ++s) o.sections.push_back(ParsePoints(engine, t, Count(engine, t)));
    return;
  }
  o.sections.push_back(ParsePoints(engine, t, Count(engine, t)));
}

// Unlike Pline, a region always starts with its number of polygons, even for one. The points are
// stored as written; no closing node is added.
void ParseRegion(TEngine& engine, TTokens& t, TGeoObject& o) {
  const int64_t polygons = Count(engine, t);
  for (int64_t s = 0; s < polygons; ++s) o.sections.push_back(ParsePoints(engine, t, Count(engine, t)));
}

void ParseMultipoint(TEngine& engine, TTokens& t, TGeoObject& o) {
  o.sections.push_back(ParsePoints(engine, t, Count(engine, t)));
}

// Reads parts until a token fits neither a clause nor a part, and leaves that token to the
// caller's end check. Parts start without the session's styles, which DoCreateObject gives to the
// collection alone.
void ParseCollection(TEngine& engine, TTokens& t, TGeoObject& o, TCreateTarget& target) {
  if (t.Peek().kind == TTokenKind::Number) Count(engine, t);  // the number of parts, implied by what follows
  for (;;) {
    // Clauses ahead of the first part belong to the collection. After a part, Pen, Brush and
    // Symbol are taken by the inner loop for that part, while others, such as Into, come back
    // here.
    if (TrailingClause(engine, t, o, target)) continue;
    std::shared_ptr<TGeoObject> part;
    if (t.Accept("REGION")) {
      part = std::make_shared<TGeoObject>(TObjectType::Region);
      ParseRegion(engine, t, *part);
    } else if (t.Accept("PLINE")) {
      part = std::make_shared<TGeoObject>(TObjectType::Polyline);
      ParsePline(engine, t, *part);
    } else if (t.Accept("MULTIPOINT")) {
      part = std::make_shared<TGeoObject>(TObjectType::Multipoint);
      ParseMultipoint(engine, t, *part);
    } else {
      return;
    }
    while (t.Is("PEN") || t.Is("BRUSH") || t.Is("SYMBOL")) TrailingClause(engine, t, *part, target);
    o.parts.push_back(part);
  }
}

// The kind must come in upper case, as the comparisons are exact.
TObjectType TypeOfCreate(const std::string& kind) {
  if (kind == "POINT") return TObjectType::Point;
  if (kind == "LINE") return TObjectType::Line;
  if (kind == "PLINE") return TObjectType::Polyline;
  if (kind == "REGION") return TObjectType::Region;
  if (kind == "RECT") return TObjectType::Rect;
  if (kind == "ROUNDRECT") return TObjectType::RoundRect;
  if (kind == "ELLIPSE") return TObjectType::Ellipse;
  if (kind == "MULTIPOINT") return TObjectType::Multipoint;
  if (kind == "COLLECTION") return TObjectType::Collection;
  if (kind == "TEXT") return TObjectType::Text;
  throw TGisError("Unrecognized command: Create " + kind + ".");
}

// Returns the engine's own variable, not a copy, so that callers can store a new object in it.
// Names are looked up in upper case.
TVariable& ObjectVariable(TEngine& engine, const std::string& name) {
  TVariable* v = engine.FindVariable(text::UpperCase(name));
  if (!v) throw TGisError("Variable " + name + " not defined.");
  if (v->type != "OBJECT") throw TGisError("Variable " + name + " is not an Object variable.");
  return *v;
}

// Reads the action word, then an optional "Position polygon, node", both counted from 1. The value
// -1 stands for no position given.
void NodeEdit(TEngine& engine, TTokens& t, TGeoObject& o) {
  const std::string how = t.Next().upper;
  long polygon = -1, node = -1;
  if (t.Accept("POSITION")) {
    polygon = static_cast<long>(EvalIn(engine, t).AsInteger());
    t.Expect(",");
    node = static_cast<long>(EvalIn(engine, t).AsInteger());
  }
  // Picks the polygon to edit: the last one without a position, created if the object has none.
  // Add may also name the polygon just past the end: with 2 polygons, polygon 3 starts a new one
  // while 4 is out of range.
  auto section = [&](bool mayAdd) -> std::vector<TPoint>& {
    if (polygon < 0) {
      if (o.sections.empty()) o.sections.emplace_back();
      return o.sections.back();
    }
    if (mayAdd && static_cast<size_t>(polygon) == o.sections.size() + 1) o.sections.emplace_back();
    if (polygon < 1 || static_cast<size_t>(polygon) > o.sections.size()) throw TGisError("Polygon number out of range");
    return o.sections[static_cast<size_t>(polygon - 1)];
  };
  if (how == "ADD") {
    std::vector<TPoint>& s = section(true);
    const TPoint p = ParsePoint(engine, t);
    // With a position the new node becomes node n of the polygon; without one it is the last.
    if (node == 0 || node > static_cast<long>(s.size()) + 1) throw TGisError("Node number out of range");
    // Turns the node number into an index. In a polygon of 3 nodes, node 1 inserts at index 0,
    // node 4 at index 3, which is the end, and node 5 was refused above.
    const size_t at = node < 0 ? s.size() : static_cast<size_t>(node - 1);
    s.insert(s.begin() + static_cast<long>(at), p);
    return;
  }
  std::vector<TPoint>& s = section(false);
  // Set and Remove therefore need a position: without one node is still -1 and fails here.
  if (node < 1 || static_cast<size_t>(node) > s.size()) throw TGisError("Node number out of range");
  if (how == "SET") {
    s[static_cast<size_t>(node - 1)] = ParsePoint(engine, t);
  } else if (how == "REMOVE") {
    // Later nodes move down by one. A polygon that loses its last node stays as an empty section,
    // so the numbers of the other polygons do not shift.
    s.erase(s.begin() + (node - 1));
  } else {
    throw TGisError("Found [" + how + "] while searching for [Add], [Set] or [Remove]");
  }
}

// Changes one number of the object's geometry: code 7 is the angle of a text, codes 1 to 4 are
// coordinates.
void GeographyEdit(TGeoObject& o, int64_t code, double value) {
  if (o.type == TObjectType::Text && code == 7) {
    o.angle = value;
    return;
  }
  // A point has a single node, so it is handled before the two-node check below, which would
  // refuse it; codes 3 and 4 do fail there.
  if (o.type == TObjectType::Point && (code == 1 || code == 2)) {
    TPoint& p = o.sections.at(0).at(0);
    (code == 1 ? p.x : p.y) = value;
    return;
  }
  // The test is for two nodes in the first section, not for a type. Odd codes then set x and even
  // ones y, of the first node for 1 and 2 and of the second for 3 and 4: code 3 sets the second
  // corner's x. The corners are not put in order afterwards.
  if (code < 1 || code > 4 || o.sections.empty() || o.sections[0].size() != 2) {
    throw TGisError("Alter Object Geography: unsupported attribute " + std::to_string(code));
  }
  // Lines: begin and end; rectangles, ellipses and texts: two corners.
  TPoint& p = o.sections[0][code <= 2 ? 0 : 1];
  (code % 2 == 1 ? p.x : p.y) = value;
}

// Code 2 alone does not tell which style is meant, so the kind is read from the value's own text.
// A value that fits no pair of code and kind is an error.
void InfoEdit(TGeoObject& o, int64_t code, const TValue& value) {
  const std::string kind = StyleKind(value.AsString());
  // Tested before the brush, which shares code 3, so a text object takes any value as its wording,
  // even one that reads like a brush.
  if (code == 3 && o.type == TObjectType::Text) {
    o.text = value.AsString();
    return;
  }
  if (code == 2 && kind == "PEN") o.pen = value.AsString();
  else if (code == 2 && kind == "SYMBOL") o.symbol = value.AsString();
  else if (code == 2 && kind == "FONT") o.font = value.AsString();
  else if (code == 3 && kind == "BRUSH") o.brush = value.AsString();
  else throw TGisError("Alter Object Info: value does not fit attribute " + std::to_string(code));
}

// Covers the types DoDim accepts; FLOAT reaches the last line, as would a type added there without
// a case here. An Object variable starts as null, which DoAlterObject refuses until something has
// been assigned.
TValue InitialValue(const std::string& type) {
  if (type == "STRING") return TValue::String("");
  if (type == "INTEGER" || type == "SMALLINT") return TValue::Integer(0);
  if (type == "LOGICAL") return TValue::Logical(false);
  if (type == "DATE") return TValue::Date(0);
  if (type == "OBJECT") return TValue();
  if (type == "PEN" || type == "BRUSH" || type == "FONT" || type == "SYMBOL" || type == "ALIAS") return TValue::String("");
  return TValue::Float(0);
}

// Fits a value to the variable's declared type, which an assignment never changes. An Object
// variable takes an object or null, so null empties it; style types fall through to the last line
// and keep the value as it is.
TValue ConvertForVariable(const std::string& type, const std::string& name, const TValue& v) {
  if (type == "OBJECT") {
    if (!v.IsNull() && v.Kind() != TValueKind::Object) throw TGisError("Type mismatch: " + name + " is an Object variable.");
    return v;
  }
  if (type == "STRING" || type == "ALIAS") return TValue::String(v.AsString());
  if (type == "INTEGER" || type == "SMALLINT") return TValue::Integer(v.AsInteger());
  if (type == "FLOAT") return TValue::Float(v.AsFloat());
  if (type == "LOGICAL") return TValue::Logical(v.AsLogical());
  if (type == "DATE") return TValue::Date(v.AsInteger());
  return v;
}

}  // namespace

std::string ParseStyle(TEngine& engine, TTokens& t, const std::string& kind) {
  // An opening bracket always starts a list of style numbers here, so a style expression must not
  // begin with one.
  if (t.Is("(")) {
    t.Next();
    std::vector<TValue> values;
    do {
      values.push_back(EvalIn(engine, t));
    } while (t.Accept(","));
    t.Expect(")");
    return StyleClause(kind, values);
  }
  const TValue v = EvalIn(engine, t);
  // Just a Style value is accepted; a plain text is refused even if it is worded like a clause.
  if (v.Kind() != TValueKind::Style) throw TGisError("Expected a " + kind + " value");
  return v.AsString();
}


// Fills in defaults, reads clauses and geometry, and stores the object last, so a statement with
// an error in it changes neither a variable nor a window.
void DoCreateObject(TEngine& engine, TTokens& t, const std::string& kind) {
  auto o = std::make_shared<TGeoObject>(TypeOfCreate(kind));
  TCreateTarget target;
  const TSessionSettings& s = engine.Settings();
  // The session's styles go in before any clause is read, so that an explicit Pen, Brush, Symbol
  // or Font overrides them.
  o->pen = s.pen;
  if (o->type == TObjectType::Region || o->type == TObjectType::Rect || o->type == TObjectType::RoundRect ||
      o->type == TObjectType::Ellipse) {
    o->brush = s.brush;
  }
  // Points are drawn by their symbol, so the pen set above is taken away again.
  if (o->type == TObjectType::Point || o->type == TObjectType::Multipoint) {
    o->pen.clear();
    o->symbol = s.symbol;
  }
  if (o->type == TObjectType::Text) o->font = s.font;
  // Clauses, Into among them, may stand before the geometry as well as after it; the same loop
  // runs again below.
  while (TrailingClause(engine, t, *o, target)) {
  }
  // A type whose geometry is given by two corners or ends gets one section of exactly two nodes,
  // the form GeographyEdit relies on.
  switch (o->type) {
    case TObjectType::Point: o->sections.push_back({ParsePoint(engine, t)}); break;
    case TObjectType::Line:
    case TObjectType::Rect:
    case TObjectType::Ellipse: o->sections.push_back(ParsePoints(engine, t, 2)); break;
    case TObjectType::RoundRect:
      o->sections.push_back(ParsePoints(engine, t, 2));
      EvalIn(engine, t);  // the corners' rounding: kept by nothing that reads objects here
      break;
    case TObjectType::Polyline: ParsePline(engine, t, *o); break;
    case TObjectType::Region: ParseRegion(engine, t, *o); break;
    case TObjectType::Multipoint: ParseMultipoint(engine, t, *o); break;
    case TObjectType::Collection: ParseCollection(engine, t, *o, target); break;
    case TObjectType::Text:
      o->text = EvalIn(engine, t).AsString();
      o->sections.push_back(ParsePoints(engine, t, 2));
      break;
    default: break;
  }
  while (TrailingClause(engine, t, *o, target)) {
  }
  ExpectEnd(t);
  if (!target.variable.empty()) {
    // The variable gets a new object; whatever held the old one keeps it unchanged.
    ObjectVariable(engine, target.variable).value = TValue::Object(o);
    return;
  }
  // Into a window, or the front window without an Into clause: its cosmetic layer.
  if (!target.window && engine.FrontWindow() == 0) throw TGisError("There is no map window to draw into.");
  TWindow& w = MapWindow(engine, target.window ? target.windowId : TValue::Integer(engine.FrontWindow()));
  w.cosmetic.push_back(o);
}

// Edits a clone and stores it at the end. Others that share the object, such as a cosmetic layer
// it was put on, keep the old shape, and an error on the way leaves the variable as it was.
void DoAlterObject(TEngine& engine, TTokens& t) {
  const std::string name = t.ExpectName();
  TVariable& v = ObjectVariable(engine, name);
  if (!v.value.AsObject()) throw TGisError("Variable " + name + " holds no object.");
  std::shared_ptr<TGeoObject> o = CloneObject(*v.value.AsObject());
  if (t.Accept("NODE")) {
    NodeEdit(engine, t, *o);
  } else if (t.Accept("GEOGRAPHY")) {
    const int64_t code = EvalIn(engine, t).AsInteger();
    t.Expect(",");
    GeographyEdit(*o, code, EvalIn(engine, t).AsFloat());
  } else if (t.Accept("INFO")) {
    const int64_t code = EvalIn(engine, t).AsInteger();
    t.Expect(",");
    InfoEdit(*o, code, EvalIn(engine, t));
  } else {
    throw TGisError("Found [" + t.Peek().text + "] while searching for [Node], [Geography] or [Info]");
  }
  ExpectEnd(t);
  // Reached only when the edit and the end check have passed.
  v.value = TValue::Object(o);
}

// One type holds for the whole list: "Dim a, b As Integer" makes both integers, and without As
// they are FLOAT.
void DoDim(TEngine& engine, TTokens& t) {
  std::vector<std::string> names;
  do {
    names.push_back(t.ExpectName());
  } while (t.Accept(","));
  std::string type = "FLOAT";
  if (t.Accept("AS")) type = t.Next().upper;
  static const char* const known[] = {"SMALLINT", "INTEGER", "FLOAT", "STRING", "LOGICAL", "DATE", "OBJECT",
                                      "ALIAS", "PEN", "BRUSH", "FONT", "SYMBOL"};
  if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return type == k; })) {
    throw TGisError("Invalid variable type " + type);
  }
  ExpectEnd(t);
  // Declaring comes after the type and the end have been checked, so a faulty statement declares
  // none of the names.
  for (const std::string& n : names) engine.DeclareVariable(n, type, InitialValue(type));
}

// Removes each name as it is read, so names ahead of an error are already gone when it is raised.
void DoUndim(TEngine& engine, TTokens& t) {
  do {
    engine.RemoveVariable(t.ExpectName());
  } while (t.Accept(","));
  ExpectEnd(t);
}

void DoAssign(TEngine& engine, TTokens& t) {
  const std::string name = t.ExpectName();
  t.Expect("=");
  // Evaluated while the variable still has its old value, so x = x + 1 works. The variable is
  // looked up afterwards, which keeps the pointer from being held across the evaluation.
  const TValue value = EvalIn(engine, t);
  ExpectEnd(t);
  TVariable* v = engine.FindVariable(text::UpperCase(name));
  if (!v) throw TGisError("Variable " + name + " not defined.");
  v->value = ConvertForVariable(v->type, name, value);
}

}  // namespace gis
