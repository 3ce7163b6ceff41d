#include "engine/kept_nodes.h"

#include <ogr_spatialref.h>

#include <algorithm>
#include <cmath>

#include "engine/errors.h"
#include "platform/text/format.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

// Half a centimetre, with a nanometre's slack for the rounding of the grid's arithmetic: a node
// given to the millimetre halfway between two centimetres comes back at either.
constexpr double kHalfCentimetre = 0.005 + 1e-9;
constexpr double kHalfDegreeStep = 0.5e-7 * (1 + 1e-9);

std::string NodeText(double x, double y) { return "(" + text::FloatToGeneral(x) + ", " + text::FloatToGeneral(y) + ")"; }

double Magnitude(const TBounds& b) { return std::max({std::fabs(b.minX), std::fabs(b.maxX), std::fabs(b.minY), std::fabs(b.maxY)}); }

// How far the extent of all objects but the one at `left` stretches.
double SpanWithout(const std::vector<TObjectExtent>& objects, size_t left) {
  TBounds rest;
  for (size_t i = 0; i < objects.size(); ++i) {
    if (i != left) rest.Add(objects[i].bounds);
  }
  return rest.empty ? 0 : std::max(rest.maxX - rest.minX, rest.maxY - rest.minY);
}

}  // namespace

double HalfCentimetreIn(const std::string& clause) {
  OGRSpatialReference srs;
  if (clause.empty() || srs.importFromMICoordSys(clause.c_str()) != OGRERR_NONE) return kHalfCentimetre;
  // A centimetre is 9e-8 of a degree at the equator: the grid of 1e-7 degree, which the map file
  // gives a table up to 100 degrees across, is taken as keeping it (5.6 mm at most).
  if (srs.IsGeographic()) return std::max(kHalfCentimetre / (srs.GetSemiMajor() * srs.GetAngularUnits()), kHalfDegreeStep);
  return kHalfCentimetre / srs.GetLinearUnits();
}

void CheckFiniteNodes(const OGRGeometry& g, const std::string& table, size_t row) {
  ForEachNode(g, [&](double x, double y) {
    if (std::isfinite(x) && std::isfinite(y)) return;
    throw TGisError(text::Format("Cannot save table %s: a node %s of the object in row %d is not a finite number.",
                                 {table, NodeText(x, y), row}));
  });
}

void RefuseFarObject(const std::string& table, const std::vector<TObjectExtent>& objects) {
  if (objects.empty()) throw TGisError("Cannot save table " + table + ": its coordinates cannot be kept to the centimetre.");
  TBounds extent;
  for (const TObjectExtent& o : objects) extent.Add(o.bounds);
  // The objects that reach an edge of the extent are those that may stretch it.
  std::vector<size_t> edges;
  for (size_t i = 0; i < objects.size(); ++i) {
    const TBounds& b = objects[i].bounds;
    if (b.minX == extent.minX || b.maxX == extent.maxX || b.minY == extent.minY || b.maxY == extent.maxY) edges.push_back(i);
  }
  size_t farthest = edges.front();
  double span = SpanWithout(objects, farthest);
  for (size_t i : edges) {
    const double without = SpanWithout(objects, i);
    if (without < span || (without == span && Magnitude(objects[i].bounds) > Magnitude(objects[farthest].bounds))) {
      farthest = i;
      span = without;
    }
  }
  const TBounds& b = objects[farthest].bounds;
  const bool high = std::max(std::fabs(b.maxX), std::fabs(b.maxY)) >= std::max(std::fabs(b.minX), std::fabs(b.minY));
  throw TGisError(text::Format(
      "Cannot save table %s: the object in row %d reaches %s, too far from the others for the table's coordinates to "
      "be kept to the centimetre.",
      {table, objects[farthest].row, high ? NodeText(b.maxX, b.maxY) : NodeText(b.minX, b.minY)}));
}

}  // namespace gis
