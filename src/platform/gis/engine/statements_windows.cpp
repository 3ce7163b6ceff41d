// Window statements: Map From, Add Map, Remove Map, Set Map, Set Window, Browse, Shade, Save Window.
#include <algorithm>
#include <cmath>

#include "engine/expression.h"
#include "engine/statements.h"
#include "engine/units.h"
#include "engine/window_picture.h"
#include "platform/fs/paths.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

// A length on paper: a number, then an optional Units clause; paper units otherwise.
double PaperLength(TEngine& engine, TTokens& t) {
  // The number is read before Units is looked for, since the clause follows it. Either way the
  // result is in centimetres, the unit in which a window's position and size are held.
  const double v = EvalIn(engine, t).AsFloat();
  if (!t.Accept("UNITS")) return ToCentimetres(v, engine.Settings().paperUnits);
  return ToCentimetres(v, EvalIn(engine, t).AsString());
}

// Position, Width and Height clauses; false when the next token starts none of them.
bool PlacementClause(TEngine& engine, TTokens& t, TWindow& w) {
  // One Units clause after the closing bracket serves both coordinates, so x and y are converted
  // only once it has been read.
  if (t.Accept("POSITION")) {
    t.Expect("(");
    const double x = EvalIn(engine, t).AsFloat();
    t.Expect(",");
    const double y = EvalIn(engine, t).AsFloat();
    t.Expect(")");
    const std::string units = t.Accept("UNITS") ? EvalIn(engine, t).AsString() : engine.Settings().paperUnits;
    w.x = ToCentimetres(x, units);
    w.y = ToCentimetres(y, units);
    return true;
  }
  if (t.Accept("WIDTH")) {
    w.width = PaperLength(engine, t);
    return true;
  }
  if (t.Accept("HEIGHT")) {
    w.height = PaperLength(engine, t);
    return true;
  }
  return false;
}

// Called after the last clause, so only the final width and height count. ZoomClause divides by
// the width, which is why no window may be stored with a zero one.
void CheckSize(const TWindow& w) {
  if (w.width <= 0 || w.height <= 0) throw TGisError("Invalid window size.");
}

// "On" or "Off".
bool Switch(TTokens& t) {
  // The keyword before the switch is already consumed here, so anything but On or Off is an error
  // rather than a default.
  if (t.Accept("ON")) return true;
  if (t.Accept("OFF")) return false;
  throw TGisError("Found [" + t.Peek().text + "] while searching for [On] or [Off]");
}

// A layer named in a statement: a bare table name, or an expression giving a name or number.
TValue LayerDesignator(TEngine& engine, TTokens& t) {
  // A name not followed by a bracket is taken as text and not evaluated; a name with a bracket
  // after it is a function call and goes to the expression parser.
  if (t.Peek().kind == TTokenKind::Name && !t.Is("(", 1)) return TValue::String(t.Next().text);
  return EvalIn(engine, t);
}

// FindLayer answers a negative number when nothing matches; turning that into an error here lets
// callers use the index unchecked.
size_t LayerIndex(const TWindow& w, const TValue& designator) {
  const int i = FindLayer(w, designator);
  if (i < 0) throw TGisError("Layer " + designator.AsString() + " is not in window " + std::to_string(w.id) + ".");
  return static_cast<size_t>(i);
}

// The reference points into w.layers, so it holds only until layers are inserted or erased.
TMapLayer& Layer(TWindow& w, const TValue& designator) { return w.layers[LayerIndex(w, designator)]; }

// "t1, t2, ...": layers of mappable tables.
std::vector<TMapLayer> MappableLayers(TEngine& engine, TTokens& t) {
  // A table is mappable when it has a coordinate system. The layer keeps the table's own name, not
  // the spelling used in the statement.
  std::vector<TMapLayer> layers;
  do {
    const TTable& table = engine.Table(NameOrText(engine, t));
    if (table.CoordSys().empty()) throw TGisError("Table " + table.Name() + " is not mappable.");
    layers.emplace_back();
    layers.back().table = table.Name();
  } while (t.Accept(","));
  return layers;
}

// "Window n Layer" of Add Map and Remove Map.
TWindow& LayerStatementWindow(TEngine& engine, TTokens& t) {
  t.Expect("WINDOW");
  TWindow& w = MapWindow(engine, EvalIn(engine, t));
  t.Expect("LAYER");
  return w;
}

// The text of the expression starting at the next token, as written.
std::string ExpressionText(TTokens& t) {
  // The expression is parsed only to find where it ends; what is kept is its source text, trimmed.
  // The callers check it against the layer's table with CheckRowExpression.
  const size_t from = t.Peek().offset;
  const TExprPtr e = ParseExpression(t);
  return text::Trim(std::string(t.Text().substr(from, e->end - from)));
}

// "Window n" of Set Map and Shade; the front map window when it is left out.
TWindow& AddressedMap(TEngine& engine, TTokens& t) {
  // A front window of 0 means there is none. The front window goes through the same MapWindow
  // lookup as a window given by number.
  if (t.Accept("WINDOW")) return MapWindow(engine, EvalIn(engine, t));
  if (engine.FrontWindow() == 0) throw TGisError("There is no map window.");
  return MapWindow(engine, TValue::Integer(engine.FrontWindow()));
}

// Reads label clauses in any order and stops at the first token that starts none, leaving it to
// the caller: Set Map may go on with another clause there.
void LabelClauses(TEngine& engine, TTokens& t, TLayerLabels& labels) {
  for (;;) {
    if (t.Accept("AUTO")) labels.autoOn = Switch(t);
    else if (t.Accept("OVERLAP")) labels.overlap = Switch(t);
    else if (t.Accept("WITH")) labels.with = ExpressionText(t);
    else if (t.Accept("FONT")) labels.font = ParseStyle(engine, t, "Font");
    else if (t.Accept("POSITION")) {
      // The position may be two words: "Above Left" is read as "Above", then " Left" is added. A
      // lone word is kept as it is.
      labels.position = t.Next().text;
      if (t.Is("LEFT") || t.Is("RIGHT")) labels.position += " " + t.Next().text;
    } else if (t.Accept("VISIBILITY") || t.Accept("DUPLICATES") || t.Accept("PARALLEL") || t.Accept("PARTIALSEGMENTS")) {
      // These switches have no effect on the labels, but their On or Off must still be read, or
      // the loop would stop at it.
      Switch(t);
    } else if (t.Accept("OFFSET") || t.Accept("MAX")) {
      // The value is evaluated and dropped, only to move past it.
      EvalIn(engine, t);
    } else {
      return;
    }
  }
}

// Works on the window copy that DoSetMap passes, so an error halfway through the clause does not
// reach the real window.
void LayerClause(TEngine& engine, TTokens& t, TWindow& w) {
  TMapLayer& layer = Layer(w, LayerDesignator(engine, t));
  if (t.Accept("LABEL")) {
    LabelClauses(engine, t, layer.labels);
    // Checked once all label clauses are read, against the table of this layer, whose columns the
    // expression names.
    return CheckRowExpression(engine, layer.labels.with, layer.table);
  }
  if (t.Accept("DISPLAY")) {
    // Graphic and Global are not told apart from On: all three just make the layer visible.
    if (t.Accept("OFF")) layer.visible = false;
    else if (t.Accept("ON") || t.Accept("GRAPHIC") || t.Accept("GLOBAL")) layer.visible = true;
    else throw TGisError("Found [" + t.Peek().text + "] while searching for a Display mode");
    return;
  }
  throw TGisError("Found [" + t.Peek().text + "] while searching for [Label] or [Display]");
}

// Scale a Units "u" For b Units "u": metres of ground per centimetre of window.
void ScaleClause(TEngine& engine, TTokens& t, TWindow& w) {
  const double paper = EvalIn(engine, t).AsFloat();
  const std::string paperUnits = t.Accept("UNITS") ? EvalIn(engine, t).AsString() : engine.Settings().paperUnits;
  t.Expect("FOR");
  const double ground = EvalIn(engine, t).AsFloat();
  const std::string groundUnits = t.Accept("UNITS") ? EvalIn(engine, t).AsString() : engine.Settings().distanceUnits;
  const double cm = ToCentimetres(paper, paperUnits);
  // Tested after the conversion to centimetres, as that is the divisor below.
  if (cm <= 0 || ground <= 0) throw TGisError("Invalid map scale.");
  // For 1 cm on paper and 1 km on the ground this is 1 * 1000 / 1 = 1000 metres per centimetre.
  w.scale = ground * DistanceUnitFactor(groundUnits) / cm;
}

// Sets the scale either from the bounds of the layers (Entire, optionally of one layer) or from
// the ground width the whole window is to show.
void ZoomClause(TEngine& engine, TTokens& t, TWindow& w) {
  if (t.Accept("ENTIRE")) {
    std::string layer;
    if (t.Accept("LAYER")) layer = Layer(w, LayerDesignator(engine, t)).table;
    ZoomTo(w, LayerBounds(engine, w, layer));
    return;
  }
  const double width = EvalIn(engine, t).AsFloat();
  const std::string units = t.Accept("UNITS") ? EvalIn(engine, t).AsString() : engine.Settings().distanceUnits;
  if (width <= 0) throw TGisError("Invalid map zoom.");
  // A zoom of 10 km in a window 20 cm wide gives 10 * 1000 / 20 = 500 metres per centimetre.
  w.scale = width * DistanceUnitFactor(units) / w.width;
}

// Window options that change nothing that can be seen here: kept as written.
bool RecordedOption(TTokens& t, TWindow& w) {
  static const char* const kSingle[] = {"FLOATING", "FLOAT", "DOCKED", "DOCK", "RESTORE", "MIN", "MAX", "FRONT"};
  // The word is tested before it is taken, so the option is stored with the letter case of the
  // statement. Options are appended and never replaced, so a repeated one is listed again.
  for (const char* word : kSingle) {
    if (!t.Is(word)) continue;
    w.options.push_back(t.Next().text);
    return true;
  }
  static const char* const kSwitched[] = {"SCROLLBARS", "AUTOSCROLL", "SMARTPAN", "ENHANCED"};
  for (const char* word : kSwitched) {
    if (!t.Is(word)) continue;
    const std::string name = t.Next().text;
    // The name stays as typed while the switch is written in one form: "scrollbars off" becomes
    // "scrollbars Off".
    w.options.push_back(name + (Switch(t) ? " On" : " Off"));
    return true;
  }
  if (t.Accept("SNAP")) {
    t.Expect("MODE");
    w.options.push_back(std::string("Snap Mode ") + (Switch(t) ? "On" : "Off"));
    return true;
  }
  if (t.Accept("PRINTER")) {
    t.Expect("DEFAULT");
    w.options.push_back("Printer Default");
    return true;
  }
  return false;
}

}  // namespace

// The window is built in a local variable and handed to the engine last, so a statement that fails
// anywhere adds no window.
void DoMapFrom(TEngine& engine, TTokens& t) {
  t.Expect("FROM");
  TWindow w;
  w.layers = MappableLayers(engine, t);
  // The conditions do the work: each round consumes one clause, in any order, until neither
  // function recognises the next token. Whatever is left is then rejected by ExpectEnd.
  while (PlacementClause(engine, t, w) || RecordedOption(t, w)) {
  }
  ExpectEnd(t);
  CheckSize(w);
  std::string title;
  // Layers roads and rivers give the title "roads,rivers Map".
  for (const TMapLayer& l : w.layers) title += (title.empty() ? "" : ",") + l.table;
  w.title = title + " Map";
  ZoomTo(w, LayerBounds(engine, w));
  engine.AddWindow(std::move(w));
}

// The whole statement is read before the layers are inserted, so an error in it leaves the window
// alone. Adding a and b to a map holding c gives a, b, c.
void DoAddMap(TEngine& engine, TTokens& t) {
  TWindow& w = LayerStatementWindow(engine, t);
  const std::vector<TMapLayer> added = MappableLayers(engine, t);
  // Accepted without effect.
  t.Accept("ANIMATE");
  ExpectEnd(t);
  // Added layers go on top, in the order listed.
  w.layers.insert(w.layers.begin(), added.begin(), added.end());
}

void DoRemoveMap(TEngine& engine, TTokens& t) {
  TWindow& w = LayerStatementWindow(engine, t);
  std::vector<size_t> removed;
  do {
    // Every designator is resolved against the layers as they stand before the statement, so layer
    // numbers do not shift while the list is read.
    removed.push_back(LayerIndex(w, LayerDesignator(engine, t)));
  } while (t.Accept(","));
  t.Accept("INTERACTIVE");
  ExpectEnd(t);
  // Highest index first, so that erasing one layer does not move those still to be erased. Sorting
  // also brings repeats together for unique: 0, 2, 0 becomes 2, 0, and a layer named twice is
  // erased once.
  std::sort(removed.rbegin(), removed.rend());
  removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
  for (size_t i : removed) w.layers.erase(w.layers.begin() + static_cast<long>(i));
}

void DoSetMap(TEngine& engine, TTokens& t) {
  TWindow& w = AddressedMap(engine, t);
  TWindow changed = w;  // a failing clause leaves the window as it was
  // Clauses take effect in the order written and each sees the result of those before it; of a
  // Scale and a Zoom in one statement, the later one decides the scale.
  while (!t.AtEnd()) {
    if (t.Accept("CENTER")) {
      t.Expect("(");
      changed.centerX = EvalIn(engine, t).AsFloat();
      t.Expect(",");
      changed.centerY = EvalIn(engine, t).AsFloat();
      t.Expect(")");
    } else if (t.Accept("SCALE")) {
      ScaleClause(engine, t, changed);
    } else if (t.Accept("ZOOM")) {
      ZoomClause(engine, t, changed);
    } else if (t.Accept("REDRAW")) {
      changed.redraw = Switch(t);
    } else if (t.Accept("LAYER")) {
      LayerClause(engine, t, changed);
    } else {
      throw TGisError("Found [" + t.Peek().text + "] while searching for a Set Map clause");
    }
  }
  w = std::move(changed);
}

void DoSetWindow(TEngine& engine, TTokens& t) {
  // Unlike Set Map, the window is looked up with engine.Window and not with MapWindow.
  TWindow& w = engine.Window(EvalIn(engine, t));
  TWindow changed = w;
  // Only noted while reading: the front window changes after the whole statement has been
  // accepted.
  bool front = false;
  while (!t.AtEnd()) {
    if (t.Accept("TITLE")) {
      changed.title = EvalIn(engine, t).AsString();
    } else if (PlacementClause(engine, t, changed)) {
    } else if (RecordedOption(t, changed)) {
      // The option just recorded is the last one, spelled as typed, hence the comparison without
      // regard to letter case.
      const std::string& option = changed.options.back();
      front = front || text::SameText(option, "Front");
    } else {
      throw TGisError("Found [" + t.Peek().text + "] while searching for a Set Window clause");
    }
  }
  // The size is checked as the clauses leave it. The scale is not adjusted, so a map that is made
  // wider shows more ground rather than a larger drawing.
  CheckSize(changed);
  w = std::move(changed);
  if (front) engine.SetFrontWindow(w.id);
}

void DoBrowse(TEngine& engine, TTokens& t) {
  // The column list is not parsed here: tokens are skipped up to From and the text between is
  // kept, so "Browse name, pop From cities" stores "name, pop". An empty list becomes "*".
  const size_t from = t.Peek().offset;
  while (!t.AtEnd() && !t.Is("FROM")) t.Next();
  const std::string columns = text::Trim(std::string(t.Text().substr(from, t.Peek().offset - from)));
  t.Expect("FROM");
  TWindow w;
  w.type = TWindowType::Browser;
  w.browseColumns = columns.empty() ? "*" : columns;
  const TTable& table = engine.Table(NameOrText(engine, t));
  // A browser holds its table as a single layer. No coordinate system is asked for, so tables
  // without one can be browsed.
  w.layers.emplace_back();
  w.layers.back().table = table.Name();
  while (PlacementClause(engine, t, w) || RecordedOption(t, w)) {
  }
  ExpectEnd(t);
  CheckSize(w);
  w.title = table.Name() + " Browser";
  engine.AddWindow(std::move(w));
}

namespace {

// Pen, Brush, Symbol and Line clauses of one shading value; false when none follows.
bool ShadeStyle(TEngine& engine, TTokens& t, TShadeValue& v) {
  // Pen and Line fill the same field, both parsed as a Pen, so if both are given the later one
  // stays.
  if (t.Accept("PEN") || t.Accept("LINE")) v.pen = ParseStyle(engine, t, "Pen");
  else if (t.Accept("BRUSH")) v.brush = ParseStyle(engine, t, "Brush");
  else if (t.Accept("SYMBOL")) v.symbol = ParseStyle(engine, t, "Symbol");
  else return false;
  return true;
}

}  // namespace

void DoShade(TEngine& engine, TTokens& t) {
  TWindow& w = AddressedMap(engine, t);
  // This refers to the live window, so nothing may be written through it before the last line of
  // the function.
  TMapLayer& layer = Layer(w, LayerDesignator(engine, t));
  TShade shade;
  shade.active = true;
  t.Expect("WITH");
  shade.expression = ExpressionText(t);
  if (t.Accept("IGNORE")) EvalIn(engine, t);  // a value no row is shaded for: it gets no entry
  t.Expect("VALUES");
  // Each entry is a value followed by any number of style clauses; a comma starts the next entry.
  do {
    TShadeValue v;
    v.value = EvalIn(engine, t);
    while (ShadeStyle(engine, t, v)) {
    }
    shade.values.push_back(std::move(v));
  } while (t.Accept(","));
  if (t.Accept("DEFAULT")) {
    while (ShadeStyle(engine, t, shade.fallback)) {
    }
  }
  ExpectEnd(t);
  // Checked before the assignment, so a bad expression keeps the layer's previous shading. A good
  // one replaces that shading whole, old values included.
  CheckRowExpression(engine, shade.expression, layer.table);
  layer.shade = std::move(shade);
}

void DoSaveWindow(TEngine& engine, TTokens& t) {
  const TWindow& w = MapWindow(engine, EvalIn(engine, t));
  t.Expect("AS");
  TPictureRequest request;
  request.file = zemdesk::fs::NativePath(EvalIn(engine, t).AsString());
  t.Expect("TYPE");
  request.type = EvalIn(engine, t).AsString();
  // In centimetres. Width and Height replace these separately: giving just one keeps the window's
  // other dimension and does not preserve the proportions.
  double width = w.width, height = w.height;
  while (!t.AtEnd()) {
    if (t.Accept("WIDTH")) width = PaperLength(engine, t);
    else if (t.Accept("HEIGHT")) height = PaperLength(engine, t);
    else if (t.Accept("RESOLUTION")) request.resolution = EvalIn(engine, t).AsFloat();
    else if (t.Accept("COPYRIGHT")) {
      EvalIn(engine, t);  // the notice is not drawn
      if (t.Accept("FONT")) ParseStyle(engine, t, "Font");
    } else {
      throw TGisError("Found [" + t.Peek().text + "] while searching for a Save Window clause");
    }
  }
  // Pictures larger than this are a mistake in the statement, not a drawing.
  constexpr double kMaxPixels = 20000;
  // The resolution is per inch, 2.54 cm. A picture 20 cm wide at 96 has 20 * 96 / 2.54 = 755.9,
  // rounded to 756 pixels.
  const double pixelsPerCm = request.resolution / 2.54;
  // The limit is tested on the floating-point size, before the conversion to int below. At a
  // resolution of 300 it is reached at about 169 cm.
  if (width <= 0 || height <= 0 || request.resolution <= 0 || width * pixelsPerCm > kMaxPixels || height * pixelsPerCm > kMaxPixels) {
    throw TGisError("Save Window: invalid picture size.");
  }
  // A tiny but positive size can round to 0, as 0.01 cm at 96 does; it still gets one pixel.
  request.widthPixels = std::max(1, static_cast<int>(std::lround(width * pixelsPerCm)));
  request.heightPixels = std::max(1, static_cast<int>(std::lround(height * pixelsPerCm)));
  SaveWindowPicture(engine, w, request);
}

}  // namespace gis
