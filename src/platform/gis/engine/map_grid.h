// The integer grid of a TAB table's map file. The driver stores each coordinate as an integer
// from -1e9 to 1e9 spread over the bounds the table is written with (a coordinate outside them is
// pinned to the edge), and reads it back rounded to the power of ten nearest the grid's scale.
// Bounds that are too narrow or too wide for a table's objects thus move its nodes: the grid
// tells by how much, before the file is read again.
#pragma once

#include "engine/geometry.h"

namespace gis {

class TMapGrid {
 public:
  explicit TMapGrid(const TBounds& bounds);

  // Widens the largest shift seen so far by that of (x, y) through the grid.
  void Pass(double x, double y);
  // The largest shift of a coordinate passed so far; infinite for one outside the bounds.
  double Shift() const { return shift_; }
  // Half a step of the grid: the most it can shift a coordinate inside the bounds.
  double HalfStep() const;

 private:
  struct TAxis {
    double scale = 1, displacement = 0, precision = 1;
    TAxis(double min, double max);
    double Shift(double v) const;
  };
  TAxis x_, y_;
  double shift_ = 0;
};

// Bounds around `extent` on the finest grid that holds it, whose scale is a power of ten centred
// on a whole unit: a coordinate given with as many decimals as the scale has noughts comes back
// exactly as it was written. The room it leaves for objects added later is what the scale spans
// beyond the extent: never a coarser grid for it.
TBounds GridBoundsAround(const TBounds& extent);

}  // namespace gis
