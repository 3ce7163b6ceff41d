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

std::string NodeText(double x, double y) { return "(" + text::FloatToGeneral(x) + ", " + text::FloatToGeneral(y) + ")"; }

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

}  // namespace

double HalfCentimetreIn(const std::string& clause) {
  OGRSpatialReference srs;
  if (clause.empty() || srs.importFromMICoordSys(clause.c_str()) != OGRERR_NONE) return kHalfCentimetre;
  if (srs.IsGeographic()) return kHalfCentimetre / (srs.GetSemiMajor() * srs.GetAngularUnits());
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
  std::vector<double> xs, ys;
  for (const TObjectExtent& o : objects) {
    xs.push_back(o.bounds.minX / 2 + o.bounds.maxX / 2);
    ys.push_back(o.bounds.minY / 2 + o.bounds.maxY / 2);
  }
  const double middleX = xs.empty() ? 0 : Median(xs), middleY = ys.empty() ? 0 : Median(ys);
  const TObjectExtent* farthest = nullptr;
  double farthestDistance = -1;
  TPoint node;
  for (const TObjectExtent& o : objects) {
    for (const TPoint corner : {TPoint{o.bounds.minX, o.bounds.minY}, TPoint{o.bounds.maxX, o.bounds.maxY}}) {
      const double distance = std::max(std::fabs(corner.x - middleX), std::fabs(corner.y - middleY));
      if (distance > farthestDistance) {
        farthest = &o;
        farthestDistance = distance;
        node = corner;
      }
    }
  }
  if (!farthest) throw TGisError("Cannot save table " + table + ": its coordinates cannot be kept to the centimetre.");
  throw TGisError(text::Format(
      "Cannot save table %s: the object in row %d reaches %s, too far from the others for the table's coordinates to "
      "be kept to the centimetre.",
      {table, farthest->row, NodeText(node.x, node.y)}));
}

}  // namespace gis
