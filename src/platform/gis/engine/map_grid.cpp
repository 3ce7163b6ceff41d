#include "engine/map_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gis {

namespace {

constexpr double kGridRange = 2e9;  // the integers run from -1e9 to 1e9
// The largest coordinate times the scale that the grid is given: a double's integers are exact
// to 2^53, and the conversion's rounding stays far below a step of the grid.
constexpr double kExactProducts = 1e12;

}  // namespace

TMapGrid::TAxis::TAxis(double min, double max) {
  if (max == min) {
    min -= 1;
    max += 1;
  }
  scale = kGridRange / (max - min);
  displacement = -scale * (max + min) / 2;
  precision = std::pow(10.0, std::round(std::log10(scale)));
}

double TMapGrid::TAxis::Shift(double v) const {
  const double onGrid = v * scale + displacement;
  if (!(std::fabs(onGrid) <= kGridRange / 2)) return std::numeric_limits<double>::infinity();
  const double back = (std::round(onGrid) - displacement) / scale;
  return std::fabs(std::round(back * precision) / precision - v);
}

TMapGrid::TMapGrid(const TBounds& bounds) : x_(bounds.minX, bounds.maxX), y_(bounds.minY, bounds.maxY) {}

void TMapGrid::Pass(double x, double y) { shift_ = std::max({shift_, x_.Shift(x), y_.Shift(y)}); }

double TMapGrid::HalfStep() const { return 0.5 / std::min(x_.scale, y_.scale); }

TBounds GridBoundsAround(const TBounds& extent) {
  const double magnitude = std::max({std::fabs(extent.minX), std::fabs(extent.maxX), std::fabs(extent.minY), std::fabs(extent.maxY)});
  // A coordinate times the scale stays well within the integers a double holds exactly, and a
  // bound (the centre plus or minus 1e9 over the scale) stays a whole number.
  const double finest = std::min(1e9, std::pow(10.0, std::floor(std::log10(kExactProducts / magnitude))));
  // Per axis the finest power of ten whose grid reaches from the centre, rounded to a whole unit,
  // to the farthest coordinate; what it spans beyond the data is room for objects added later.
  const auto axis = [finest](double min, double max, double& from, double& to) {
    const double centre = std::round((min + max) / 2);
    const double reach = std::max(max - centre, centre - min);
    double scale = std::min(finest, std::pow(10.0, std::floor(std::log10(kGridRange / 2 / reach))));
    if (scale * 10 <= finest && reach * scale * 10 <= kGridRange / 2) scale *= 10;
    if (reach * scale > kGridRange / 2) scale /= 10;
    from = centre - kGridRange / 2 / scale;
    to = centre + kGridRange / 2 / scale;
  };
  TBounds b;
  b.empty = false;
  axis(extent.minX, extent.maxX, b.minX, b.maxX);
  axis(extent.minY, extent.maxY, b.minY, b.maxY);
  return b;
}

}  // namespace gis
