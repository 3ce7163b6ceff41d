// A uniform grid over object bounds: which objects may touch a rectangle. Spatial subqueries
// (Within Any, Contains Any, Intersects Any) test each row against a few candidates instead of
// every object of the subquery.
#pragma once

#include <vector>

#include "engine/geometry.h"

namespace gis {

class TSpatialIndex {
 public:
  explicit TSpatialIndex(const std::vector<TBounds>& bounds);
  // Indexes of the objects whose bounds meet `b`, ascending, each once.
  void Candidates(const TBounds& b, std::vector<size_t>& out) const;

 private:
  void CellRange(const TBounds& b, long& x0, long& y0, long& x1, long& y1) const;

  TBounds all_;
  long side_ = 1;
  double cellW_ = 1, cellH_ = 1;
  std::vector<std::vector<size_t>> cells_;
  std::vector<TBounds> bounds_;
  mutable std::vector<unsigned> seen_;  // per object: the query that last listed it
  mutable unsigned query_ = 0;
};

}  // namespace gis
