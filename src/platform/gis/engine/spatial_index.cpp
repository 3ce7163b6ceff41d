/*
 * Finds the objects near a rectangle by filing every non-empty bounds under each grid cell it
 * overlaps. Candidates visits the cells under the query, tests the bounds themselves and sorts the
 * hits. It marks listed objects in state shared by all calls on one index, so calls must not
 * overlap.
 */
#include "engine/spatial_index.h"

#include <algorithm>
#include <cmath>

namespace gis {

namespace {

// Touching edges count as meeting; empty bounds meet nothing.
bool Meet(const TBounds& a, const TBounds& b) {
  return !a.empty && !b.empty && a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

}  // namespace

TSpatialIndex::TSpatialIndex(const std::vector<TBounds>& bounds) : bounds_(bounds), seen_(bounds.size(), 0) {
  for (const TBounds& b : bounds) all_.Add(b);
  // About one cell per object: 10 objects give a grid of 3 by 3.
  side_ = std::max(1L, static_cast<long>(std::sqrt(static_cast<double>(bounds.size()))));
  // The lower limit avoids division by zero when all bounds lie on one line.
  cellW_ = std::max((all_.maxX - all_.minX) / static_cast<double>(side_), 1e-9);
  cellH_ = std::max((all_.maxY - all_.minY) / static_cast<double>(side_), 1e-9);
  cells_.resize(static_cast<size_t>(side_ * side_));
  for (size_t i = 0; i < bounds.size(); ++i) {
    if (bounds[i].empty) continue;
    long x0, y0, x1, y1;
    CellRange(bounds[i], x0, y0, x1, y1);
    for (long y = y0; y <= y1; ++y)
      for (long x = x0; x <= x1; ++x) cells_[static_cast<size_t>(y * side_ + x)].push_back(i);
  }
}

void TSpatialIndex::CellRange(const TBounds& b, long& x0, long& y0, long& x1, long& y1) const {
  auto cell = [](double v, double origin, double size, long side) {
    // The far edge would fall in cell side, one past the last; clamping also pulls in queries
    // reaching beyond the grid.
    return std::clamp(static_cast<long>(std::floor((v - origin) / size)), 0L, side - 1);
  };
  x0 = cell(b.minX, all_.minX, cellW_, side_);
  x1 = cell(b.maxX, all_.minX, cellW_, side_);
  y0 = cell(b.minY, all_.minY, cellH_, side_);
  y1 = cell(b.maxY, all_.minY, cellH_, side_);
}

void TSpatialIndex::Candidates(const TBounds& b, std::vector<size_t>& out) const {
  out.clear();
  if (!Meet(b, all_)) return;
  // Starts at 1, so the zeros in seen_ mean not yet listed.
  ++query_;
  long x0, y0, x1, y1;
  CellRange(b, x0, y0, x1, y1);
  for (long y = y0; y <= y1; ++y) {
    for (long x = x0; x <= x1; ++x) {
      for (size_t i : cells_[static_cast<size_t>(y * side_ + x)]) {
        if (seen_[i] == query_ || !Meet(b, bounds_[i])) continue;
        seen_[i] = query_;
        out.push_back(i);
      }
    }
  }
  std::sort(out.begin(), out.end());
}

}  // namespace gis
