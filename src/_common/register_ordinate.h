// The rules both loading paths (regfeed and the import window) apply to the coordinates of a
// register file before any of them becomes a vertex of a layer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zemdesk {

// No plane coordinate of a point of the Earth in metres comes near this: a zone-numbered easting
// stays below 61 000 km, and a layer's grid spread over a farther one would move every other
// vertex of it.
inline constexpr double kOrdinateLimit = 1e8;

// How far apart, in metres, two coordinates of one axis may lie in one layer. A layer keeps its
// vertices to the centimetre on a grid of 2e9 steps around their middle, which it rounds to a
// whole metre: 1e7 m to either side, less the half metre that rounding may take.
inline constexpr double kLayerReach = 2e7 - 1;

// Why the text cannot be a register coordinate (it is no number, not finite, or lies beyond
// kOrdinateLimit metres); empty when `value` holds it.
std::string OrdinateFault(std::string_view written, double& value);

// Whether an element of `nodes` nodes from (firstX, firstY) to (lastX, lastY) is a closed ring: its
// ends are one point, their coordinates equal as numbers however the file writes them
// ("+537841.74", "537841.740"), and a node stands between them. Two nodes at one point enclose
// nothing: they stay a line on both loading paths, as the GIS takes no such region.
bool RingCloses(size_t nodes, double firstX, double firstY, double lastX, double lastY);

// The coordinates of one file taken so far, per axis: the least and the greatest, each with what
// holds it (an object of the file, or a layer of the project that keeps coordinates already).
class TOrdinateReach {
 public:
  enum TAxis { aX, aY };

  // Takes a coordinate of the object `object()` names (asked only when the coordinate stretches
  // the axis or cannot stay): why the file cannot go into a layer when it lies farther than
  // kLayerReach from a coordinate taken or held before; empty when it can.
  template <typename TObject>
  std::string Take(TAxis axis, double value, const TObject& object) {
    TEnds& e = axes_[axis];
    if (!e.empty && value >= e.min && value <= e.max) return {};
    const bool low = e.empty || value < e.min;
    const double other = e.empty ? value : low ? e.max : e.min;
    if ((low ? other - value : value - other) > kLayerReach) return Fault(value, other, low ? e.maxHolder : e.minHolder);
    Stretch(e, value, low, FileObject(object()));
    return {};
  }

  // Starts the axis from the coordinates from `min` to `max` that the layer `layer` of the
  // project keeps already, and which the layer written with the file will keep beside it.
  void Hold(TAxis axis, double min, double max, const std::string& layer);

 private:
  struct TEnds {
    bool empty = true;
    double min = 0, max = 0;
    // What holds each end, as a fault names it after "from the coordinate ... of".
    std::string minHolder, maxHolder;
  };
  static std::string FileObject(const std::string& object);
  // Moves the low or the high end (both while the axis is empty) to `value`, held by `holder`.
  static void Stretch(TEnds& e, double value, bool low, const std::string& holder);
  static std::string Fault(double value, double other, const std::string& otherHolder);
  TEnds axes_[2];
};

}  // namespace zemdesk
