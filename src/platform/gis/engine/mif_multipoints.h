// Multipoints in a MIF table. The driver writes each point of a multipoint as a row of its own:
// a multipoint goes to it as its first point instead, and that object of the written file is then
// made the multipoint again, its points in their order.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace gis {

struct TMifMultipoint {
  size_t object = 0;          // its place among the objects of the file, from 0 (a row without one is "NONE")
  std::vector<TPoint> nodes;  // in the system of the file
};

// Puts `multipoints` (in the order of their places) in place of the objects at their places in the
// MIF file at `path`, which the driver has just written.
void WriteMifMultipoints(const std::string& path, const std::vector<TMifMultipoint>& multipoints);

}  // namespace gis
