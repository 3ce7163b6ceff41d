// What makes a ring of an area object of a register file no sound region: the GIS takes an open
// ring as a line and a crossing one as a region of the wrong extent, without a word.
#pragma once

#include <string>
#include <vector>

namespace zemdesk::import {

struct TRingPoint {
  double x = 0, y = 0;
  bool operator==(const TRingPoint&) const = default;
};

// The fault of one ring as its vertices stand in the file (the closing one repeated when it is
// closed): "контур не замкнут", "в контуре меньше трех точек", "контур пересекает сам себя";
// empty for a sound ring.
std::string RingFault(const std::vector<TRingPoint>& points, bool closed);

}  // namespace zemdesk::import
