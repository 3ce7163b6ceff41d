// Document windows: maps of layers with a view (centre and scale), browsers and their sizes on
// paper. Sizes are kept in centimetres, the view in metres of ground per centimetre of window;
// the statements convert from the units they are given in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/value.h"

namespace gis {

class TEngine;
class TTable;
struct TExpr;

// Window types as WindowInfo(w, 3) gives them.
enum class TWindowType { Mapper = 1, Browser = 2, Layout = 3 };

struct TLayerLabels {
  bool autoOn = false;
  std::string with;      // the label expression as written
  std::string font;      // "Font (...)"; empty: the session font
  std::string position;  // "Center", "Above Left", ...
  bool overlap = false;
};

// A thematic shading of a layer by values: rows whose expression equals a value are drawn
// with that value's styles; other rows with the default styles, or their own.
struct TShadeValue {
  TValue value;
  std::string pen, brush, symbol;
};
struct TShade {
  std::string expression;
  std::vector<TShadeValue> values;
  TShadeValue fallback;  // the Default clause; empty styles keep the row's own
  bool active = false;
};

struct TMapLayer {
  std::string table;
  bool visible = true;
  TLayerLabels labels;
  TShade shade;
};

struct TWindow {
  int id = 0;
  TWindowType type = TWindowType::Mapper;
  std::string title;
  double x = 0, y = 0;                    // cm from the top left of the GIS's client area
  double width = 16, height = 12;         // cm
  std::vector<TMapLayer> layers;          // map: the top layer first; browser: its table
  std::string browseColumns = "*";        // browser: the column list as written
  double centerX = 0, centerY = 0;        // map: the view's centre in table coordinates
  double scale = 1;                       // map: metres of ground per centimetre of window
  bool redraw = true;
  std::vector<TObjectPtr> cosmetic;       // objects created Into Window
  std::vector<std::string> options;       // Set Window options with no effect here, as written
};

// Paper and ground conversions through the unit names of the statements.
double ToCentimetres(double value, const std::string& units);
double FromCentimetres(double cm, const std::string& units);

// A map window by id or number; throws for another kind of window.
TWindow& MapWindow(TEngine& engine, const TValue& idOrNumber);

// The window's layer by name (letter case ignored) or 1-based number; -1 when none.
int FindLayer(const TWindow& w, const TValue& layer);
// Extent of the window's view: left, bottom, right, top in table coordinates.
TBounds ViewBounds(const TWindow& w);
// The extent of the objects of the layers (all of them when `layer` is empty); empty bounds
// when they have no objects.
TBounds LayerBounds(const TEngine& engine, const TWindow& w, const std::string& layer = {});
// Centres the view on the bounds and sets the scale so that they fill the window.
void ZoomTo(TWindow& w, const TBounds& b);

// A label or shading expression bound to the columns of the layer's table; null for an empty
// text. EvalAtRow gives its value at one row.
std::unique_ptr<TExpr> RowExpression(const std::string& source, const TTable& table);
TValue EvalAtRow(TEngine& engine, const TExpr& e, TTable& table, size_t row);
// Evaluates the expression at the table's first row with an object, so that a statement naming
// a column the table lacks fails when it is run, not when the window is drawn.
void CheckRowExpression(TEngine& engine, const std::string& source, const std::string& table);

// The statements that make a copy of the window (WindowInfo(w, 15)), one per line; run back
// through Do they recreate it as the front window.
std::string CloneStatement(const TWindow& w);

}  // namespace gis
