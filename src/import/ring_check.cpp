#include "import/ring_check.h"

#include <algorithm>

namespace zemdesk::import {
namespace {

double Cross(const TRingPoint& o, const TRingPoint& a, const TRingPoint& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

int Side(double value) { return (value > 0) - (value < 0); }

bool Within(const TRingPoint& a, const TRingPoint& b, const TRingPoint& p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// Whether segments ab and cd meet, touching included.
bool Meet(const TRingPoint& a, const TRingPoint& b, const TRingPoint& c, const TRingPoint& d) {
  const int d1 = Side(Cross(c, d, a)), d2 = Side(Cross(c, d, b));
  const int d3 = Side(Cross(a, b, c)), d4 = Side(Cross(a, b, d));
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && Within(c, d, a)) || (d2 == 0 && Within(c, d, b)) || (d3 == 0 && Within(a, b, c)) ||
         (d4 == 0 && Within(a, b, d));
}

// Two sides that are not neighbours along the ring meet somewhere.
bool CrossesItself(const std::vector<TRingPoint>& ring) {
  const size_t sides = ring.size() - 1;
  for (size_t i = 0; i < sides; ++i) {
    for (size_t j = i + 2; j < sides; ++j) {
      if (i == 0 && j == sides - 1) continue;  // the first and the last side share the closing vertex
      if (Meet(ring[i], ring[i + 1], ring[j], ring[j + 1])) return true;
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
