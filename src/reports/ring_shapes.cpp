#include "reports/ring_shapes.h"

#include <algorithm>
#include <cmath>

namespace zemdesk::reports {

namespace {

// Half a centimetre: nodes closer than that to a point or a line lie on it, as far as the
// coordinates, kept to the centimetre, can tell.
constexpr double kNear = 0.005;

// The ring's nodes without a node repeated right after itself nor the closing one.
TRingNodes Cleaned(const TRingNodes& ring) {
  TRingNodes nodes;
  for (const TNode& node : ring) {
    if (nodes.empty() || node.x != nodes.back().x || node.y != nodes.back().y) nodes.push_back(node);
  }
  while (nodes.size() > 1 && nodes.back().x == nodes.front().x && nodes.back().y == nodes.front().y) nodes.pop_back();
  return nodes;
}

// The side of the line a-b that c is on: 1 left, -1 right, 0 on it.
int Side(const TNode& a, const TNode& b, const TNode& c) {
  const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return (cross > 0) - (cross < 0);
}

// Whether p, on the line a-b, lies between a and b, ends included.
bool Between(const TNode& a, const TNode& b, const TNode& p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// Whether the sides p1-p2 and q1-q2 cross each other or, on one line, share more than a point.
bool CrossOrOverlap(const TNode& p1, const TNode& p2, const TNode& q1, const TNode& q2) {
  const int s1 = Side(p1, p2, q1), s2 = Side(p1, p2, q2), s3 = Side(q1, q2, p1), s4 = Side(q1, q2, p2);
  if (s1 * s2 < 0 && s3 * s4 < 0) return true;
  if (s1 != 0 || s2 != 0) return false;
  // On one line: they overlap when, along it, the later start comes before the earlier end.
  const bool alongX = std::fabs(p2.x - p1.x) >= std::fabs(p2.y - p1.y);
  const auto at = [alongX](const TNode& n) { return alongX ? n.x : n.y; };
  const double start = std::max(std::min(at(p1), at(p2)), std::min(at(q1), at(q2)));
  const double end = std::min(std::max(at(p1), at(p2)), std::max(at(q1), at(q2)));
  return start < end;
}

// Whether the sides meet at all: they cross, overlap or touch.
bool Meet(const TNode& p1, const TNode& p2, const TNode& q1, const TNode& q2) {
  if (CrossOrOverlap(p1, p2, q1, q2)) return true;
  return (Side(p1, p2, q1) == 0 && Between(p1, p2, q1)) || (Side(p1, p2, q2) == 0 && Between(p1, p2, q2)) ||
         (Side(q1, q2, p1) == 0 && Between(q1, q2, p1)) || (Side(q1, q2, p2) == 0 && Between(q1, q2, p2));
}

const TNode& SideEnd(const TRingNodes& ring, size_t side) { return ring[(side + 1) % ring.size()]; }

// Whether the ring's boundary crosses, touches or runs back over itself. Neighbouring sides share
// their node: they are at fault only when the second one turns back along the first.
bool CrossesItself(const TRingNodes& ring) {
  const size_t n = ring.size();
  if (n < 3) return false;
  for (size_t i = 0; i < n; ++i) {
    const TNode& a = ring[i];
    const TNode& b = SideEnd(ring, i);
    const TNode& c = SideEnd(ring, (i + 1) % n);
    if (Side(a, b, c) == 0 && (a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y) > 0) return true;
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;
      if (Meet(a, b, ring[j], SideEnd(ring, j))) return true;
    }
  }
  return false;
}

// Whether two rings cross each other or run along each other (a hole may touch its boundary at a
// node).
bool Cross(const TRingNodes& one, const TRingNodes& two) {
  for (size_t i = 0; i < one.size(); ++i) {
    for (size_t j = 0; j < two.size(); ++j) {
      if (CrossOrOverlap(one[i], SideEnd(one, i), two[j], SideEnd(two, j))) return true;
    }
  }
  return false;
}

enum class TWhere { Inside, Outside, OnBoundary };

TWhere PointIn(const TRingNodes& ring, const TNode& p) {
  bool inside = false;
  for (size_t i = 0; i < ring.size(); ++i) {
    const TNode& a = ring[i];
    const TNode& b = SideEnd(ring, i);
    if (Side(a, b, p) == 0 && Between(a, b, p)) return TWhere::OnBoundary;
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside ? TWhere::Inside : TWhere::Outside;
}

// Whether the ring `inner` (which does not cross `outer`) lies inside `outer`: told by its first
// node off `outer`'s boundary; one lying wholly on it is taken as inside.
bool Within(const TRingNodes& inner, const TRingNodes& outer) {
  for (const TNode& node : inner) {
    const TWhere where = PointIn(outer, node);
    if (where != TWhere::OnBoundary) return where == TWhere::Inside;
  }
  return true;
}

double RingArea(const TRingNodes& ring) {
  double twice = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const TNode& b = SideEnd(ring, i);
    twice += ring[i].x * b.y - b.x * ring[i].y;
  }
  return std::fabs(twice) / 2;
}

double Distance(const TNode& a, const TNode& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// One point or one line when every node lies near it; none of the two otherwise.
TShapeFault Collapsed(const std::vector<TRingNodes>& rings) {
  std::vector<TNode> nodes;
  for (const TRingNodes& ring : rings) nodes.insert(nodes.end(), ring.begin(), ring.end());
  if (nodes.empty()) return TShapeFault::OnePoint;
  const TNode& a = nodes.front();
  const TNode& b = *std::max_element(nodes.begin(), nodes.end(), [&a](const TNode& l, const TNode& r) {
    return Distance(a, l) < Distance(a, r);
  });
  const double length = Distance(a, b);
  if (length < kNear) return TShapeFault::OnePoint;
  for (const TNode& p : nodes) {
    const double off = std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
    if (off >= kNear) return TShapeFault::None;
  }
  return TShapeFault::OneLine;
}

}  // namespace

TShapeFinding JudgeContourShape(const std::vector<TRingNodes>& drawn, double area) {
  std::vector<TRingNodes> rings;
  rings.reserve(drawn.size());
  for (const TRingNodes& ring : drawn) rings.push_back(Cleaned(ring));

  if (area < kLeastArea) {
    const TShapeFault collapsed = Collapsed(rings);
    if (collapsed != TShapeFault::None) return {collapsed};
  }
  for (size_t r = 0; r < rings.size(); ++r) {
    if (CrossesItself(rings[r])) return {TShapeFault::RingCrossesItself, r + 1};
  }
  for (size_t r = 0; r < rings.size(); ++r) {
    for (size_t s = r + 1; s < rings.size(); ++s) {
      if (Cross(rings[r], rings[s])) return {TShapeFault::RingsCross, r + 1, s + 1};
    }
  }
  // The outer ring is the largest; every other one is a hole right inside it, within no other.
  size_t outer = 0;
  for (size_t r = 1; r < rings.size(); ++r) {
    if (RingArea(rings[r]) > RingArea(rings[outer])) outer = r;
  }
  for (size_t r = 0; r < rings.size(); ++r) {
    if (r == outer) continue;
    bool inHole = false;
    for (size_t s = 0; s < rings.size() && !inHole; ++s) {
      inHole = s != outer && s != r && Within(rings[r], rings[s]);
    }
    if (inHole || !Within(rings[r], rings[outer])) return {TShapeFault::RingOutside, r + 1, outer + 1};
  }
  if (area < kLeastArea) return {TShapeFault::TooSmall};
  return {};
}

}  // namespace zemdesk::reports
