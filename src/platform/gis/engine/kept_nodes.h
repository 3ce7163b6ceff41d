// What a save keeps of a table's nodes: each is a finite number, and the map file's grid moves
// none by more than half a centimetre on the ground. A save that cannot keep them so is refused
// with a message that names the table and the object, never written with objects moved.
#pragma once

#include <ogr_geometry.h>

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace gis {

// Half a centimetre on the ground in the units of the system `clause` names (a metric unit; in
// degrees, half a step of a 1e-7 degree grid, 5.6 mm at the equator); metres for a clause that
// names none.
double HalfCentimetreIn(const std::string& clause);

// Calls `visit(x, y)` for every node of `g` as the driver writes it.
template <typename TVisit>
void ForEachNode(const OGRGeometry& g, TVisit&& visit) {
  const OGRwkbGeometryType type = wkbFlatten(g.getGeometryType());
  if (type == wkbPoint) {
    visit(g.toPoint()->getX(), g.toPoint()->getY());
  } else if (const auto* curve = dynamic_cast<const OGRSimpleCurve*>(&g)) {
    for (int i = 0; i < curve->getNumPoints(); ++i) visit(curve->getX(i), curve->getY(i));
  } else if (OGR_GT_IsSubClassOf(type, wkbCurvePolygon)) {
    for (const OGRCurve* ring : *g.toCurvePolygon()) ForEachNode(*ring, visit);
  } else if (OGR_GT_IsSubClassOf(type, wkbGeometryCollection)) {
    for (const OGRGeometry* part : *g.toGeometryCollection()) ForEachNode(*part, visit);
  }
}

// Refuses (TGisError) the save of `table` when a node of the object of row `row` is not a finite
// number.
void CheckFiniteNodes(const OGRGeometry& g, const std::string& table, size_t row);

// An object of a table being saved: its row and its extent in the system of the file.
struct TObjectExtent {
  size_t row = 0;
  TBounds bounds;
};

// Refuses the save of `table`, whose objects no centimetre grid holds together, naming the object
// without which the others would lie closest together (between equals, the one farther from the
// origin): the one whose ordinate is out of all proportion.
[[noreturn]] void RefuseFarObject(const std::string& table, const std::vector<TObjectExtent>& objects);

}  // namespace gis
