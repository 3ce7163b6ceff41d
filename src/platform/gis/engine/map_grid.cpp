#include "engine/map_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gis {

namespace {

constexpr double kGridRange = 2e9;  // the integers run from -1e9 to 1e9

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
  const double margin = std::max({1.0, extent.maxX - extent.minX, extent.maxY - extent.minY, magnitude / 1000});
  // Per axis the finest power of ten whose span holds the data, its margin and the centre's
  // rounding to a whole unit.
  const auto axis = [margin](double min, double max, double& from, double& to) {
    const double span = kGridRange / std::pow(10.0, std::floor(std::log10(kGridRange / (max - min + 2 * margin + 1))));
    const double centre = std::round((min + max) / 2);
    from = centre - span / 2;
    to = centre + span / 2;
  };
  TBounds b;
  b.empty = false;
  axis(extent.minX, extent.maxX, b.minX, b.maxX);
  axis(extent.minY, extent.maxY, b.minY, b.maxY);
  return b;
}

}  // namespace gis
