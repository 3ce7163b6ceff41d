/*
 * Turns map objects, held as lists of points in sections or as nested parts, into GEOS geometries,
 * and measures, compares and converts them. An object builds its GEOS geometry on the first Geos()
 * call and its bounds on the first Bounds() call that finds a point, then keeps both, so sections
 * and parts must be final before either is asked for. Region sections carry no mark of outer ring
 * or hole: GroupRings works that out from nesting, for both the GEOS build and the area. Simple
 * cases are answered from bounds or plain point arithmetic, the rest go to GEOS. Buffer results
 * come back as plain region sections, ready to be grouped again.
 */
#include "engine/geometry.h"

#include <geos_c.h>

#include <cmath>
#include <stdexcept>

namespace gis {
namespace {

// One GEOS context for the process: the engine runs its statements one at a time.
GEOSContextHandle_t Geos() {
  // The static is initialised once, on first use. No finish call is made, so the handle stays
  // valid for geometries that are destroyed late in the process.
  static GEOSContextHandle_t handle = [] {
    GEOSContextHandle_t h = GEOS_init_r();
    return h;
  }();
  return handle;
}

// What an object's untyped cache slot points to. A null geometry means that nothing has been built
// yet, or that the last build failed.
struct TGeosCache {
  GEOSGeometry* geometry = nullptr;
  ~TGeosCache() {
    if (geometry) GEOSGeom_destroy_r(Geos(), geometry);
  }
};

// Sole owner of a GEOS result within a scope. GEOS reports failure by returning null, which the
// constructor turns into an exception, so code after the construction can use g without a check.
struct TGeosPtr {
  GEOSGeometry* g;
  explicit TGeosPtr(GEOSGeometry* p) : g(p) {
    if (!g) throw std::runtime_error("Invalid object.");
  }
  ~TGeosPtr() {
    if (g) GEOSGeom_destroy_r(Geos(), g);
  }
  GEOSGeometry* Release() {
    GEOSGeometry* p = g;
    g = nullptr;
    return p;
  }
};

// Signed shoelace area: positive for counter-clockwise rings, negative for clockwise, so callers
// take the absolute value. The square (0,0), (2,0), (2,2), (0,2) sums to 8 and gives 4. The modulo
// joins the last node to the first; a ring that already repeats its first node gains only a zero
// term.
double RingArea(const std::vector<TPoint>& r) {
  double s = 0;
  for (size_t i = 0, n = r.size(); i < n; ++i) {
    const TPoint& a = r[i];
    const TPoint& b = r[(i + 1) % n];
    s += a.x * b.y - b.x * a.y;
  }
  return s / 2;
}

// Even-odd crossing test; a point on an edge counts as inside.
bool OnSegment(const TPoint& p, const TPoint& a, const TPoint& b) {
  // The cross product is the distance from the line times the segment length, so the limit below
  // grows with the length. That keeps the allowed distance at 1e-9 for segments longer than 1. The
  // range test afterwards rejects points on the line but beyond its ends.
  const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  if (std::fabs(cross) > 1e-9 * std::max(1.0, len)) return false;
  return p.x >= std::min(a.x, b.x) - 1e-9 && p.x <= std::max(a.x, b.x) + 1e-9 &&
         p.y >= std::min(a.y, b.y) - 1e-9 && p.y <= std::max(a.y, b.y) + 1e-9;
}

// Returns the crossing result alone and reports edge contact through onEdge. It only ever sets
// onEdge to true, so the caller must start it as false and can carry it across several rings.
bool InRing(const TPoint& p, const std::vector<TPoint>& r, bool& onEdge) {
  bool inside = false;
  // j trails i by one and starts at the last node, so the first edge tested is the closing one.
  // With no nodes the start value wraps, but the body does not run.
  for (size_t i = 0, n = r.size(), j = n - 1; i < n; j = i++) {
    const TPoint& a = r[i];
    const TPoint& b = r[j];
    if (OnSegment(p, a, b)) onEdge = true;
    // Casts a ray towards greater x. Comparing both ends with the same strict test counts a node
    // level with p once, not twice, and rules out horizontal edges, so the division is never by
    // zero. For p (1,2) in the square from (0,0) to (4,4), only the edge x = 4 is crossed, giving
    // inside.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Each ring around the point flips the answer, so a hole turns it off and an island in the hole
// turns it on again, without any grouping. Contact with any ring's edge, a hole's included, counts
// as inside.
bool InRegion(const TPoint& p, const TGeoObject& region) {
  bool inside = false, onEdge = false;
  for (const auto& ring : region.sections) {
    if (ring.size() >= 3 && InRing(p, ring, onEdge)) inside = !inside;
  }
  return inside || onEdge;
}

// With close set, the first point is appended unless the last already equals it exactly: three
// open nodes become four coordinates, as a GEOS linear ring must end where it starts. The geometry
// created from the sequence takes ownership of it.
GEOSCoordSequence* Sequence(const std::vector<TPoint>& pts, bool close) {
  const bool addClose = close && !pts.empty() && (pts.front().x != pts.back().x || pts.front().y != pts.back().y);
  const unsigned n = static_cast<unsigned>(pts.size() + (addClose ? 1 : 0));
  GEOSCoordSequence* s = GEOSCoordSeq_create_r(Geos(), n, 2);
  for (unsigned i = 0; i < pts.size(); ++i) {
    GEOSCoordSeq_setXY_r(Geos(), s, i, pts[i].x, pts[i].y);
  }
  if (addClose) GEOSCoordSeq_setXY_r(Geos(), s, n - 1, pts.front().x, pts.front().y);
  return s;
}

// A closed ring of the points; null when they make none (fewer than three distinct nodes).
GEOSGeometry* Ring(const std::vector<TPoint>& pts) {
  const bool closed = pts.size() > 1 && pts.front().x == pts.back().x && pts.front().y == pts.back().y;
  // The repeated closing node is not counted: A, B, A has three entries but only two nodes, so it
  // yields null.
  if (pts.size() - (closed ? 1 : 0) < 3) return nullptr;
  return GEOSGeom_createLinearRing_r(Geos(), Sequence(pts, true));
}

// The new collection takes ownership of the geometries in items, but not of the array itself,
// which stays with the vector.
GEOSGeometry* Collection(int type, std::vector<GEOSGeometry*>& items) {
  return GEOSGeom_createCollection_r(Geos(), type, items.data(), static_cast<unsigned>(items.size()));
}

// The first section holds two opposite corners. (0,0) and (4,3) become (0,0), (4,0), (4,3), (0,3),
// left open. Fewer than two points give an empty ring, which GroupRings then skips.
std::vector<TPoint> Corners(const TGeoObject& o) {
  if (o.sections.empty() || o.sections[0].size() < 2) return {};
  const TPoint a = o.sections[0][0], b = o.sections[0][1];
  return {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
}

GEOSGeometry* BuildGeos(const TGeoObject& o);

GEOSGeometry* BuildRegion(const std::vector<std::vector<TPoint>>& rings) {
  std::vector<GEOSGeometry*> polygons;
  for (const TPolygonRings& p : GroupRings(rings)) {
    GEOSGeometry* outer = Ring(rings[p.outer]);
    // GroupRings admits rings by entry count alone, so a ring such as A, B, A can still arrive
    // here and yield null. Its holes are dropped with it.
    if (!outer) continue;
    std::vector<GEOSGeometry*> holes;
    for (size_t h : p.holes) {
      if (GEOSGeometry* hole = Ring(rings[h])) holes.push_back(hole);
    }
    polygons.push_back(GEOSGeom_createPolygon_r(Geos(), outer, holes.data(), static_cast<unsigned>(holes.size())));
  }
  return Collection(GEOS_MULTIPOLYGON, polygons);
}

GEOSGeometry* BuildGeos(const TGeoObject& o) {
  std::vector<GEOSGeometry*> items;
  switch (o.type) {
    case TObjectType::Point:
      return GEOSGeom_createPointFromXY_r(Geos(), o.sections.at(0).at(0).x, o.sections[0][0].y);
    case TObjectType::Text:
    case TObjectType::Rect:
    case TObjectType::RoundRect:
    case TObjectType::Ellipse:
    case TObjectType::Frame:
      return BuildRegion({Corners(o)});
    case TObjectType::Region:
      return BuildRegion(o.sections);
    case TObjectType::Line:
    case TObjectType::Arc:
    case TObjectType::Polyline:
      for (const auto& s : o.sections) {
        if (s.size() >= 2) items.push_back(GEOSGeom_createLineString_r(Geos(), Sequence(s, false)));
      }
      return Collection(GEOS_MULTILINESTRING, items);
    case TObjectType::Multipoint:
      for (const auto& s : o.sections)
        for (const TPoint& p : s) items.push_back(GEOSGeom_createPointFromXY_r(Geos(), p.x, p.y));
      return Collection(GEOS_MULTIPOINT, items);
    case TObjectType::Collection:
      // The part keeps its own cached geometry, while the collection will own and destroy its
      // items, so it must be given a clone.
      for (const auto& part : o.parts) items.push_back(GEOSGeom_clone_r(Geos(), static_cast<const GEOSGeometry*>(part->Geos())));
      return Collection(GEOS_GEOMETRYCOLLECTION, items);
  }
  return nullptr;
}

TGeosCache& Cache(void*& slot) {
  if (!slot) slot = new TGeosCache;
  return *static_cast<TGeosCache*>(slot);
}

// Flattens polygons into a plain list of rings, outer ring first and then its holes. Which hole
// belongs to which polygon is not recorded; GroupRings finds it again from nesting. Parts that are
// not polygons are skipped.
std::vector<std::vector<TPoint>> RegionFromGeos(const GEOSGeometry* g) {
  std::vector<std::vector<TPoint>> rings;
  auto addRing = [&](const GEOSGeometry* ring) {
    const GEOSCoordSequence* s = GEOSGeom_getCoordSeq_r(Geos(), ring);
    unsigned n = 0;
    GEOSCoordSeq_getSize_r(Geos(), s, &n);
    std::vector<TPoint> pts;
    // Written as i + 1 < n because n is unsigned: n - 1 would wrap for an empty ring.
    for (unsigned i = 0; i + 1 < n; ++i) {  // MapBasic regions do not repeat the first node
      TPoint p;
      GEOSCoordSeq_getXY_r(Geos(), s, i, &p.x, &p.y);
      pts.push_back(p);
    }
    rings.push_back(std::move(pts));
  };
  auto addPolygon = [&](const GEOSGeometry* poly) {
    addRing(GEOSGetExteriorRing_r(Geos(), poly));
    const int holes = GEOSGetNumInteriorRings_r(Geos(), poly);
    for (int i = 0; i < holes; ++i) addRing(GEOSGetInteriorRingN_r(Geos(), poly, i));
  };
  if (GEOSGeomTypeId_r(Geos(), g) == GEOS_POLYGON) {
    addPolygon(g);
  } else {
    for (int i = 0, n = GEOSGetNumGeometries_r(Geos(), g); i < n; ++i) {
      const GEOSGeometry* part = GEOSGetGeometryN_r(Geos(), g, i);
      if (GEOSGeomTypeId_r(Geos(), part) == GEOS_POLYGON) addPolygon(part);
    }
  }
  return rings;
}

}  // namespace

void TBounds::Add(const TPoint& p) {
  if (empty) {
    minX = maxX = p.x;
    minY = maxY = p.y;
    empty = false;
    return;
  }
  minX = std::min(minX, p.x);
  maxX = std::max(maxX, p.x);
  minY = std::min(minY, p.y);
  maxY = std::max(maxY, p.y);
}

// The two extreme corners are enough to cover the whole box. An empty box must be skipped, or its
// unset corners would stretch this one.
void TBounds::Add(const TBounds& b) {
  if (b.empty) return;
  Add(TPoint{b.minX, b.minY});
  Add(TPoint{b.maxX, b.maxY});
}

// Leaves out the cached geometry and bounds. A shared geos_ pointer would be deleted by both
// objects, and a copy that is then edited must compute its own values.
TGeoObject::TGeoObject(const TGeoObject& other)
    : type(other.type), sections(other.sections), parts(other.parts), text(other.text), angle(other.angle),
      pen(other.pen), brush(other.brush), symbol(other.symbol), font(other.font) {}

// The cast matters: geos_ is untyped, and only deleting it as TGeosCache runs the destructor that
// frees the geometry.
TGeoObject::~TGeoObject() { delete static_cast<TGeosCache*>(geos_); }

const void* TGeoObject::Geos() const {
  TGeosCache& c = Cache(geos_);
  if (!c.geometry) {
    c.geometry = BuildGeos(*this);
    // After a failure the cache still holds null, so the next call tries to build again.
    if (!c.geometry) throw std::runtime_error("Invalid object.");
  }
  return c.geometry;
}

std::string TGeoObject::TypeName() const {
  switch (type) {
    case TObjectType::Arc: return "Arc";
    case TObjectType::Ellipse: return "Ellipse";
    case TObjectType::Line: return "Line";
    case TObjectType::Polyline: return "Polyline";
    case TObjectType::Point: return "Point";
    case TObjectType::Frame: return "Frame";
    case TObjectType::Region: return "Region";
    case TObjectType::Rect: return "Rectangle";
    case TObjectType::RoundRect: return "Rounded Rectangle";
    case TObjectType::Text: return "Text";
    case TObjectType::Multipoint: return "Multipoint";
    case TObjectType::Collection: return "Collection";
  }
  return "";
}

TBounds TGeoObject::Bounds() const {
  // Only a result with points is kept; an object without any is measured anew on each call.
  if (!bounds_.empty) return bounds_;
  TBounds b;
  for (const auto& s : sections)
    for (const TPoint& p : s) b.Add(p);
  for (const auto& part : parts) b.Add(part->Bounds());
  bounds_ = b;
  return b;
}

TPoint TGeoObject::Centroid() const {
  if (type == TObjectType::Point) return sections.at(0).at(0);
  if (type == TObjectType::Rect || type == TObjectType::Ellipse || type == TObjectType::Text ||
      type == TObjectType::RoundRect) {
    const TBounds b = Bounds();
    return {(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2};
  }
  const GEOSGeometry* g = static_cast<const GEOSGeometry*>(Geos());
  // Inside the class, Geos() means the member that returns the geometry, so the context function
  // needs its full name.
  TGeosPtr c(GEOSGetCentroid_r(::gis::Geos(), g));
  // A region's centroid must lie on the region (a crescent's centre of mass does not).
  if (type == TObjectType::Region && GEOSIntersects_r(::gis::Geos(), c.g, g) != 1) {
    TGeosPtr s(GEOSPointOnSurface_r(::gis::Geos(), g));
    TPoint p;
    GEOSGeomGetX_r(::gis::Geos(), s.g, &p.x);
    GEOSGeomGetY_r(::gis::Geos(), s.g, &p.y);
    return p;
  }
  TPoint p;
  // An empty geometry has an empty centroid with no coordinates to read.
  if (GEOSisEmpty_r(::gis::Geos(), c.g) == 1) return p;
  GEOSGeomGetX_r(::gis::Geos(), c.g, &p.x);
  GEOSGeomGetY_r(::gis::Geos(), c.g, &p.y);
  return p;
}

double TGeoObject::CartesianArea() const {
  switch (type) {
    case TObjectType::Region: {
      double area = 0;
      for (const TPolygonRings& p : GroupRings(sections)) {
        // Absolute values make the result independent of ring direction. A 10 by 10 ring with a 4
        // by 4 hole and a 2 by 2 island in it gives 100 - 16 + 4 = 88, the island being a polygon
        // of its own.
        area += std::fabs(RingArea(sections[p.outer]));
        for (size_t h : p.holes) area -= std::fabs(RingArea(sections[h]));
      }
      return area;
    }
    case TObjectType::Rect:
    case TObjectType::RoundRect: {
      const TBounds b = Bounds();
      return (b.maxX - b.minX) * (b.maxY - b.minY);
    }
    case TObjectType::Ellipse: {
      const TBounds b = Bounds();
      // Width and height are full axes, twice the radii, hence the division by 4.
      return M_PI * (b.maxX - b.minX) * (b.maxY - b.minY) / 4;
    }
    case TObjectType::Collection: {
      double area = 0;
      for (const auto& part : parts) area += part->CartesianArea();
      return area;
    }
    default:
      return 0;
  }
}

double TGeoObject::CartesianLength() const {
  if (type == TObjectType::Collection) {
    double len = 0;
    for (const auto& part : parts) len += part->CartesianLength();
    return len;
  }
  if (type != TObjectType::Line && type != TObjectType::Polyline) return 0;
  double len = 0;
  // Sections are measured separately, so the gap between one section's end and the next one's
  // start adds nothing.
  for (const auto& s : sections)
    for (size_t i = 1; i < s.size(); ++i) len += std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y);
  return len;
}

size_t TGeoObject::NodeCount() const {
  size_t n = 0;
  for (const auto& s : sections) n += s.size();
  for (const auto& part : parts) n += part->NodeCount();
  return n;
}

TObjectPtr MakePoint(double x, double y) {
  auto o = std::make_shared<TGeoObject>(TObjectType::Point);
  o->sections = {{{x, y}}};
  return o;
}

std::shared_ptr<TGeoObject> CloneObject(const TGeoObject& o) { return std::make_shared<TGeoObject>(o); }

std::vector<TPolygonRings> GroupRings(const std::vector<std::vector<TPoint>>& rings) {
  // depth[i]: how many other rings hold ring i; even depth starts a polygon, odd is a hole of
  // the smallest ring around it.
  const size_t n = rings.size();
  std::vector<int> depth(n, 0);
  std::vector<long> parent(n, -1);
  std::vector<double> area(n);
  for (size_t i = 0; i < n; ++i) area[i] = std::fabs(RingArea(rings[i]));
  for (size_t i = 0; i < n; ++i) {
    if (rings[i].empty()) continue;
    for (size_t j = 0; j < n; ++j) {
      // A ring can only be held by a larger one, so two identical rings never hold each other and
      // both start polygons.
      if (i == j || rings[j].size() < 3 || area[j] <= area[i]) continue;
      bool onEdge = false;
      // Only the first node of ring i is tested, which decides the matter as long as rings do not
      // cross. A first node on the edge counts as held, so a hole may touch its outer ring there.
      if (!InRing(rings[i][0], rings[j], onEdge) && !onEdge) continue;
      ++depth[i];
      // Keeps the smallest holder. For nested rings of area 100, 16 and 4 the depths are 0, 1 and
      // 2, and the result is the first ring with the second as its hole, then the third alone.
      if (parent[i] < 0 || area[j] < area[static_cast<size_t>(parent[i])]) parent[i] = static_cast<long>(j);
    }
  }
  std::vector<TPolygonRings> result;
  // Maps a ring's index to its polygon's place in result, -1 if it started none. Holes need a
  // second pass because a hole may come before its outer ring in the input.
  std::vector<long> slot(n, -1);
  for (size_t i = 0; i < n; ++i) {
    if (rings[i].size() < 3 || depth[i] % 2 != 0) continue;
    slot[i] = static_cast<long>(result.size());
    result.push_back({i, {}});
  }
  for (size_t i = 0; i < n; ++i) {
    if (rings[i].size() < 3 || depth[i] % 2 == 0 || parent[i] < 0) continue;
    const long s = slot[static_cast<size_t>(parent[i])];
    if (s >= 0) result[static_cast<size_t>(s)].holes.push_back(i);
  }
  return result;
}

bool Intersects(const TGeoObject& a, const TGeoObject& b) {
  const TBounds ba = a.Bounds(), bb = b.Bounds();
  if (ba.empty || bb.empty) return false;
  // The comparisons are strict, so boxes that merely touch go on to the exact test.
  if (ba.maxX < bb.minX || bb.maxX < ba.minX || ba.maxY < bb.minY || bb.maxY < ba.minY) return false;
  if (a.type == TObjectType::Point && b.type == TObjectType::Region) return InRegion(a.sections[0][0], b);
  if (b.type == TObjectType::Point && a.type == TObjectType::Region) return InRegion(b.sections[0][0], a);
  // The GEOS predicate returns 1 for true, 0 for false and 2 for an error, so comparing with 1
  // treats an error as no match.
  return GEOSIntersects_r(Geos(), static_cast<const GEOSGeometry*>(a.Geos()),
                          static_cast<const GEOSGeometry*>(b.Geos())) == 1;
}

bool CentroidWithin(const TGeoObject& a, const TGeoObject& b) {
  const TPoint c = a.Centroid();
  const TBounds bb = b.Bounds();
  if (bb.empty || c.x < bb.minX || c.x > bb.maxX || c.y < bb.minY || c.y > bb.maxY) return false;
  if (b.type == TObjectType::Region) return InRegion(c, b);
  TGeosPtr p(GEOSGeom_createPointFromXY_r(Geos(), c.x, c.y));
  return GEOSIntersects_r(Geos(), p.g, static_cast<const GEOSGeometry*>(b.Geos())) == 1;
}

bool EntirelyWithin(const TGeoObject& a, const TGeoObject& b) {
  // The arguments are swapped because the question put to GEOS is whether b covers a. Unlike
  // contains, covers also accepts an a that lies wholly on b's boundary.
  return GEOSCovers_r(Geos(), static_cast<const GEOSGeometry*>(b.Geos()), static_cast<const GEOSGeometry*>(a.Geos())) == 1;
}

TObjectPtr BufferObject(const TGeoObject& o, int resolution, double width) {
  // resolution counts segments for a full circle, while GEOS wants them per quarter: 24 becomes 6,
  // and anything below 4 is raised to 1.
  const int quadrantSegments = std::max(1, resolution / 4);
  TGeosPtr g(GEOSBuffer_r(Geos(), static_cast<const GEOSGeometry*>(o.Geos()), width, quadrantSegments));
  auto region = std::make_shared<TGeoObject>(TObjectType::Region);
  region->sections = RegionFromGeos(g.g);
  region->pen = o.pen;
  region->brush = o.brush;
  return region;
}

TObjectPtr ConvertToPline(const TGeoObject& o) {
  auto p = std::make_shared<TGeoObject>(TObjectType::Polyline);
  p->pen = o.pen;
  if (o.type == TObjectType::Region) {
    for (auto ring : o.sections) {
      if (!ring.empty()) ring.push_back(ring.front());  // a closed section
      p->sections.push_back(std::move(ring));
    }
    return p;
  }
  if (o.type == TObjectType::Rect || o.type == TObjectType::RoundRect || o.type == TObjectType::Ellipse) {
    auto c = Corners(o);
    c.push_back(c.front());
    p->sections.push_back(std::move(c));
    return p;
  }
  p->sections = o.sections;
  return p;
}

TObjectPtr ConvertToRegion(const TGeoObject& o) {
  auto r = std::make_shared<TGeoObject>(TObjectType::Region);
  r->pen = o.pen;
  r->brush = o.brush.empty() ? "Brush (2,16777215,16777215)" : o.brush;
  if (o.type == TObjectType::Rect || o.type == TObjectType::RoundRect || o.type == TObjectType::Ellipse) {
    r->sections.push_back(Corners(o));
    return r;
  }
  for (auto s : o.sections) {
    // Region sections are stored without the repeated first node, so a closed polyline loses its
    // last one. The size check keeps a single-node section, whose front and back are the same
    // point, from being emptied.
    if (s.size() > 1 && s.front().x == s.back().x && s.front().y == s.back().y) s.pop_back();
    r->sections.push_back(std::move(s));
  }
  return r;
}

}  // namespace gis
