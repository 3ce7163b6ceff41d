/*
 * Turns a map window's centre and scale into ground extents and back, evaluates label and shading
 * expressions, and writes a window out as statements. The extent is not stored: ViewBounds
 * computes it from the window's size, and ZoomTo does the reverse for bounds such as LayerBounds
 * gives. An expression is parsed and bound once by RowExpression, then evaluated at one row at a
 * time by EvalAtRow.
 */
#include "engine/windows.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/expression.h"
#include "engine/lexer.h"
#include "engine/units.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

// The unit's factor is in metres, hence the division by 0.01: with a factor of 0.001, 25 becomes
// 2.5 cm.
double ToCentimetres(double value, const std::string& units) { return value * DistanceUnitFactor(units) / 0.01; }

double FromCentimetres(double cm, const std::string& units) { return cm * 0.01 / DistanceUnitFactor(units); }

TWindow& MapWindow(TEngine& engine, const TValue& idOrNumber) {
  TWindow& w = engine.Window(idOrNumber);
  if (w.type != TWindowType::Mapper) throw TGisError("Window " + idOrNumber.AsString() + " is not a map window.");
  return w;
}

int FindLayer(const TWindow& w, const TValue& layer) {
  if (layer.Kind() != TValueKind::String) {
    const int64_t n = layer.AsInteger();
    // The range is checked on the 64-bit number before it is narrowed to int, so a huge number
    // cannot wrap round to a valid index.
    return n >= 1 && static_cast<size_t>(n) <= w.layers.size() ? static_cast<int>(n - 1) : -1;
  }
  for (size_t i = 0; i < w.layers.size(); ++i) {
    if (text::SameText(w.layers[i].table, layer.RawString())) return static_cast<int>(i);
  }
  return -1;
}

TBounds ViewBounds(const TWindow& w) {
  TBounds b;
  // Half the paper size times the scale: 16 cm at 100 m per cm reaches 800 m to each side of the
  // centre.
  const double halfW = w.width * w.scale / 2, halfH = w.height * w.scale / 2;
  b.Add(TPoint{w.centerX - halfW, w.centerY - halfH});
  b.Add(TPoint{w.centerX + halfW, w.centerY + halfH});
  return b;
}

// Hidden layers count too; layers whose table is not open, deleted rows and rows without an object
// add nothing.
TBounds LayerBounds(const TEngine& engine, const TWindow& w, const std::string& layer) {
  TBounds b;
  for (const TMapLayer& l : w.layers) {
    if (!layer.empty() && !text::SameText(l.table, layer)) continue;
    const TTable* t = engine.FindTable(l.table);
    if (!t) continue;
    for (size_t row = 0; row < t->RowCount(); ++row) {
      if (t->IsDeleted(row)) continue;
      if (const TObjectPtr o = t->GetObject(row)) b.Add(o->Bounds());
    }
  }
  return b;
}

void ZoomTo(TWindow& w, const TBounds& b) {
  if (b.empty) return;
  w.centerX = (b.minX + b.maxX) / 2;
  w.centerY = (b.minY + b.maxY) / 2;
  // The larger ratio wins, so that both sides fit: 3200 by 1200 m in a 16 by 12 cm window gives
  // max(200, 100) = 200. A single point gives 0, which moves the centre but keeps the scale.
  const double fit = std::max((b.maxX - b.minX) / w.width, (b.maxY - b.minY) / w.height);
  if (fit > 0) w.scale = fit;
}

std::unique_ptr<TExpr> RowExpression(const std::string& source, const TTable& table) {
  if (source.empty()) return nullptr;
  TTokens tokens(source);
  TExprPtr e = ParseExpression(tokens);
  // Binding needs a scope but no particular row, so row 0 stands in; EvalAtRow builds the same
  // one-table scope with the real row.
  TScope scope{{const_cast<TTable*>(&table)}, {table.UpperName()}, {0}};
  Bind(*e, scope);
  return e;
}

TValue EvalAtRow(TEngine& engine, const TExpr& e, TTable& table, size_t row) {
  TScope scope{{&table}, {table.UpperName()}, {row}};
  return TEvaluator(engine, &scope).Eval(e);
}

void CheckRowExpression(TEngine& engine, const std::string& source, const std::string& tableName) {
  TTable& table = engine.Table(tableName);
  const TExprPtr e = RowExpression(source, table);
  // An empty source gives a null expression and ends the loop at once; a table without objects
  // evaluates nothing.
  for (size_t row = 0; e && row < table.RowCount(); ++row) {
    if (table.IsDeleted(row) || !table.GetObject(row)) continue;
    EvalAtRow(engine, *e, table, row);
    return;
  }
}

namespace {

std::string Number(double v) { return text::FloatToGeneral(v, 15); }

std::string SizeClauses(const TWindow& w) {
  return "Position (" + Number(w.x) + ", " + Number(w.y) + ") Units \"cm\" Width " + Number(w.width) +
         " Units \"cm\" Height " + Number(w.height) + " Units \"cm\"";
}

std::string LayerList(const TWindow& w) {
  std::string s;
  for (const TMapLayer& l : w.layers) s += (s.empty() ? "" : ", ") + l.table;
  return s;
}

std::string Literal(const TValue& v) { return v.Kind() == TValueKind::String ? QuoteText(v.RawString()) : v.AsString(); }

// Each clause brings its own leading space. The result is empty when no style is set, which
// ShadeStatement uses to leave out the Default clause.
std::string ShadeStyles(const TShadeValue& v) {
  std::string s;
  for (const std::string* clause : {&v.pen, &v.brush, &v.symbol}) {
    if (!clause->empty()) s += " " + *clause;
  }
  return s;
}

std::string ShadeStatement(const TMapLayer& l) {
  std::string s = "\nShade Window FrontWindow() " + l.table + " With " + l.shade.expression + " Values ";
  for (size_t i = 0; i < l.shade.values.size(); ++i) {
    s += (i ? ", " : "") + Literal(l.shade.values[i].value) + ShadeStyles(l.shade.values[i]);
  }
  const std::string fallback = ShadeStyles(l.shade.fallback);
  return fallback.empty() ? s : s + " Default" + fallback;
}

// Only departures from a new layer's defaults are written, each on a line of its own; a visible
// layer without labels or shading gives an empty text.
std::string LayerClauses(const TMapLayer& l) {
  std::string s;
  if (!l.visible) s += "\nSet Map Window FrontWindow() Layer " + l.table + " Display Off";
  const TLayerLabels& lb = l.labels;
  if (lb.autoOn || !lb.with.empty()) {
    s += "\nSet Map Window FrontWindow() Layer " + l.table + " Label";
    if (!lb.position.empty()) s += " Position " + lb.position;
    if (!lb.font.empty()) s += " " + lb.font;
    if (!lb.with.empty()) s += " With " + lb.with;
    s += std::string(" Overlap ") + (lb.overlap ? "On" : "Off") + " Auto " + (lb.autoOn ? "On" : "Off");
  }
  if (l.shade.active) s += ShadeStatement(l);
  return s;
}

}  // namespace

std::string CloneStatement(const TWindow& w) {
  if (w.type == TWindowType::Browser) {
    return "Browse " + w.browseColumns + " From " + LayerList(w) + " " + SizeClauses(w) +
           "\nSet Window FrontWindow() Title " + QuoteText(w.title);
  }
  // The Map statement must come first: the later lines address FrontWindow(), which is the new
  // window only once it has been opened. A scale of 250 is written as 1 cm for 250 m.
  std::string s = "Map From " + LayerList(w) + " " + SizeClauses(w) + "\nSet Window FrontWindow() Title " +
                  QuoteText(w.title) + "\nSet Map Window FrontWindow() Center (" + Number(w.centerX) + ", " +
                  Number(w.centerY) + ") Scale 1 Units \"cm\" For " + Number(w.scale) + " Units \"m\"";
  for (const TMapLayer& l : w.layers) s += LayerClauses(l);
  return s;
}

}  // namespace gis
