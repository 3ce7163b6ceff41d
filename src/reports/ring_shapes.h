// The shape of a contour as it is drawn on the map: a region of rings, one outer boundary with
// holes inside it. What keeps a region from being such a contour, found on its nodes alone, so
// that a document tells the true fault of the drawing rather than draw it as it stands.
#pragma once

#include <cstddef>
#include <vector>

namespace zemdesk::reports {

struct TNode {
  double x = 0;
  double y = 0;
};

// A ring's nodes as the GIS keeps them, the first one repeated at the end or not.
using TRingNodes = std::vector<TNode>;

// What is wrong with a contour's drawing, in the order it is looked for.
enum class TShapeFault {
  None,
  // Every node lies on one point, or all on one straight line (within what the coordinates keep).
  OnePoint,
  OneLine,
  // A ring's boundary crosses, touches or runs back over itself.
  RingCrossesItself,
  // Two rings cross or touch each other.
  RingsCross,
  // A ring lies outside the outer one, or inside a hole: a second piece of land, not a hole.
  RingOutside,
  // The nodes span an area, but less than a hundredth of a square metre, the least a document
  // prints.
  TooSmall,
};

// The fault and the rings it concerns, numbered from 1 as the GIS numbers them (0: none).
struct TShapeFinding {
  TShapeFault fault = TShapeFault::None;
  size_t ring = 0;
  size_t other = 0;
};

// The least area a contour may have, in square metres.
inline constexpr double kLeastArea = 0.01;

// Judges a region of `rings` whose area, holes taken away, is `area` square metres.
TShapeFinding JudgeContourShape(const std::vector<TRingNodes>& rings, double area);

}  // namespace zemdesk::reports
