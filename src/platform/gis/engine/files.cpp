#include "engine/files.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/buffered_writes.h"
#include "engine/coordsys.h"
#include "engine/errors.h"
#include "engine/file_header.h"
#include "engine/kept_nodes.h"
#include "engine/map_grid.h"
#include "engine/mif_multipoints.h"
#include "engine/pen_widths.h"
#include "engine/styles.h"
#include "engine/table_set.h"
#include "platform/fs/paths.h"
#include "platform/fs/private_folder.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/threads/producer_thread.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

// The MapInfo driver alone: tables are all it reads and writes, and registering every driver GDAL
// has would cost each process tens of milliseconds.
void RegisterDrivers() {
  static const bool done = [] {
    RegisterOGRTAB();
    return true;
  }();
  (void)done;
}

struct TCslList {
  char** list = nullptr;
  ~TCslList() { CSLDestroy(list); }
  void Set(const char* key, const std::string& value) { list = CSLSetNameValue(list, key, value.c_str()); }
};

std::string LastGdalError(const std::string& what) {
  const char* msg = CPLGetLastErrorMsg();
  return what + (msg && *msg ? std::string(": ") + msg : std::string());
}

// ---- columns

TColumn ColumnOfField(const OGRFieldDefn& f) {
  TColumn c;
  c.name = f.GetNameRef();
  switch (f.GetType()) {
    case OFTInteger:
      c.type = f.GetSubType() == OFSTBoolean ? TColumnType::Logical : f.GetSubType() == OFSTInt16 ? TColumnType::SmallInt : TColumnType::Integer;
      break;
    case OFTInteger64:
      c.type = TColumnType::Integer;
      break;
    case OFTReal:
      c.type = f.GetPrecision() > 0 ? TColumnType::Decimal : TColumnType::Float;
      c.width = f.GetWidth();
      c.decimals = f.GetPrecision();
      break;
    case OFTDate:
    case OFTDateTime:
      c.type = TColumnType::Date;
      break;
    default:
      c.type = TColumnType::Char;
      c.width = f.GetWidth() > 0 ? f.GetWidth() : 254;
  }
  return c;
}

// The OGR field of a column: MapInfo's SmallInt and Logical are integer subtypes.
void AddField(OGRLayer& layer, const TColumn& c, bool ansi) {
  OGRFieldType type = OFTString;
  OGRFieldSubType subtype = OFSTNone;
  switch (c.type) {
    case TColumnType::Char: break;
    case TColumnType::Integer: type = OFTInteger; break;
    case TColumnType::SmallInt: type = OFTInteger; subtype = OFSTInt16; break;
    case TColumnType::Logical: type = OFTInteger; subtype = OFSTBoolean; break;
    case TColumnType::Float:
    case TColumnType::Decimal: type = OFTReal; break;
    case TColumnType::Date: type = OFTDate; break;
  }
  OGRFieldDefn f((ansi ? text::Utf8ToAnsi(c.name) : c.name).c_str(), type);
  f.SetSubType(subtype);
  if (c.type == TColumnType::Char || c.type == TColumnType::Decimal) f.SetWidth(c.width);
  if (c.type == TColumnType::Decimal) f.SetPrecision(c.decimals);
  if (layer.CreateField(&f) != OGRERR_NONE) throw TGisError(LastGdalError("Cannot create column " + c.name));
}

TValue ValueOfField(OGRFeature& f, int i, const TColumn& c) {
  if (!f.IsFieldSetAndNotNull(i)) return DefaultValue(c);
  switch (c.type) {
    case TColumnType::Char: return TValue::String(f.GetFieldAsString(i));
    case TColumnType::Integer:
    case TColumnType::SmallInt: return TValue::Integer(f.GetFieldAsInteger64(i));
    case TColumnType::Logical: {
      const std::string v = f.GetFieldAsString(i);
      return TValue::Logical(v == "T" || v == "t" || (!v.empty() && std::isdigit(static_cast<unsigned char>(v[0])) && std::stoi(v) != 0));
    }
    case TColumnType::Float:
    case TColumnType::Decimal: return TValue::Float(f.GetFieldAsDouble(i));
    case TColumnType::Date: {
      int y = 0, m = 0, d = 0, h = 0, mi = 0, tz = 0;
      float s = 0;
      f.GetFieldAsDateTime(i, &y, &m, &d, &h, &mi, &s, &tz);
      return TValue::Date(y * 10000 + m * 100 + d);
    }
  }
  return {};
}

void SetField(OGRFeature& f, int i, const TColumn& c, const TValue& v, bool ansi) {
  switch (c.type) {
    case TColumnType::Char: f.SetField(i, (ansi ? text::Utf8ToAnsi(v.AsString()) : v.AsString()).c_str()); break;
    case TColumnType::Integer:
    case TColumnType::SmallInt:
    case TColumnType::Logical: f.SetField(i, static_cast<GIntBig>(v.AsInteger())); break;
    case TColumnType::Float:
    case TColumnType::Decimal: f.SetField(i, v.AsFloat()); break;
    case TColumnType::Date: {
      const int64_t d = v.AsInteger();
      if (d) f.SetField(i, static_cast<int>(d / 10000), static_cast<int>(d / 100 % 100), static_cast<int>(d % 100));
      break;
    }
  }
}

// ---- styles: MapBasic clauses <-> OGR style strings with the driver's "mapinfo-..." ids

std::string Hex(int64_t color) { return text::Format("#%s", {text::Format("%06x", {static_cast<long long>(color & 0xFFFFFF)})}); }

std::vector<long long> Numbers(const std::string& clause) {
  std::vector<long long> out;
  const size_t open = clause.find('(');
  if (open == std::string::npos) return out;
  std::string cur;
  for (size_t i = open + 1; i < clause.size(); ++i) {
    const char ch = clause[i];
    if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '-') {
      cur += ch;
    } else if (ch == '"') {
      const size_t close = clause.find('"', i + 1);
      if (close == std::string::npos) break;
      i = close;
    } else {
      if (!cur.empty()) out.push_back(std::stoll(cur));
      cur.clear();
      if (ch == ')') break;
    }
  }
  return out;
}

// A text's LABEL: its string, angle, height in map units, colour and font name.
std::string LabelStyle(const TGeoObject& o) {
  const TBounds b = o.Bounds();
  std::string escaped;
  for (char c : o.text) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
  const std::string fontName = o.font.empty() ? "Arial" : StyleAttribute(o.font, 1).AsString();
  const auto n = Numbers(o.font);
  return text::Format("LABEL(t:\"%s\",a:%g,s:%gg,c:%s,f:\"%s\")",
                      {escaped, o.angle, b.maxY - b.minY, Hex(n.size() >= 3 ? n[2] : 0), fontName});
}

// The driver parses an object's style text anew for each of its parts, the bulk of writing a
// point or a small region: a colour parameter is left out where black is the driver's default
// for it (a symbol's and a pen's colour, a brush's foreground), and `name:` is given for the
// others, with the comma that follows it.
std::string ColourParameter(const char* name, long long colour) {
  return (colour & 0xFFFFFF) == 0 ? std::string() : name + Hex(colour) + ",";
}

// A point's SYMBOL. A font symbol (one whose fourth value names its font) is written as the
// driver's font symbol with its font, so that it comes back whole; the driver's writer keeps
// neither its style bits nor its rotation. Its own id is all the driver reads: a generic one after
// it would only lengthen the text the driver parses again for every point.
std::string SymbolStyle(const std::string& symbol) {
  const auto n = Numbers(symbol);
  const TValue font = n.size() >= 3 && symbol.find('"') != std::string::npos ? StyleAttribute(symbol, 4) : TValue();
  const std::string colour = ColourParameter("c:", n[1]);
  if (font.Kind() != TValueKind::String) {
    return text::Format("SYMBOL(%ss:%dpt,id:\"mapinfo-sym-%d\")", {colour, n[2], n[0]});
  }
  return text::Format("SYMBOL(%ss:%dpt,id:\"font-sym-%d\",f:\"%s\")", {colour, n[2], n[0], font.RawString()});
}

// An object's style as the driver takes it. A pen's and a brush's own ids are all the driver reads,
// as a symbol's: no generic id follows them.
std::string OgrStyle(const TGeoObject& o) {
  if (o.type == TObjectType::Text) return LabelStyle(o);
  std::string s;
  if (auto n = Numbers(o.pen); n.size() >= 3) {
    s += text::Format("PEN(w:%s,%sid:\"mapinfo-pen-%d\")", {PenStyleWidth(n[0]), ColourParameter("c:", n[2]), n[1]});
  }
  if (auto n = Numbers(o.brush); n.size() >= 2) {
    if (!s.empty()) s += ';';
    s += "BRUSH(" + ColourParameter("fc:", n[1]);
    if (n.size() >= 3) s += "bc:" + Hex(n[2]) + ",";
    s += text::Format("id:\"mapinfo-brush-%d\")", {n[0]});
  }
  if (Numbers(o.symbol).size() >= 3) s = SymbolStyle(o.symbol);
  return s;
}

int64_t ColorValue(const char* hex) {
  if (!hex || hex[0] != '#') return 0;
  return std::strtoll(hex + 1, nullptr, 16) & 0xFFFFFF;
}

int IdNumber(const char* id, const char* prefix) {
  if (!id) return -1;
  const char* at = std::strstr(id, prefix);
  return at ? std::atoi(at + std::strlen(prefix)) : -1;
}

// Whether the pen of a style string the driver gives has its width in points ("w:2pt").
bool PenWidthInPoints(const std::string& style) {
  const size_t pen = style.find("PEN(");
  const size_t width = pen == std::string::npos ? pen : style.find("w:", pen);
  if (width == std::string::npos) return false;
  const size_t unit = style.find_first_not_of("0123456789.-", width + 2);
  return unit != std::string::npos && style.compare(unit, 2, "pt") == 0;
}

void ApplyOgrStyle(OGRFeature& f, TGeoObject& o, const TPenReading& pens) {
  const char* styleString = f.GetStyleString();
  if (!styleString) return;
  OGRStyleMgr mgr;
  mgr.InitStyleString(styleString);
  for (int i = 0; i < mgr.GetPartCount(); ++i) {
    std::unique_ptr<OGRStyleTool> tool(mgr.GetPart(i));
    if (!tool) continue;
    GBool isNull = TRUE;
    if (tool->GetType() == OGRSTCPen) {
      auto* pen = static_cast<OGRStylePen*>(tool.get());
      // Points and pixels as written, without conversion: the unit tells them apart.
      pen->SetUnit(OGRSTUPoints, 1);
      const double w = pen->Width(isNull);
      const int64_t width = isNull ? 1 : pens.MapBasicWidth(w, PenWidthInPoints(styleString));
      const int pattern = IdNumber(pen->Id(isNull), "mapinfo-pen-");
      o.pen = text::Format("Pen (%d,%d,%d)", {static_cast<long long>(width), pattern < 0 ? 2 : pattern,
                                              static_cast<long long>(ColorValue(pen->Color(isNull)))});
    } else if (tool->GetType() == OGRSTCBrush) {
      auto* brush = static_cast<OGRStyleBrush*>(tool.get());
      const int pattern = IdNumber(brush->Id(isNull), "mapinfo-brush-");
      const int64_t fore = ColorValue(brush->ForeColor(isNull));
      const char* back = brush->BackColor(isNull);
      o.brush = isNull || !back ? text::Format("Brush (%d,%d)", {pattern < 0 ? 2 : pattern, static_cast<long long>(fore)})
                                : text::Format("Brush (%d,%d,%d)", {pattern < 0 ? 2 : pattern, static_cast<long long>(fore),
                                                                    static_cast<long long>(ColorValue(back))});
    } else if (tool->GetType() == OGRSTCLabel && o.type == TObjectType::Point) {
      auto* label = static_cast<OGRStyleLabel*>(tool.get());
      label->SetUnit(OGRSTUGround);
      const char* textString = label->TextString(isNull);
      if (isNull || !textString) continue;
      const TPoint origin = o.sections[0][0];
      const double height = label->Size(isNull);
      // The file keeps no width: it is estimated from the height as an average letter.
      const double width = height * 0.6 * static_cast<double>(text::Utf8Length(textString));
      o.type = TObjectType::Text;
      o.text = textString;
      o.angle = label->Angle(isNull);
      o.sections = {{origin, {origin.x + width, origin.y + height}}};
      o.symbol.clear();
      o.font = text::Format("Font (\"%s\",0,0,%d)", {label->FontName(isNull) ? label->FontName(isNull) : "Arial",
                                                       static_cast<long long>(ColorValue(label->ForeColor(isNull)))});
    } else if (tool->GetType() == OGRSTCSymbol) {
      auto* sym = static_cast<OGRStyleSymbol*>(tool.get());
      sym->SetUnit(OGRSTUPoints);
      const char* id = sym->Id(isNull);
      const int fontCode = IdNumber(id, "font-sym-");
      const int code = fontCode >= 0 ? fontCode : IdNumber(id, "mapinfo-sym-");
      const double size = sym->Size(isNull);
      o.symbol = text::Format("Symbol (%d,%d,%d)", {code < 0 ? 35 : code, static_cast<long long>(ColorValue(sym->Color(isNull))),
                                                    static_cast<int>(std::lround(isNull ? 12 : size))});
      const char* font = sym->FontName(isNull);
      if (fontCode >= 0 && !isNull && font) {
        // A file written elsewhere may carry a font symbol's border (black or white) and rotation.
        const char* border = sym->OColor(isNull);
        const int style = isNull || !border ? 0 : ColorValue(border) == 0 ? 16 : 512;
        const double angle = sym->Angle(isNull);
        o.symbol.insert(o.symbol.size() - 1,
                        text::Format(",\"%s\",%d,%d", {font, style, static_cast<int>(std::lround(isNull ? 0 : angle))}));
      }
    }
  }
}

// ---- geometry

std::vector<TPoint> PointsOf(const OGRSimpleCurve& c, bool dropClosing) {
  std::vector<TPoint> pts;
  const int n = c.getNumPoints();
  for (int i = 0; i < n; ++i) pts.push_back({c.getX(i), c.getY(i)});
  if (dropClosing && pts.size() > 1 && pts.front().x == pts.back().x && pts.front().y == pts.back().y) pts.pop_back();
  return pts;
}

void AddPolygon(const OGRPolygon& p, TGeoObject& o) {
  if (const OGRLinearRing* r = p.getExteriorRing()) o.sections.push_back(PointsOf(*r, true));
  for (int i = 0; i < p.getNumInteriorRings(); ++i) o.sections.push_back(PointsOf(*p.getInteriorRing(i), true));
}

std::shared_ptr<TGeoObject> ObjectOfGeometry(const OGRGeometry& g) {
  switch (wkbFlatten(g.getGeometryType())) {
    case wkbPoint: {
      auto o = std::make_shared<TGeoObject>(TObjectType::Point);
      const auto& p = *g.toPoint();
      o->sections = {{{p.getX(), p.getY()}}};
      return o;
    }
    case wkbLineString: {
      const auto& l = *g.toLineString();
      auto o = std::make_shared<TGeoObject>(l.getNumPoints() == 2 ? TObjectType::Line : TObjectType::Polyline);
      o->sections.push_back(PointsOf(l, false));
      return o;
    }
    case wkbMultiLineString: {
      auto o = std::make_shared<TGeoObject>(TObjectType::Polyline);
      for (const OGRLineString* l : *g.toMultiLineString()) o->sections.push_back(PointsOf(*l, false));
      return o;
    }
    case wkbPolygon: {
      auto o = std::make_shared<TGeoObject>(TObjectType::Region);
      AddPolygon(*g.toPolygon(), *o);
      return o;
    }
    case wkbMultiPolygon: {
      auto o = std::make_shared<TGeoObject>(TObjectType::Region);
      for (const OGRPolygon* p : *g.toMultiPolygon()) AddPolygon(*p, *o);
      return o;
    }
    case wkbMultiPoint: {
      auto o = std::make_shared<TGeoObject>(TObjectType::Multipoint);
      std::vector<TPoint> pts;
      for (const OGRPoint* p : *g.toMultiPoint()) pts.push_back({p->getX(), p->getY()});
      o->sections.push_back(std::move(pts));
      return o;
    }
    case wkbGeometryCollection: {
      auto o = std::make_shared<TGeoObject>(TObjectType::Collection);
      for (const OGRGeometry* part : *g.toGeometryCollection()) {
        if (auto p = ObjectOfGeometry(*part)) o->parts.push_back(p);
      }
      return o;
    }
    default:
      return nullptr;
  }
}

OGRLineString* LineOf(const std::vector<TPoint>& pts) {
  auto* l = new OGRLineString;
  for (const TPoint& p : pts) l->addPoint(p.x, p.y);
  return l;
}

OGRLinearRing* RingOf(const std::vector<TPoint>& pts) {
  auto* r = new OGRLinearRing;
  for (const TPoint& p : pts) r->addPoint(p.x, p.y);
  r->closeRings();
  return r;
}

std::unique_ptr<OGRGeometry> GeometryOfObject(const TGeoObject& o) {
  switch (o.type) {
    case TObjectType::Point:
      return std::make_unique<OGRPoint>(o.sections[0][0].x, o.sections[0][0].y);
    case TObjectType::Line:
    case TObjectType::Arc:
    case TObjectType::Polyline: {
      if (o.sections.size() == 1) return std::unique_ptr<OGRGeometry>(LineOf(o.sections[0]));
      auto m = std::make_unique<OGRMultiLineString>();
      for (const auto& s : o.sections) m->addGeometryDirectly(LineOf(s));
      return m;
    }
    case TObjectType::Region: {
      // Each outer ring with its holes is one polygon; the driver writes them as one region.
      auto m = std::make_unique<OGRMultiPolygon>();
      for (const TPolygonRings& p : GroupRings(o.sections)) {
        auto* poly = new OGRPolygon;
        poly->addRingDirectly(RingOf(o.sections[p.outer]));
        for (size_t h : p.holes) poly->addRingDirectly(RingOf(o.sections[h]));
        m->addGeometryDirectly(poly);
      }
      if (m->getNumGeometries() == 1) return std::unique_ptr<OGRGeometry>(m->getGeometryRef(0)->clone());
      return m;
    }
    case TObjectType::Text: {
      // The driver keeps a text as its lower-left point with a LABEL style (see OgrStyle).
      const TBounds b = o.Bounds();
      return std::make_unique<OGRPoint>(b.minX, b.minY);
    }
    case TObjectType::Rect:
    case TObjectType::RoundRect:
    case TObjectType::Ellipse:
    case TObjectType::Frame: {
      const TBounds b = o.Bounds();
      auto poly = std::make_unique<OGRPolygon>();
      poly->addRingDirectly(RingOf({{b.minX, b.minY}, {b.maxX, b.minY}, {b.maxX, b.maxY}, {b.minX, b.maxY}}));
      return poly;
    }
    case TObjectType::Multipoint: {
      auto m = std::make_unique<OGRMultiPoint>();
      for (const auto& s : o.sections)
        for (const TPoint& p : s) m->addGeometryDirectly(new OGRPoint(p.x, p.y));
      return m;
    }
    case TObjectType::Collection: {
      auto c = std::make_unique<OGRGeometryCollection>();
      for (const auto& part : o.parts) c->addGeometryDirectly(GeometryOfObject(*part).release());
      return c;
    }
  }
  return nullptr;
}

// ---- coordinate systems

std::string CoordSysOfLayer(OGRLayer& layer) {
  const OGRSpatialReference* srs = layer.GetSpatialRef();
  if (!srs) return "";
  char* mi = nullptr;
  if (srs->exportToMICoordSys(&mi) != OGRERR_NONE || !mi) {
    CPLFree(mi);
    return "";
  }
  std::string clause = mi;
  CPLFree(mi);
  return NormalizeCoordSys(clause);
}

bool HasBounds(const std::string& clause) { return text::UpperCase(clause).find("BOUNDS") != std::string::npos; }

// The driver's BOUNDS option; empty bounds leave the driver its own.
std::string BoundsOption(const TBounds& b) {
  if (b.empty) return "";
  return text::Format("%.6f,%.6f,%.6f,%.6f", {b.minX, b.minY, b.maxX, b.maxY});
}

// The conversion of coordinates from the table's system into the one it is saved in; null when
// the numbers stay as they are (the same system, no system, or a NonEarth one on either side,
// which the GIS cannot relate to the Earth).
std::unique_ptr<OGRCoordinateTransformation> Transformation(const std::string& from, const std::string& to) {
  if (from.empty() || to.empty() || text::SameText(from, to)) return nullptr;
  OGRSpatialReference a, b;
  if (a.importFromMICoordSys(from.c_str()) != OGRERR_NONE || b.importFromMICoordSys(to.c_str()) != OGRERR_NONE) {
    throw TGisError("Invalid coordinate system: " + (a.IsEmpty() ? from : to));
  }
  if (a.IsLocal() || b.IsLocal() || a.IsSame(&b)) return nullptr;
  a.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  b.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  std::unique_ptr<OGRCoordinateTransformation> ct(OGRCreateCoordinateTransformation(&a, &b));
  if (!ct) throw TGisError(LastGdalError("Cannot convert coordinates into " + to));
  return ct;
}

// A bound as a clause writes it: whole units where the bound is whole.
std::string BoundText(double value) {
  return text::FloatToGeneral(std::round(value * 1e6) / 1e6);
}

// The clause of a native table read from its file: a NonEarth system, which the driver reports
// without bounds, gets those its map file keeps.
std::string WithFileBounds(const std::string& clause, const std::string& path) {
  if (HasBounds(clause) || text::UpperCase(clause).find("NONEARTH") == std::string::npos) return clause;
  const TBounds b = ReadMapFileBounds(path);
  if (b.empty) return clause;
  return text::Format("%s Bounds (%s, %s) (%s, %s)",
                      {clause, BoundText(b.minX), BoundText(b.minY), BoundText(b.maxX), BoundText(b.maxY)});
}

}  // namespace

std::string TablePath(const std::string& path) {
  // A table named without extension is the GIS's own ".TAB" file.
  const std::string native = zemdesk::fs::NativePath(path);
  if (std::filesystem::path(native).has_extension()) return native;
  return zemdesk::fs::NativePath(path + ".TAB");
}

std::string TableNameOfPath(const std::string& path) {
  std::string p = path;
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  return std::filesystem::path(p).stem().string();
}

namespace {

// The rows of the table whose files are at `path`.
std::unique_ptr<TBaseTable> ReadFileRows(const std::string& path, const std::string& name) {
  // A pipe under a table's name would keep the open waiting for a writer for ever.
  RefuseToRead(path);
  if (!std::filesystem::exists(path)) throw TGisError("File " + path + " not found.");
  const char* drivers[] = {"MapInfo File", nullptr};
  const TPenReading pens(path);
  GDALDatasetUniquePtr ds(GDALDataset::Open(pens.Path().c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr));
  if (!ds || ds->GetLayerCount() < 1) throw TGisError(LastGdalError("Cannot open table " + path));
  OGRLayer& layer = *ds->GetLayer(0);
  OGRFeatureDefn& defn = *layer.GetLayerDefn();
  const TDeclaredHeader declared = ReadDeclaredHeader(path);
  std::vector<TColumn> columns;
  for (int i = 0; i < defn.GetFieldCount(); ++i) columns.push_back(ColumnOfField(*defn.GetFieldDefn(i)));
  if (declared.columns.size() == columns.size()) {
    for (size_t i = 0; i < columns.size(); ++i) {
      const TColumnType t = declared.columns[i].type;
      if (t == TColumnType::SmallInt || t == TColumnType::Logical) columns[i].type = t;
    }
  }
  const std::string coordSys = declared.coordSys.empty() ? WithFileBounds(CoordSysOfLayer(layer), path) : declared.coordSys;
  auto table = std::make_unique<TBaseTable>(name, columns, coordSys);
  table->file.path = path;
  for (const auto& [key, value] : declared.metadata) table->metadata[text::UpperCase(key)] = {key, value};
  const GIntBig count = layer.GetFeatureCount();
  if (count > 0) table->Reserve(static_cast<size_t>(count));
  layer.ResetReading();
  for (auto& feature : layer) {
    const size_t row = table->AppendRow();
    for (int i = 0; i < defn.GetFieldCount(); ++i) table->Set(row, static_cast<size_t>(i), ValueOfField(*feature, i, columns[static_cast<size_t>(i)]));
    if (const OGRGeometry* g = feature->GetGeometryRef()) {
      if (auto o = ObjectOfGeometry(*g)) {
        ApplyOgrStyle(*feature, *o, pens);
        if (!table->Mappable()) table->SetCoordSys("CoordSys NonEarth Units \"m\"");
        table->SetObject(row, o);
      }
    }
  }
  table->MarkSaved();
  return table;
}

}  // namespace

std::unique_ptr<TBaseTable> ReadTableFile(const std::string& path, const std::string& name, std::vector<std::string>& strays) {
  RegisterDrivers();
  TRecovery recovery = RecoverTableSaves(path);
  strays = std::move(recovery.strays);
  if (recovery.unplaced.empty()) {
    const TTableFolderLock lock(path, false);
    // A header the recovery has just put in place is found under any letter case, as one that
    // was in place before.
    return ReadFileRows(zemdesk::fs::NativePath(path), name);
  }
  // A whole new set that waits in a folder that may not be changed (a copy on read-only media) is
  // read from a copy of its files, and the table opens read-only.
  const zemdesk::fs::TPrivateFolder copy("gis_table_");
  try {
    for (const TPlacement& p : recovery.unplaced) std::filesystem::copy_file(p.fresh, copy.Path() + p.target);
  } catch (const std::filesystem::filesystem_error& e) {
    throw TGisError("Cannot open table " + path + ": " + e.code().message());
  }
  auto table = ReadFileRows(copy.Path() + recovery.unplaced.back().target, name);
  table->file.path = path;
  table->file.readOnly = true;
  return table;
}

std::vector<std::string> DeleteTableFiles(const std::string& path) {
  std::vector<std::string> strays = RecoverTableSaves(path).strays;
  const std::filesystem::path p(path);
  const std::filesystem::path folder = p.has_parent_path() ? p.parent_path() : ".";
  const TTableFolderLock lock(path, true);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    // A folder under the table's name is someone else's; a link goes, never what it leads to.
    const bool folderEntry = entry.symlink_status(ec).type() == std::filesystem::file_type::directory;
    if (IsOwnFile(path, entry.path()) && !folderEntry) std::filesystem::remove(entry.path(), ec);
  }
  return strays;
}

namespace {

// The live rows of `table` in order with their row numbers, from memory or, for rows a server
// link left with the server, straight from the server (numbered as they come).
void WalkRows(const TTable& table, const std::function<void(size_t row, const std::vector<TValue>&, const TObjectPtr&)>& sink) {
  const auto* base = dynamic_cast<const TBaseTable*>(&table);
  if (base && base->DeferredRows()) {
    size_t row = 0;
    return base->DeferredRows()([&](const std::vector<TValue>& values, const TObjectPtr& o) { sink(++row, values, o); });
  }
  std::vector<TValue> values(table.Columns().size());
  for (size_t r = 0; r < table.RowCount(); ++r) {
    if (table.IsDeleted(r)) continue;
    for (size_t i = 0; i < values.size(); ++i) values[i] = table.Get(r, i);
    sink(r + 1, values, table.GetObject(r));
  }
}

// An object in the system of the file.
std::unique_ptr<OGRGeometry> FileGeometry(const TGeoObject& o, OGRCoordinateTransformation* ct, const std::string& clause) {
  std::unique_ptr<OGRGeometry> g = GeometryOfObject(o);
  if (ct && g->transform(ct) != OGRERR_NONE) throw TGisError(LastGdalError("Cannot convert an object into " + clause));
  return g;
}

// A row as the file gets it: its row number as the table has it, its object (null for none) with
// the geometry in the system of the file.
using TFileRowSink = std::function<void(size_t row, const std::vector<TValue>& values, const TGeoObject* object,
                                        std::unique_ptr<OGRGeometry> geometry)>;

// The driver writes each point of a multipoint and each part of a collection as an object of its
// own row: the table would come back with more rows than it has. A MIF gets its multipoints
// written whole after the driver (WriteMifMultipoints); a TAB's map file has no such way.
void CheckKeptWhole(const TGeoObject& o, const std::string& table, size_t row, bool mif) {
  if (o.type != TObjectType::Multipoint && o.type != TObjectType::Collection) return;
  if (o.type == TObjectType::Multipoint && mif && o.NodeCount() > 0) return;
  throw TGisError(text::Format("Cannot save table %s: the object in row %d is a %s, which the file would split into several rows.",
                               {table, row, o.TypeName()}));
}

// A file's Integer column holds 32 bits, and the driver writes a value beyond them as the nearer
// end of that range: such a value refuses the save rather than change on the way.
void CheckIntegersFit(const TTable& table, size_t row, const std::vector<TValue>& values) {
  const std::vector<TColumn>& columns = table.Columns();
  for (size_t i = 0; i < columns.size() && i < values.size(); ++i) {
    if (columns[i].type != TColumnType::Integer) continue;
    const int64_t v = values[i].AsInteger();
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) continue;
    throw TGisError(text::Format("Cannot save table %s: the value %d of column %s in row %d lies beyond an Integer column's range.",
                                 {table.Name(), v, columns[i].name, row}));
  }
}

// Every live row of `table` for the file (a MIF when `mif`); a collection, a TAB's multipoint, an
// object with a node that is not a finite number or an integer beyond its column refuses the save.
void WalkFileRows(const TTable& table, OGRCoordinateTransformation* ct, const std::string& clause, bool mif,
                  const TFileRowSink& sink) {
  WalkRows(table, [&](size_t row, const std::vector<TValue>& values, const TObjectPtr& o) {
    CheckIntegersFit(table, row, values);
    std::unique_ptr<OGRGeometry> g;
    if (o) {
      CheckKeptWhole(*o, table.Name(), row, mif);
      g = FileGeometry(*o, ct, clause);
      CheckFiniteNodes(*g, table.Name(), row);
    }
    sink(row, values, o.get(), std::move(g));
  });
}

void AddEnvelope(const OGRGeometry& g, TBounds& extent) {
  OGREnvelope e;
  g.getEnvelope(&e);
  extent.Add(TPoint{e.MinX, e.MinY});
  extent.Add(TPoint{e.MaxX, e.MaxY});
}

// The extent of the table's objects in the system of the file.
TBounds FileExtent(const TTable& table, OGRCoordinateTransformation* ct, const std::string& clause, bool mif) {
  TBounds extent;
  WalkFileRows(table, ct, clause, mif, [&](size_t, const std::vector<TValue>&, const TGeoObject*, std::unique_ptr<OGRGeometry> g) {
    if (g) AddEnvelope(*g, extent);
  });
  return extent;
}

// The MIF file the driver has written for `path`: it names its files in lower case.
std::string WrittenMifPath(const std::string& path) {
  if (std::filesystem::exists(path)) return path;
  return std::filesystem::path(path).replace_extension(".mif").string();
}

// Throws when a write of the table's files through the buffer failed since there were
// `failedBefore`, with the system's reason: the driver's own failure that follows it (a feature
// it could not write, a probe it could not take back) would not say why.
void ThrowIfWritesFailed(const std::string& path, int failedBefore) {
  if (BufferedWriteFailures() == failedBefore) return;
  throw TGisError("Cannot write to table " + path + ": " + std::strerror(LastBufferedWriteError()) + ".");
}

// Features handed to the driver at once, and batches made ahead of it.
constexpr size_t kFeaturesAtOnce = 256;
constexpr size_t kFeatureBatchesAhead = 4;

// Writes the table's rows into a new table at `path` whose map file spans `bounds` (empty: the
// driver's own); each node goes through `grid` on the way when one is given. Returns the extent
// of the objects as written.
TBounds WriteLayer(const TTable& table, const std::string& path, const std::string& clause,
                   OGRCoordinateTransformation* ct, const TBounds& fileBounds, TMapGrid* grid) {
  RegisterDrivers();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("MapInfo File");
  if (!driver) throw TGisError("The MapInfo File driver of GDAL is missing.");
  const std::string bounds = BoundsOption(fileBounds);
  TCslList dsOptions;
  dsOptions.Set("FORMAT", IsMifPath(path) ? "MIF" : "TAB");
  const int failedBefore = BufferedWriteFailures();
  GDALDatasetUniquePtr ds(driver->Create(BufferedWritePath(path).c_str(), 0, 0, 0, GDT_Unknown, dsOptions.list));
  if (!ds) throw TGisError(LastGdalError("Cannot create table " + path));
  OGRSpatialReference srs;
  const bool hasSrs = !clause.empty() && srs.importFromMICoordSys(clause.c_str()) == OGRERR_NONE;
  TCslList layerOptions;
  // The driver would recode each text through a converter it opens anew for the text, the bulk of
  // a large table's save: a TAB table's texts and names go to it in Windows-1251 already, and its
  // header is made to say so once the driver is done (DeclareWindowsCyrillic).
  const bool ansi = !IsMifPath(path);
  if (!ansi) layerOptions.Set("ENCODING", "CP1251");
  if (!bounds.empty()) layerOptions.Set("BOUNDS", bounds);
  OGRLayer* layer = ds->CreateLayer(TableNameOfPath(path).c_str(), hasSrs ? &srs : nullptr, wkbUnknown, layerOptions.list);
  if (!layer) throw TGisError(LastGdalError("Cannot create table " + path));
  const auto& columns = table.Columns();
  for (const TColumn& c : columns) AddField(*layer, c, ansi);
  // A table has few distinct styles: each is turned into the driver's string once.
  std::unordered_map<std::string, std::string> styles;
  std::string key, textStyle;
  const auto styleOf = [&styles, &key, &textStyle, ansi](const TGeoObject& o) -> const std::string& {
    // A text's string is in its style.
    if (o.type == TObjectType::Text) return textStyle = ansi ? text::Utf8ToAnsi(OgrStyle(o)) : OgrStyle(o);
    key.assign(o.pen).append(1, '\x1f').append(o.brush).append(1, '\x1f').append(o.symbol);
    auto known = styles.find(key);
    if (known == styles.end()) known = styles.emplace(key, OgrStyle(o)).first;
    return known->second;
  };
  TBounds extent;
  std::vector<TMifMultipoint> multipoints;
  size_t objects = 0;
  // The features are made on a thread of their own while the driver writes the ones before: the
  // driver's writing is most of a large table's save.
  OGRFeatureDefn* defn = layer->GetLayerDefn();
  zemdesk::ProduceOnThread<OGRFeatureUniquePtr>(
      [&](const std::function<void(OGRFeatureUniquePtr)>& hand) {
        WalkFileRows(table, ct, clause, IsMifPath(path), [&](size_t, const std::vector<TValue>& values, const TGeoObject* o, std::unique_ptr<OGRGeometry> g) {
          OGRFeatureUniquePtr feature(OGRFeature::CreateFeature(defn));
          for (size_t i = 0; i < columns.size(); ++i) SetField(*feature, static_cast<int>(i), columns[i], values[i], ansi);
          if (o) {
            AddEnvelope(*g, extent);
            if (grid) ForEachNode(*g, [grid](double x, double y) { grid->Pass(x, y); });
            // A MIF's multipoint goes to the driver as its first point and is written whole after it.
            if (o->type == TObjectType::Multipoint) {
              multipoints.push_back({objects, {}});
              ForEachNode(*g, [&multipoints](double x, double y) { multipoints.back().nodes.push_back({x, y}); });
              g = std::make_unique<OGRPoint>(multipoints.back().nodes[0].x, multipoints.back().nodes[0].y);
            }
            feature->SetGeometryDirectly(g.release());
            const std::string& style = styleOf(*o);
            if (!style.empty()) feature->SetStyleString(style.c_str());
          }
          ++objects;
          hand(std::move(feature));
        });
      },
      [&](OGRFeatureUniquePtr& feature) {
        if (layer->CreateFeature(feature.get()) == OGRERR_NONE) return;
        ThrowIfWritesFailed(path, failedBefore);
        throw TGisError(LastGdalError("Cannot write to table " + path));
      },
      kFeaturesAtOnce, kFeatureBatchesAhead);
  // The driver gives a table its map file with the first object only: an empty mappable table
  // gets one object at once taken back, so that it opens mappable again.
  if (hasSrs && extent.empty) {
    OGRFeatureUniquePtr probe(OGRFeature::CreateFeature(layer->GetLayerDefn()));
    probe->SetGeometryDirectly(new OGRPoint(0, 0));
    if (layer->CreateFeature(probe.get()) == OGRERR_NONE) {
      // A probe that cannot be taken back leaves one point at (0, 0) in an empty table: say so.
      if (layer->DeleteFeature(probe->GetFID()) != OGRERR_NONE) {
        ThrowIfWritesFailed(path, failedBefore);
        throw std::runtime_error("cannot save an empty map table");
      }
    }
  }
  ds.reset();
  ThrowIfWritesFailed(path, failedBefore);
  if (!multipoints.empty()) WriteMifMultipoints(WrittenMifPath(path), multipoints);
  return extent;
}

// A node may move this much through the grid of a table's declared bounds (a micrometre of a
// metric system) before bounds of its own are drawn around the objects.
constexpr double kNegligibleShift = 1e-6;

// Writes a TAB table over bounds drawn around its objects (`extent`), or refuses it when their
// grid would move a node by more than `tolerance`.
void WriteOverOwnBounds(const TTable& table, const std::string& path, const std::string& clause,
                        OGRCoordinateTransformation* ct, const TBounds& extent, double tolerance) {
  const TBounds own = GridBoundsAround(extent);
  TMapGrid grid(own);
  if (grid.HalfStep() <= tolerance) {
    WriteLayer(table, path, clause, ct, own, &grid);
    if (grid.Shift() <= tolerance) return;
  }
  std::vector<TObjectExtent> objects;
  WalkFileRows(table, ct, clause, false, [&](size_t row, const std::vector<TValue>&, const TGeoObject*, std::unique_ptr<OGRGeometry> g) {
    if (!g) return;
    objects.push_back({row, {}});
    AddEnvelope(*g, objects.back().bounds);
  });
  RefuseFarObject(table.Name(), objects);
}

void WriteWithDriver(const TTable& table, const std::string& path, const std::string& coordSys) {
  const std::string clause = coordSys.empty() ? table.CoordSys() : coordSys;
  const auto ct = Transformation(table.CoordSys(), clause);
  const bool tab = !IsMifPath(path);
  // A MIF keeps its coordinates as text: only a TAB table's map file has a grid to fit.
  if (!HasBounds(clause)) {
    // A system without bounds gets them drawn around the objects: they are all looked at first.
    const TBounds extent = FileExtent(table, ct.get(), clause, !tab);
    if (tab && !extent.empty) return WriteOverOwnBounds(table, path, clause, ct.get(), extent, HalfCentimetreIn(clause));
    WriteLayer(table, path, clause, ct.get(), extent.empty ? extent : GridBoundsAround(extent), nullptr);
    return;
  }
  // The declared bounds serve unless the grid over them pins an object outside them to their
  // edge, moves a node by more than half a centimetre, or rounds its nodes more than bounds drawn
  // around the objects would: such a table is written again over bounds of its own.
  const TBounds declared = CoordSysBounds(clause);
  TMapGrid grid(declared);
  // The driver's warning of objects outside the bounds is the grid's to act on.
  CPLPushErrorHandler(CPLQuietErrorHandler);
  TBounds extent;
  try {
    extent = WriteLayer(table, path, clause, ct.get(), declared, tab ? &grid : nullptr);
  } catch (...) {
    CPLPopErrorHandler();
    throw;
  }
  CPLPopErrorHandler();
  if (!tab || extent.empty) return;
  const double tolerance = HalfCentimetreIn(clause);
  if (grid.Shift() <= std::min(tolerance, std::max(kNegligibleShift, TMapGrid(GridBoundsAround(extent)).HalfStep()))) return;
  // The save's own new set at its own name: nothing beside it is anyone else's to tell of.
  (void)DeleteTableFiles(path);
  WriteOverOwnBounds(table, path, clause, ct.get(), extent, tolerance);
}

// The header of a TAB table whose texts and column names went to the driver in Windows-1251: told
// no character set, the driver wrote them as they came and declared the table "Neutral".
void DeclareWindowsCyrillic(std::string& header) {
  for (const auto& [neutral, cyrillic] : {std::pair<std::string, std::string>{"!charset Neutral", "!charset WindowsCyrillic"},
                                          {"Charset \"Neutral\"", "Charset \"WindowsCyrillic\""}}) {
    const size_t at = header.find(neutral);
    if (at != std::string::npos) header.replace(at, neutral.size(), cyrillic);
  }
}

std::vector<std::pair<std::string, std::string>> MetadataEntries(const TBaseTable& table) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& [upper, entry] : table.metadata) entries.push_back(entry);
  return entries;
}

// The header of a new TAB set, which the driver has written, made the table's own in one write:
// its character set and the table's metadata. The set is not in place yet, so the header is
// written over where it is; a save cut short leaves a set that is never put in place.
void CompleteNewHeader(const TTable& table, const std::string& tabPath) {
  std::string header = zemdesk::fs::ReadFileBytes(tabPath);
  DeclareWindowsCyrillic(header);
  if (const auto* base = dynamic_cast<const TBaseTable*>(&table)) header = WithMetadataSection(header, MetadataEntries(*base));
  zemdesk::fs::OverwriteFileBytes(tabPath, header);
}

// The driver names the files it writes in lower case; a table saved as "X.TAB" keeps the case
// it was given, as scripts and the Windows file system expect. A rename that fails fails the save:
// the set would otherwise replace the old one under other names, and the save report success.
void MatchExtensionCase(const std::string& path) {
  const std::filesystem::path wanted(path);
  const std::string ext = wanted.extension().string();
  if (ext.empty() || ext == text::LowerCase(ext)) return;
  const std::filesystem::path folder = wanted.has_parent_path() ? wanted.parent_path() : ".";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::filesystem::path p = entry.path();
    const std::string e = p.extension().string();
    if (p.stem() != wanted.stem() || e != text::LowerCase(e) || !IsOwnFile(path, p)) continue;
    std::filesystem::rename(p, folder / (p.stem().string() + text::UpperCase(e)));
  }
}

}  // namespace

std::vector<std::string> WriteTableFile(const TTable& table, const std::string& path, const std::string& coordSys) {
  TNewTableSet set(path);
  const std::string& written = set.Path();
  try {
    WriteWithDriver(table, written, coordSys);
    MatchExtensionCase(written);
    if (!IsMifPath(path)) CompleteNewHeader(table, TablePath(written));
    StorePenWidths(written);
    set.Place();
  } catch (const std::filesystem::filesystem_error& e) {
    throw TGisError("Cannot write to table " + path + ": " + e.code().message());
  }
  return set.Strays();
}

std::vector<std::string> WritePendingFile(TBaseTable& table) {
  if (!table.file.pending) return {};
  std::vector<std::string> strays = WriteTableFile(table, table.file.path);
  table.file.pending = false;
  return strays;
}

void SaveMetadata(const TBaseTable& table, const std::string& path) {
  if (IsMifPath(path)) return;
  WriteMetadataSection(TablePath(path), MetadataEntries(table));
}

}  // namespace gis
