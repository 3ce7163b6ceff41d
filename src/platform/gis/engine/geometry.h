// Graphical objects as MapBasic keeps them: a type, its node sections (polyline sections,
// region polygons and rings), parts of a collection, a text string, and the style clauses.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gis {

// Object type codes as ObjectInfo(obj, 1) gives them.
enum class TObjectType {
  Arc = 1, Ellipse = 2, Line = 3, Polyline = 4, Point = 5, Frame = 6, Region = 7, Rect = 8,
  RoundRect = 9, Text = 10, Multipoint = 11, Collection = 12
};

struct TPoint {
  double x = 0, y = 0;
};

struct TBounds {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool empty = true;
  void Add(const TPoint& p);
  void Add(const TBounds& b);
};

class TGeoObject;
using TObjectPtr = std::shared_ptr<const TGeoObject>;

class TGeoObject {
 public:
  explicit TGeoObject(TObjectType type) : type(type) {}

  TObjectType type;
  // Point: one section of one node; Line, Rect, Ellipse, Text: the two corners; Polyline:
  // its sections; Region: its polygons and rings in the order they were drawn.
  std::vector<std::vector<TPoint>> sections;
  std::vector<TObjectPtr> parts;  // a collection's region, polyline and multipoint
  std::string text;               // a text object's string
  double angle = 0;
  std::string pen, brush, symbol, font;  // clauses as written: "Pen (1,2,0)"

  // Str$(obj): "Region", "Polyline", "Point", ...
  std::string TypeName() const;
  TBounds Bounds() const;  // kept once computed
  TPoint Centroid() const;
  double CartesianArea() const;    // square metres of the plane, holes subtracted
  double CartesianLength() const;  // lines and polylines; 0 for other objects
  size_t NodeCount() const;

  // The GEOS form of the object, built once and kept (objects are immutable once shared).
  const void* Geos() const;
  ~TGeoObject();
  TGeoObject(const TGeoObject& other);
  TGeoObject& operator=(const TGeoObject&) = delete;

 private:
  mutable void* geos_ = nullptr;
  mutable TBounds bounds_;
};

TObjectPtr MakePoint(double x, double y);
std::shared_ptr<TGeoObject> CloneObject(const TGeoObject& o);

// Rings of a region grouped into polygons: for each outer ring, its holes (even-odd nesting).
struct TPolygonRings {
  size_t outer;
  std::vector<size_t> holes;
};
std::vector<TPolygonRings> GroupRings(const std::vector<std::vector<TPoint>>& rings);

// Geographic operators of Where. Within and Contains test the centroid of the contained
// object, as MapBasic defines them; the Entire forms test the whole object.
bool Intersects(const TGeoObject& a, const TGeoObject& b);
bool CentroidWithin(const TGeoObject& a, const TGeoObject& b);
bool EntirelyWithin(const TGeoObject& a, const TGeoObject& b);

// Buffer(obj, resolution, width): a region around the object; `resolution` is the number of
// segments of a full circle.
TObjectPtr BufferObject(const TGeoObject& o, int resolution, double width);
TObjectPtr ConvertToPline(const TGeoObject& o);
TObjectPtr ConvertToRegion(const TGeoObject& o);

}  // namespace gis
