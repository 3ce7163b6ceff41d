// A contour's drawing judged on its nodes: each fault told as what it is, in the coordinates of a
// real quarter (seven-digit eastings), whether or not a ring repeats its first node at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/ring_shapes.h"

namespace zemdesk::reports {
namespace {

// Checks the shape judgement by running a table of small contours through JudgeContourShape and
// comparing the fault and the two ring numbers it returns. Ring turns short offsets into full
// coordinates, Closed adds the repeated first node, and kSquare is the 400 square metre boundary
// many cases build on. A new case needs only a row in the table.
constexpr double kX = 1345500;
constexpr double kY = 537700;

// A ring of nodes given from the quarter's corner (kX, kY).
TRingNodes Ring(std::initializer_list<TNode> offsets) {
  TRingNodes ring;
  // The shift matters for precision: a product of two such coordinates is about 7.2e11, where
  // neighbouring doubles lie about 0.0001 apart, while one case has an area of only 0.005.
  for (const TNode& n : offsets) ring.push_back({kX + n.x, kY + n.y});
  return ring;
}

TRingNodes Closed(TRingNodes ring) {
  // The ring must have at least one node. It was taken by value, so closing kSquare leaves the
  // shared square open for the other rows.
  ring.push_back(ring.front());
  return ring;
}

const TRingNodes kSquare = Ring({{0, 0}, {0, 20}, {20, 20}, {20, 0}});

TEST(RingShapesTest, EachDrawingIsToldByItsTrueFault) {
  const struct {
    const char* name;
    std::vector<TRingNodes> rings;
    // Handed to the judge as input, not checked as a result: the ring inside a hole gets 400 - 256
    // + 16 = 160.
    double area;
    // Order of precedence shows here: the bow-tie has area 0 yet counts as crossing itself, and
    // 0.0099 on nearly one line is OneLine, not TooSmall.
    TShapeFault fault;
    // Counted from 1 in drawing order; 0 means no ring is named.
    size_t ring, other;
  } cases[] = {
      {"a square", {kSquare}, 400, TShapeFault::None, 0, 0},
      {"a square closed on its first node", {Closed(kSquare)}, 400, TShapeFault::None, 0, 0},
      {"a square with a node repeated", {Ring({{0, 0}, {0, 20}, {0, 20}, {20, 20}, {20, 0}})}, 400,
       TShapeFault::None, 0, 0},
      {"a square with a hole", {kSquare, Ring({{5, 5}, {5, 10}, {10, 10}, {10, 5}})}, 375, TShapeFault::None, 0, 0},
      {"a hole touching the boundary at a node", {kSquare, Ring({{0, 10}, {5, 12}, {5, 8}})}, 390,
       TShapeFault::None, 0, 0},
      {"a bow-tie, its halves equal, so of no area",
       {Ring({{0, 0}, {20, 20}, {20, 0}, {0, 20}})}, 0, TShapeFault::RingCrossesItself, 1, 0},
      {"two nodes swapped", {Ring({{0, 0}, {20, 0}, {0, 20}, {20, 30}, {25, 10}})}, 250,
       TShapeFault::RingCrossesItself, 1, 0},
      {"a ring touching itself at a node", {Ring({{0, 0}, {10, 10}, {20, 0}, {20, 20}, {10, 10}, {0, 20}})}, 200,
       TShapeFault::RingCrossesItself, 1, 0},
      {"a spike running back along its side", {Ring({{0, 0}, {0, 20}, {20, 20}, {30, 20}, {25, 20}, {20, 0}})}, 400,
       TShapeFault::RingCrossesItself, 1, 0},
      {"the second ring crossing itself", {kSquare, Ring({{5, 5}, {10, 10}, {10, 5}, {5, 10}})}, 400,
       TShapeFault::RingCrossesItself, 2, 0},
      {"a hole crossing the boundary", {kSquare, Ring({{15, 5}, {15, 10}, {25, 10}, {25, 5}})}, 375,
       TShapeFault::RingsCross, 1, 2},
      {"a second ring far outside", {kSquare, Ring({{500, 500}, {500, 510}, {510, 510}, {510, 500}})}, 500,
       TShapeFault::RingOutside, 2, 1},
      {"the larger ring drawn second", {Ring({{500, 500}, {500, 510}, {510, 510}, {510, 500}}), kSquare}, 500,
       TShapeFault::RingOutside, 1, 2},
      {"a ring inside a hole",
       {kSquare, Ring({{2, 2}, {2, 18}, {18, 18}, {18, 2}}), Ring({{8, 8}, {8, 12}, {12, 12}, {12, 8}})}, 160,
       TShapeFault::RingOutside, 3, 1},
      {"a triangle of half a hundredth of a square metre", {Ring({{0, 0}, {0.1, 0}, {0, 0.1}})}, 0.005,
       TShapeFault::TooSmall, 0, 0},
      {"points on one line", {Ring({{0, 0}, {10, 0}, {20, 0}})}, 0, TShapeFault::OneLine, 0, 0},
      {"points a millimetre off one line", {Ring({{0, 0}, {10, 0.001}, {20, 0}})}, 0.01 - 0.0001,
       TShapeFault::OneLine, 0, 0},
      {"every point on one", {Ring({{0, 0}, {0, 0.001}, {0.001, 0}})}, 0, TShapeFault::OnePoint, 0, 0},
      {"no node at all", {}, 0, TShapeFault::OnePoint, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TShapeFinding found = JudgeContourShape(c.rings, c.area);
    EXPECT_EQ(found.fault, c.fault);
    EXPECT_EQ(found.ring, c.ring);
    EXPECT_EQ(found.other, c.other);
  }
}

}  // namespace
}  // namespace zemdesk::reports
