// CoordSys clauses as tables carry them ("CoordSys NonEarth Units \"m\" Bounds (0, 0) (1000, 1000)"
// or "CoordSys Earth Projection 8, 1001, \"m\", ..."). The engine keeps the text and reads
// from it only what it needs.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace gis {

// The Bounds (x1, y1) (x2, y2) of a clause; a wide default when it names none.
TBounds CoordSysBounds(const std::string& clause);
// The clause with the leading word "CoordSys" (as Set CoordSys and Create Map give it).
std::string NormalizeCoordSys(const std::string& clause);

}  // namespace gis
