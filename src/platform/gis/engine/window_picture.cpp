/*
 * Draws a map window into an image of the requested pixel size and stores it as JPEG, BMP, PNG or
 * TIFF. SaveWindowPicture first makes sure that Qt can draw text; a TMapPainter then takes its
 * scale and centre from the window and paints layers, labels and cosmetic objects over one
 * another. Styles arrive as text clauses, which StyleValues turns into values read by position.
 * The finished image is encoded in memory before its bytes go to the file.
 */
#include "engine/window_picture.h"

#include <gdal_priv.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <atomic>
#include <cmath>
#include <map>
#include <set>
#include <system_error>

#include "engine/engine.h"
#include "engine/expression.h"
#include "engine/lexer.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/text/locale_guard.h"
#include "platform/text/unicode.h"
#include "platform/ui/window_platform.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

// Text needs Qt's font database, which only a GUI application provides. The application made
// here is a full widget application, so that a library loaded into the same process can show
// its dialogs on it.
void EnsureGuiApplication() {
  // An application that already exists is reused, but a plain QCoreApplication cannot be turned
  // into a graphical one, so that case is an error.
  if (QCoreApplication::instance()) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      throw TGisError("Save Window: the process runs Qt without a graphical application.");
    }
    return;
  }
  // Without any of these Qt ends the process instead of reporting an error.
  if (!zemdesk::ui::HasWindowPlatform()) {
    throw TGisError("Save Window: there is no display to draw on (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM).");
  }
  // QApplication keeps references to argc and argv, so both must live as long as it does; locals
  // would dangle after the return.
  static int argc = 1;
  static char name[] = "gisdesk";
  static char* argv[] = {name, nullptr};
  // Must stand before the application is made: on Unix Qt's constructor sets the C locale from the
  // environment, and std::stod in StyleValues reads its decimal point by that locale.
  const zemdesk::text::TLocaleGuard hostLocale;
  new QApplication(argc, argv);  // lives as long as the process
}

// The fonts installed with the program (its folder "Шрифты"): the symbol fonts its styles name
// draw their signs from there. Each file is added once per process.
void AddProgramFonts(const std::string& programDirectory) {
  static std::set<QString> added;
  // The folder name is appended as it is, so programDirectory must end with a separator. A folder
  // that does not exist lists no files and adds no fonts.
  const QDir folder(QString::fromStdString(programDirectory + "Шрифты"));
  for (const QString& name : folder.entryList({"*.ttf", "*.otf"}, QDir::Files)) {
    const QString file = folder.absoluteFilePath(name);
    if (added.insert(file).second) QFontDatabase::addApplicationFont(file);
  }
}

// The numbers and texts of a style clause, in order: "Pen (1,2,0)" -> 1, 2, 0.
std::vector<TValue> StyleValues(const std::string& clause) {
  // Words, brackets and commas are skipped, so the clause name is not checked. A minus counts only
  // for the token right after it: in "(-5,3)" the comma clears the flag and 3 stays positive.
  std::vector<TValue> values;
  bool negative = false;
  for (const TToken& t : Tokenize(clause)) {
    if (t.kind == TTokenKind::String) values.push_back(TValue::String(t.text));
    if (t.kind == TTokenKind::Number) values.push_back(TValue::Float((negative ? -1 : 1) * std::stod(t.text)));
    negative = t.kind == TTokenKind::Symbol && t.text == "-";
  }
  return values;
}

// Reads one position of a clause as an integer. A position past the end or one holding a string
// gives the fallback, so short clauses are allowed: with the values 1 and 2, position 2 yields the
// fallback.
int IntAt(const std::vector<TValue>& v, size_t i, int fallback) {
  return i < v.size() && v[i].Kind() != TValueKind::String ? static_cast<int>(v[i].AsInteger()) : fallback;
}

// Red is in the high byte and blue in the low one: 16711680 is 0xFF0000, pure red.
QColor Rgb(int c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// Clauses that replace an object's own when it is drawn. An empty one means the object keeps its
// own clause.
struct TStyles {
  std::string pen, brush, symbol;
};

// Paints map objects onto one image at a scale fixed by the constructor. Its QPainter is active on
// the image for as long as the object lives, so the image must outlive it and should be read or
// encoded only after it is gone.
class TMapPainter {
 public:
  TMapPainter(TEngine& engine, const TWindow& w, QImage& image, double dpi) : engine_(engine), painter_(&image), dpi_(dpi) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    // The smaller ratio lets the whole view fit: 1000 by 500 units on 800 by 600 pixels gives 0.8
    // pixels per unit, and the picture then shows 750 units of height. The view must have a width
    // and height above zero, as both are divisors.
    const TBounds view = ViewBounds(w);
    // The window's view fills the picture; a picture of another shape shows more around it.
    pixelsPerUnit_ = std::min(image.width() / (view.maxX - view.minX), image.height() / (view.maxY - view.minY));
    centerX_ = w.centerX;
    centerY_ = w.centerY;
    halfWidth_ = image.width() / 2.0;
    halfHeight_ = image.height() / 2.0;
    // Objects this far outside the picture may still reach into it with a symbol or a label.
    const double margin = kReachPixels / pixelsPerUnit_;
    const double halfX = halfWidth_ / pixelsPerUnit_ + margin, halfY = halfHeight_ / pixelsPerUnit_ + margin;
    reach_.Add(TPoint{centerX_ - halfX, centerY_ - halfY});
    reach_.Add(TPoint{centerX_ + halfX, centerY_ + halfY});
  }

  void DrawLayer(const TMapLayer& layer);
  void DrawLabels(const TMapLayer& layer);
  // The ground the whole picture shows: west, south, east and north.
  TBounds Ground() const {
    // Unlike reach_ this has no margin, because it is written into the picture as the ground
    // really shown.
    TBounds b;
    b.Add(TPoint{centerX_ - halfWidth_ / pixelsPerUnit_, centerY_ - halfHeight_ / pixelsPerUnit_});
    b.Add(TPoint{centerX_ + halfWidth_ / pixelsPerUnit_, centerY_ + halfHeight_ / pixelsPerUnit_});
    return b;
  }
  void DrawObject(const TGeoObject& o, const TStyles& s);

 private:
  // Ground y grows upwards and image y downwards, hence the minus. On 800 by 600 pixels at 0.8
  // pixels per unit, a point 100 units right of and above the centre lands at (480, 220).
  QPointF At(const TPoint& p) const {
    return {halfWidth_ + (p.x - centerX_) * pixelsPerUnit_, halfHeight_ - (p.y - centerY_) * pixelsPerUnit_};
  }
  // A point is 1/72 inch, so 12 points at 96 dpi are 16 pixels.
  double Points(double pt) const { return pt * dpi_ / 72; }
  QPen MakePen(const std::string& clause) const;
  void FillRegion(const QPainterPath& path, const std::string& brush);
  void DrawSymbol(const QPointF& at, const std::string& clause);
  static void PaintSymbol(QPainter& painter, const QPointF& at, const std::vector<TValue>& v, double size);
  void DrawText(const TGeoObject& o);
  void DrawLabel(const QPointF& at, const QString& label, const std::string& font, const std::string& position);
  QPainterPath Path(const std::vector<std::vector<TPoint>>& sections, bool closed) const;

  // Tests the bounding box, not the shape, and touching edges count as overlap. An object with
  // empty bounds is left out.
  bool InReach(const TGeoObject& o) const {
    const TBounds b = o.Bounds();
    return !b.empty && b.maxX >= reach_.minX && b.minX <= reach_.maxX && b.maxY >= reach_.minY && b.minY <= reach_.maxY;
  }

  // Given in pixels, so the margin on the ground widens as the scale shrinks: at 0.8 pixels per
  // unit it is 375 units.
  static constexpr double kReachPixels = 300;
  TEngine& engine_;
  QPainter painter_;
  TBounds reach_;  // the picture's ground and a margin around it
  // A register layer has hundreds of thousands of points in a handful of symbols: each symbol
  // is drawn once and copied.
  std::map<std::string, QImage> sprites_;
  double dpi_;
  double pixelsPerUnit_ = 1, centerX_ = 0, centerY_ = 0, halfWidth_ = 0, halfHeight_ = 0;
};

// The clause holds width, pattern and colour in that order. An empty clause means a solid black
// line of width 1, and pattern 1 means no line.
QPen TMapPainter::MakePen(const std::string& clause) const {
  const std::vector<TValue> v = StyleValues(clause.empty() ? "Pen (1,2,0)" : clause);
  const int width = IntAt(v, 0, 1), pattern = IntAt(v, 1, 2);
  if (pattern == 1) return QPen(Qt::NoPen);
  // Widths up to 7 are screen pixels; from 11 on, tenths of a point above 10.
  const double pixels = width > 10 ? Points((width - 10) / 10.0) : width * dpi_ / 96;
  // Width 2 at 192 dpi gives 4 pixels; width 30 stands for 2 points and gives 4 pixels at 144 dpi.
  // Thinner results are raised to one pixel.
  QPen pen(Rgb(IntAt(v, 2, 0)), std::max(1.0, pixels));
  // The many line patterns are reduced to three Qt styles; pattern 2, the default, matches none of
  // the tests and stays solid.
  if (pattern >= 3 && pattern <= 4) pen.setStyle(Qt::DotLine);
  else if (pattern >= 5 && pattern <= 13) pen.setStyle(Qt::DashLine);
  else if (pattern > 13) pen.setStyle(Qt::DashDotLine);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void TMapPainter::FillRegion(const QPainterPath& path, const std::string& clause) {
  // An empty clause gives a solid white brush, so a region without a brush covers what was drawn
  // beneath it. Only pattern 1 leaves the ground untouched.
  const std::vector<TValue> v = StyleValues(clause.empty() ? "Brush (2,16777215,16777215)" : clause);
  const int pattern = IntAt(v, 0, 2);
  if (pattern == 1) return;
  const QColor fore = Rgb(IntAt(v, 1, 0));
  if (pattern == 2) {
    painter_.fillPath(path, fore);
    return;
  }
  // A third value is the background of a hatched brush; without it the background shows through.
  if (v.size() >= 3) painter_.fillPath(path, Rgb(IntAt(v, 2, 0xFFFFFF)));
  static const Qt::BrushStyle kHatch[] = {Qt::HorPattern, Qt::VerPattern, Qt::BDiagPattern, Qt::FDiagPattern,
                                          Qt::CrossPattern, Qt::DiagCrossPattern};
  // The table starts at pattern 3, so pattern 5 takes entry 2, Qt::BDiagPattern. Patterns outside
  // 3 to 8 get one even dither instead of reading past the table.
  const Qt::BrushStyle style = pattern >= 3 && pattern <= 8 ? kHatch[pattern - 3] : Qt::Dense4Pattern;
  painter_.fillPath(path, QBrush(fore, style));
}

// The clause alone can serve as the key because the resolution is fixed for the painter's
// lifetime. If the drawing comes to depend on anything else, that must join the key, or old
// sprites will be reused.
void TMapPainter::DrawSymbol(const QPointF& at, const std::string& clause) {
  auto it = sprites_.find(clause);
  if (it == sprites_.end()) {
    const std::vector<TValue> v = StyleValues(clause.empty() ? "Symbol (35,0,12)" : clause);
    const double size = Points(IntAt(v, 2, 12));
    // Twice the symbol size leaves room for font characters wider than their nominal size, and 4
    // pixels more for soft edges. A 12-point symbol at 96 dpi has size 16 and a sprite of 36 by
    // 36.
    const int side = static_cast<int>(std::ceil(2 * size)) + 4;
    QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, which would otherwise show around the symbol.
    sprite.fill(Qt::transparent);
    QPainter p(&sprite);
    p.setRenderHint(QPainter::Antialiasing);
    PaintSymbol(p, QPointF(side / 2.0, side / 2.0), v, size);
    it = sprites_.emplace(clause, std::move(sprite)).first;
  }
  // drawImage takes the top left corner, so half the sprite is subtracted to put its middle on the
  // point.
  painter_.drawImage(QPointF(at.x() - it->second.width() / 2.0, at.y() - it->second.height() / 2.0), it->second);
}

// Static and given its painter, because it draws on a sprite and not on the picture. The values
// are shape, colour, size and an optional font name; the size comes separately, already in pixels.
void TMapPainter::PaintSymbol(QPainter& painter, const QPointF& at, const std::vector<TValue>& v, double size) {
  const int shape = IntAt(v, 0, 35);
  const QColor color = Rgb(IntAt(v, 1, 0));
  if (v.size() > 3 && v[3].Kind() == TValueKind::String) {  // a symbol of a font: its character
    QFont font(QString::fromStdString(v[3].RawString()));
    // Qt does not accept a font pixel size of zero or less.
    font.setPixelSize(std::max(1, static_cast<int>(size)));
    painter.setFont(font);
    painter.setPen(color);
    // The box is centred on the point and twice the size across, so AlignCenter puts the
    // character's middle there. Here the shape number is the character code.
    const QRectF box(at.x() - size, at.y() - size, 2 * size, 2 * size);
    painter.drawText(box, Qt::AlignCenter, QString(QChar(shape)));
    return;
  }
  if (shape == 31) return;  // the blank symbol
  const double r = size / 2;
  // Shapes 32 to 37 are filled and 38 to 43 repeat the same forms in outline: 35 and 41 both give
  // family 3, the star. 44 to 48 start again at family 0, filled.
  const bool filled = (shape >= 32 && shape <= 37) || shape >= 44;
  const int family = shape >= 44 && shape <= 48 ? shape - 44 : (shape - 32) % 6;
  QPainterPath path;
  if (shape == 49 || shape == 50) {  // cross and diagonal cross: lines only
    // Along a diagonal, 0.7 in x and in y makes an arm of about 0.99 r, so both crosses look
    // equally large.
    const double d = shape == 49 ? r : r * 0.7;
    painter.setPen(QPen(color, std::max(1.0, size / 8)));
    if (shape == 49) {
      painter.drawLine(QPointF(at.x() - d, at.y()), QPointF(at.x() + d, at.y()));
      painter.drawLine(QPointF(at.x(), at.y() - d), QPointF(at.x(), at.y() + d));
    } else {
      painter.drawLine(QPointF(at.x() - d, at.y() - d), QPointF(at.x() + d, at.y() + d));
      painter.drawLine(QPointF(at.x() - d, at.y() + d), QPointF(at.x() + d, at.y() - d));
    }
    return;
  }
  switch (family) {
    case 0: path.addRect(at.x() - r, at.y() - r, 2 * r, 2 * r); break;
    case 1: path.addPolygon(QPolygonF({{at.x(), at.y() - r}, {at.x() + r, at.y()}, {at.x(), at.y() + r}, {at.x() - r, at.y()}})); break;
    case 3: {
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart start at the top and alternate between the full radius and
        // 0.4 of it, which makes five tips. The sine is subtracted because image y grows
        // downwards.
        const double a = M_PI / 2 + i * M_PI / 5, d = i % 2 ? r * 0.4 : r;
        star << QPointF(at.x() + d * std::cos(a), at.y() - d * std::sin(a));
      }
      path.addPolygon(star);
      break;
    }
    case 4: path.addPolygon(QPolygonF({{at.x(), at.y() - r}, {at.x() + r, at.y() + r}, {at.x() - r, at.y() + r}})); break;
    case 5: path.addPolygon(QPolygonF({{at.x(), at.y() + r}, {at.x() + r, at.y() - r}, {at.x() - r, at.y() - r}})); break;
    default: path.addEllipse(at, r, r); break;
  }
  // addPolygon leaves its outline open; without this the stroked form of a diamond, star or
  // triangle would lack its last side.
  path.closeSubpath();
  if (filled) painter.fillPath(path, color);
  else painter.strokePath(path, QPen(color, std::max(1.0, size / 10)));
}

QPainterPath TMapPainter::Path(const std::vector<std::vector<TPoint>>& sections, bool closed) const {
  QPainterPath path;
  // With the odd-even rule a section lying inside another becomes a hole, whichever way its points
  // run.
  path.setFillRule(Qt::OddEvenFill);
  for (const auto& section : sections) {
    // front() on an empty section would be undefined.
    if (section.empty()) continue;
    path.moveTo(At(section.front()));
    for (size_t i = 1; i < section.size(); ++i) path.lineTo(At(section[i]));
    if (closed) path.closeSubpath();
  }
  return path;
}

// The first section holds two opposite corners of the text's box; with fewer than two points
// nothing is drawn. The size in the font clause is not used, since the box decides it.
void TMapPainter::DrawText(const TGeoObject& o) {
  if (o.sections.empty() || o.sections[0].size() < 2) return;
  const QPointF a = At(o.sections[0][0]), b = At(o.sections[0][1]);
  // At turns y over, so the corners may come in the wrong order for a rectangle; normalizing keeps
  // its height positive.
  const QRectF box = QRectF(a, b).normalized();
  const std::vector<TValue> v = StyleValues(o.font.empty() ? "Font (\"Arial\",0,9,0)" : o.font);
  QFont font(QString::fromStdString(v.empty() ? "Arial" : v[0].AsString()));
  const int style = IntAt(v, 1, 0);
  font.setBold(style & 1);
  font.setItalic(style & 2);
  font.setUnderline(style & 4);
  // A text object's box on the ground is the height of its line of text.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(box.height()))));
  const double lineHeight = QFontMetricsF(font).height();
  // A font's line is usually taller than its pixel size, so the first size is scaled back. For a
  // box of 20 pixels and a measured line of 23, 20 * 20 / 23 gives 17.
  if (lineHeight > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(box.height() * box.height() / lineHeight))));
  painter_.save();
  // The origin moves to the box's lower left corner first, so that the text turns about that
  // corner. Qt's positive angles run clockwise on the screen, and the minus makes o.angle run
  // counterclockwise. The save and restore keep the turn from affecting later objects.
  painter_.translate(box.bottomLeft());
  painter_.rotate(-o.angle);
  QPainterPath path;
  // The baseline is raised by the descent, so that letters reaching below it end at the bottom of
  // the box.
  path.addText(QPointF(0, -QFontMetricsF(font).descent()), font, QString::fromStdString(o.text));
  // The halo is stroked before the fill, which then covers its inner half and leaves the letters
  // at their full weight.
  if (style & 256) painter_.strokePath(path, QPen(Rgb(IntAt(v, 4, 0xFFFFFF)), std::max(2.0, box.height() / 6)));
  painter_.fillPath(path, Rgb(IntAt(v, 3, 0)));
  painter_.restore();
}

void TMapPainter::DrawObject(const TGeoObject& o, const TStyles& s) {
  // Each clause is chosen on its own, so a shade that sets only a brush keeps the object's pen and
  // symbol.
  const std::string& pen = s.pen.empty() ? o.pen : s.pen;
  const std::string& brush = s.brush.empty() ? o.brush : s.brush;
  const std::string& symbol = s.symbol.empty() ? o.symbol : s.symbol;
  switch (o.type) {
    case TObjectType::Point:
    case TObjectType::Multipoint:
      for (const auto& section : o.sections) {
        for (const TPoint& p : section) DrawSymbol(At(p), symbol);
      }
      return;
    case TObjectType::Line:
    case TObjectType::Polyline:
      painter_.strokePath(Path(o.sections, false), MakePen(pen));
      return;
    case TObjectType::Region: {
      const QPainterPath path = Path(o.sections, true);
      // Filled before the outline is stroked, or the fill would hide the inner half of the line.
      FillRegion(path, brush);
      painter_.strokePath(path, MakePen(pen));
      return;
    }
    case TObjectType::Rect:
    case TObjectType::RoundRect:
    case TObjectType::Ellipse:
    case TObjectType::Arc:
    case TObjectType::Frame: {
      if (o.sections.empty() || o.sections[0].size() < 2) return;
      const QRectF box = QRectF(At(o.sections[0][0]), At(o.sections[0][1])).normalized();
      QPainterPath path;
      if (o.type == TObjectType::Ellipse || o.type == TObjectType::Arc) path.addEllipse(box);
      else path.addRect(box);
      if (o.type != TObjectType::Arc && o.type != TObjectType::Frame) FillRegion(path, brush);
      painter_.strokePath(path, MakePen(pen));
      return;
    }
    case TObjectType::Text: DrawText(o); return;
    case TObjectType::Collection:
      // The parts receive the same replacement styles, so a shaded row colours its whole
      // collection.
      for (const TObjectPtr& part : o.parts) DrawObject(*part, s);
      return;
  }
}

// The row's styles under the layer's shading, or none to keep its own.
TStyles ShadeStyles(TEngine& engine, const TShade& shade, TTable& table, size_t row, const TExpr* expression) {
  // Values are matched as text, with letter case counting, and the first match wins. An integer 5
  // and a real 5.0 both read "5" and so match each other.
  if (!shade.active || !expression) return {};
  const std::string value = EvalAtRow(engine, *expression, table, row).AsString();
  for (const TShadeValue& v : shade.values) {
    if (v.value.AsString() == value) return {v.pen, v.brush, v.symbol};
  }
  return {shade.fallback.pen, shade.fallback.brush, shade.fallback.symbol};
}

void TMapPainter::DrawLayer(const TMapLayer& layer) {
  TTable* table = engine_.FindTable(layer.table);
  if (!table || !layer.visible) return;
  // Prepared once for the table and evaluated for each drawn row. If there is no expression,
  // ShadeStyles returns empty styles and objects keep their own.
  const TExprPtr shading = layer.shade.active ? RowExpression(layer.shade.expression, *table) : nullptr;
  for (size_t row = 0; row < table->RowCount(); ++row) {
    if (table->IsDeleted(row)) continue;
    const TObjectPtr o = table->GetObject(row);
    // The reach test comes first, so the shading expression is not evaluated for rows far outside
    // the picture.
    if (o && InReach(*o)) DrawObject(*o, ShadeStyles(engine_, layer.shade, *table, row, shading.get()));
  }
}

// Puts the middle of the label on the point and then shifts it by the position words. Unlike
// DrawText, it takes the font size from the clause, in points.
void TMapPainter::DrawLabel(const QPointF& at, const QString& label, const std::string& fontClause, const std::string& position) {
  const std::vector<TValue> v = StyleValues(fontClause.empty() ? engine_.Settings().font : fontClause);
  QFont font(QString::fromStdString(v.empty() ? "Arial" : v[0].AsString()));
  const int style = IntAt(v, 1, 0);
  font.setBold(style & 1);
  font.setItalic(style & 2);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(Points(IntAt(v, 2, 9))))));
  const QFontMetricsF metrics(font);
  // The origin is on the baseline. With an ascent of 12 and a descent of 4 it lies 4 pixels below
  // the point, so the line reaches from 8 above to 8 below.
  QPointF origin(at.x() - metrics.horizontalAdvance(label) / 2, at.y() + (metrics.ascent() - metrics.descent()) / 2);
  const std::string upper = text::UpperCase(position);
  // The tests are independent, so one word for each axis can be combined, as in "Above Right".
  // Half a height or width makes the label just touch the point: a 16-pixel line moved up by 8
  // ends at it.
  if (upper.find("ABOVE") != std::string::npos) origin.ry() -= metrics.height() / 2;
  if (upper.find("BELOW") != std::string::npos) origin.ry() += metrics.height() / 2;
  if (upper.find("RIGHT") != std::string::npos) origin.rx() += metrics.horizontalAdvance(label) / 2;
  if (upper.find("LEFT") != std::string::npos) origin.rx() -= metrics.horizontalAdvance(label) / 2;
  QPainterPath path;
  path.addText(origin, font, label);
  if (style & 256) painter_.strokePath(path, QPen(Rgb(IntAt(v, 4, 0xFFFFFF)), std::max(2.0, font.pixelSize() / 5.0)));
  painter_.fillPath(path, Rgb(IntAt(v, 3, 0)));
}

void TMapPainter::DrawLabels(const TMapLayer& layer) {
  TTable* table = engine_.FindTable(layer.table);
  if (!table || !layer.visible || !layer.labels.autoOn) return;
  // Without a With clause a layer is labelled with its first column.
  const std::string source = !layer.labels.with.empty() ? layer.labels.with : table->Columns().empty() ? "" : "Col1";
  const TExprPtr e = RowExpression(source, *table);
  if (!e) return;
  for (size_t row = 0; row < table->RowCount(); ++row) {
    // A deleted row is given a null object, so one test below skips it together with rows that
    // have no object.
    const TObjectPtr o = table->IsDeleted(row) ? nullptr : table->GetObject(row);
    if (!o || !InReach(*o)) continue;
    const std::string label = EvalAtRow(engine_, *e, *table, row).AsString();
    // The label goes to the centroid even if only another part of the object is in the picture; it
    // may then fall outside and not be seen.
    const TPoint c = o->Centroid();
    DrawLabel(At(c), QString::fromStdString(label), layer.labels.font, layer.labels.position);
  }
}

// The picture's own record of the ground it shows, in the window's coordinates ("west south east
// north"): with the picture's size on paper it gives the scale the picture is drawn at.
constexpr const char* kGroundKey = "Ground";

std::string GroundText(const TBounds& b) {
  std::string out;
  for (const double v : {b.minX, b.minY, b.maxX, b.maxY}) out += (out.empty() ? "" : " ") + text::FloatToFixed(v, 3);
  return out;
}

// Writes to file, while r.file serves only for messages: TiffBytes passes a path in memory that
// would mean nothing to the user.
void WriteTiff(const QImage& image, const TPictureRequest& r, const std::string& file) {
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  if (!driver) throw TGisError("Save Window: TIFF pictures cannot be written here.");
  const char* options[] = {"PHOTOMETRIC=RGB", "COMPRESS=LZW", nullptr};
  // Closing the dataset flushes it, so the file is complete only once this function has returned.
  std::unique_ptr<GDALDataset, void (*)(GDALDataset*)> ds(
      driver->Create(file.c_str(), image.width(), image.height(), 3, GDT_Byte, const_cast<char**>(options)),
      [](GDALDataset* d) { GDALClose(d); });
  if (!ds) throw TGisError("Save Window: cannot write " + r.file);
  const std::string dpi = std::to_string(r.resolution);
  ds->SetMetadataItem("TIFFTAG_XRESOLUTION", dpi.c_str());
  ds->SetMetadataItem("TIFFTAG_YRESOLUTION", dpi.c_str());
  ds->SetMetadataItem("TIFFTAG_RESOLUTIONUNIT", "2");  // inches
  ds->SetMetadataItem("TIFFTAG_IMAGEDESCRIPTION",
                      (std::string(kGroundKey) + ": " + image.text(kGroundKey).toStdString()).c_str());
  // GDAL is to read three bytes per pixel in the order red, green, blue; the 32-bit format of the
  // image has four in another order.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  int bands[] = {1, 2, 3};
  // The last spacings are 3 bytes to the next pixel, bytesPerLine to the next row and 1 to the
  // next band. Qt pads rows to 4 bytes, so a row of 101 pixels takes 304 bytes, not 303, and a
  // computed width would slant the picture.
  const CPLErr rc = ds->RasterIO(GF_Write, 0, 0, rgb.width(), rgb.height(), const_cast<uchar*>(rgb.constBits()), rgb.width(),
                                 rgb.height(), GDT_Byte, 3, bands, 3, rgb.bytesPerLine(), 1, nullptr);
  if (rc != CE_None) throw TGisError("Save Window: cannot write " + r.file);
}

// The picture's TIFF file, made in memory.
std::string TiffBytes(const QImage& image, const TPictureRequest& r) {
  static std::atomic<unsigned> made{0};
  // The /vsimem/ names are shared by the whole process; the atomic counter keeps two pictures made
  // at once from writing to the same one.
  const std::string memory = "/vsimem/zemdesk_picture_" + std::to_string(++made) + ".tif";
  WriteTiff(image, r, memory);
  vsi_l_offset size = 0;
  // TRUE removes the memory file and hands its buffer to the caller, which is why it is copied and
  // then released with CPLFree.
  GByte* data = VSIGetMemFileBuffer(memory.c_str(), &size, TRUE);
  if (!data) throw TGisError("Save Window: cannot write " + r.file);
  std::string bytes(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
  CPLFree(data);
  return bytes;
}

void WriteImage(const QImage& image, const TPictureRequest& r) {
  const std::string type = text::UpperCase(r.type);
  // A null format stands both for TIFF, which goes through GDAL, and for an unknown type; the tiff
  // flag tells them apart.
  const char* format = type == "JPEG" || type == "JPG" ? "jpeg" : type == "BMP" ? "bmp" : type == "PNG" ? "png" : nullptr;
  const bool tiff = type == "TIFF" || type == "TIF";
  if (!format && !tiff) throw TGisError("Save Window: unsupported picture type " + r.type);
  // The picture is encoded in memory and its bytes written by the file layer, which keeps the
  // system's reason for a write that fails (a full disk) rather than the encoder's "Unknown error".
  std::string bytes;
  if (tiff) {
    bytes = TiffBytes(image, r);
  } else {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (type == "JPEG" || type == "JPG") writer.setQuality(90);
    if (!writer.write(image)) throw TGisError("Save Window: cannot write " + r.file + ": " + writer.errorString().toStdString());
    bytes.assign(encoded.constData(), static_cast<size_t>(encoded.size()));
  }
  // The picture reaches its name whole: whoever reads the folder meanwhile finds the earlier
  // picture or none, never half of the new one.
  try {
    zemdesk::fs::ReplaceFileBytes(r.file, bytes);
  } catch (const std::system_error& e) {
    // Rethrown as TGisError, so that a failed write reaches the caller as the same type as the
    // other errors here.
    throw TGisError("Save Window: cannot write " + r.file + ": " + e.code().message());
  }
}

}  // namespace

// Later drawing covers earlier drawing, so the order of the steps below decides what is seen.
void SaveWindowPicture(TEngine& engine, const TWindow& window, const TPictureRequest& request) {
  EnsureGuiApplication();
  if (!engine.ProgramDirectory().empty()) AddProgramFonts(engine.ProgramDirectory());
  QImage image(request.widthPixels, request.heightPixels, QImage::Format_RGB32);
  // Qt returns a null image when the size is not valid or the memory cannot be had; painting on it
  // would do nothing.
  if (image.isNull()) throw TGisError("Save Window: the picture is too large.");
  image.fill(Qt::white);
  // Qt stores resolution per metre: 300 dpi becomes 11811.
  const int dotsPerMetre = static_cast<int>(std::lround(request.resolution / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  {
    // The painter lives in a block of its own, so that it has finished with the image before
    // WriteImage encodes it.
    TMapPainter painter(engine, window, image, request.resolution);
    // Runs from the last layer to the first, which leaves layer 0 on top. Labels wait for a second
    // pass, or the objects of upper layers would cover the labels of lower ones.
    for (size_t i = window.layers.size(); i-- > 0;) painter.DrawLayer(window.layers[i]);
    for (size_t i = window.layers.size(); i-- > 0;) painter.DrawLabels(window.layers[i]);
    // Cosmetic objects come last, above the labels, and the empty styles make them keep their own.
    for (const TObjectPtr& o : window.cosmetic) painter.DrawObject(*o, {});
    // WriteTiff reads this text back from the image, so it must be set before WriteImage is
    // called.
    image.setText(kGroundKey, QString::fromStdString(GroundText(painter.Ground())));
  }
  WriteImage(image, request);
}

}  // namespace gis
