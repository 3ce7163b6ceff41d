// The rings of a contour as the documents and exchange files walk them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "project_fixture.h"
#include "reports/contour_rings.h"

namespace zemdesk::reports {
namespace {

class ContourRingsTest : public zdtest::TProjectFixture {};

// One contour of three square rings, whose links number the third ring 7 and whose points of the
// second and third rings are partly of no listed status. Each ring's walk is written as its
// number and place, its rows' point numbers (the closing row after "*") and whether another ring
// follows; the query tables are gone after every walk.
TEST_F(ContourRingsTest, EachKindOfRowsGivesItsRingsInOrderClosedWhereAsked) {
  AddContour("c1", "50:01:0101001", "7", "ЗУ", "образ", "образ", 1, 0,
             {Square("a", 0, 0, 100, 1), Square("b", 20, 20, 10, 5), Square("c", 50, 50, 10, 9)});
  Do("Update Участки_связи Set Номер_полигона = 7 Where Номер_полигона = 3");
  Do("Update Участки_точки Set Статус_точки = \"образ\"");
  Do("Update Участки_точки Set Статус_точки = \"удал\" Where ID_точки = \"a2\"");
  Do("Update Участки_точки Set Статус_точки = \"иное\" Where ID_точки = \"b1\" or Nпол = 3");
  TMapInfo mi(&automation, program.Path() + "/");

  const struct {
    TRingRows rows;
    TRingEnd end;
    std::vector<std::string> walked;
  } cases[] = {
      // The links by ring number, each ring closed on its first link.
      {TRingRows::Links, TRingEnd::Closed, {"1/1: 1 2 3 4 *1 +", "2/2: 5 6 7 8 *5 +", "7/3: 9 10 11 12 *9 ."}},
      {TRingRows::Links, TRingEnd::Open, {"1/1: 1 2 3 4 +", "2/2: 5 6 7 8 +", "7/3: 9 10 11 12 ."}},
      // The points of the four statuses by their rings' first points: a ring with none of them is
      // still walked, and there is nothing to close.
      {TRingRows::Points, TRingEnd::Closed, {"1/1: 1 2 3 4 *1 +", "2/2: 5 7 8 *5 +", "3/3: ."}},
      // Every point of the rings the links number: the links' ring 7 has none.
      {TRingRows::PointsOfLinkRings, TRingEnd::Closed, {"1/1: 1 2 3 4 *1 +", "2/2: 5 6 7 8 *5 +", "7/3: ."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.walked));
    std::vector<std::string> walked;
    ForEachRing(mi, "c1", c.rows, [&](const TRing& ring) {
      std::string text = std::to_string(ring.number) + "/" + std::to_string(ring.ordinal) + ": ";
      WalkRing(mi, "q_lnk", c.end,
               [&](bool closing) { text += (closing ? "*" : "") + mi.Eval("q_lnk.Номер_точки").AsString + " "; });
      walked.push_back(text + (ring.more ? "+" : "."));
    });
    EXPECT_EQ(walked, c.walked);
    EXPECT_EQ(engine.FindTable("q_lnk"), nullptr);
    EXPECT_EQ(engine.FindTable("q_lnk_pol"), nullptr);
  }
}

}  // namespace
}  // namespace zemdesk::reports
