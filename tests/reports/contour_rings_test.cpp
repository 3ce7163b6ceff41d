// The rings of a contour's points as the documents and exchange files walk them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "project_fixture.h"
#include "reports/parcel_group_queries.h"

namespace zemdesk::reports {
namespace {

class PointRingsTest : public zdtest::TProjectFixture {};

// Each ring's points in identifier order, the rings by their first points, a point of no listed
// status left out and a ring with none of them still walked; `more` is false for the last ring
// only, and the query tables are gone afterwards.
TEST_F(PointRingsTest, WalksEveryRingWithItsPointsInOrder) {
  AddContour("c1", "50:01:0101001", "7", "ЗУ", "образ", "образ", 1, 0,
             {Square("a", 0, 0, 100, 1), Square("b", 20, 20, 10, 5), Square("c", 50, 50, 10, 9)});
  Do("Update Участки_точки Set Статус_точки = \"образ\"");
  Do("Update Участки_точки Set Статус_точки = \"удал\" Where ID_точки = \"a2\"");
  Do("Update Участки_точки Set Статус_точки = \"иное\" Where ID_точки = \"b1\" or Nпол = 3");
  TMapInfo mi(&automation, program.Path() + "/");
  std::vector<std::string> walked;
  ForEachPointRing(mi, "c1", [&](bool more) {
    std::string ring;
    for (mi.Fetch("q_lnk", fdFirst); !mi.EOT("q_lnk"); mi.Fetch("q_lnk", fdNext)) {
      ring += mi.Eval("q_lnk.Номер_точки").AsString + " ";
    }
    walked.push_back(ring + (more ? "+" : "."));
  });
  EXPECT_EQ(walked, (std::vector<std::string>{"1 2 3 4 +", "5 7 8 +", "."}));
  EXPECT_EQ(engine.FindTable("q_lnk"), nullptr);
  EXPECT_EQ(engine.FindTable("q_lnk_pol"), nullptr);
}

}  // namespace
}  // namespace zemdesk::reports
