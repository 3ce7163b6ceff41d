#include "import/ring_check.h"

namespace zemdesk::import {
namespace {

double Turn(const TRingPoint& o, const TRingPoint& a, const TRingPoint& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

int Side(double value) { return (value > 0) - (value < 0); }

// Whether segments ab and cd cross, each passing from one side of the other to its other side. A
// ring that only touches itself at a vertex is left to the GIS.
bool Cross(const TRingPoint& a, const TRingPoint& b, const TRingPoint& c, const TRingPoint& d) {
  return Side(Turn(c, d, a)) * Side(Turn(c, d, b)) < 0 && Side(Turn(a, b, c)) * Side(Turn(a, b, d)) < 0;
}

// Two sides that are not neighbours along the ring cross.
bool CrossesItself(const std::vector<TRingPoint>& ring) {
  const size_t sides = ring.size() - 1;
  for (size_t i = 0; i < sides; ++i) {
    for (size_t j = i + 2; j < sides; ++j) {
      if (i == 0 && j == sides - 1) continue;  // the first and the last side share the closing vertex
      if (Cross(ring[i], ring[i + 1], ring[j], ring[j + 1])) return true;
    }
  }
  return false;
}

}  // namespace

std::string RingFault(const std::vector<TRingPoint>& points, bool closed) {
  if (!closed) return "контур не замкнут";
  // A vertex repeated at once is one vertex.
  std::vector<TRingPoint> ring;
  for (const TRingPoint& p : points) {
    if (ring.empty() || !(ring.back() == p)) ring.push_back(p);
  }
  if (ring.size() < 4) return "в контуре меньше трех точек";
  return CrossesItself(ring) ? "контур пересекает сам себя" : std::string();
}

}  // namespace zemdesk::import
