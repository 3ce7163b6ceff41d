// regfeed's wrapper starts its own GIS through the factory the GIS stand-in registers; a GIS it
// started itself is its own, so its tables are closed when the wrapper goes.
#include <gtest/gtest.h>

#include "_common/gis/map_info.h"
#include "support/message_boxes.h"
#include "support/recording_gis.h"

namespace {

using Texts = std::vector<std::string>;

zdtest::TRecordingGis* startedGis = nullptr;
ZdGisAutomation* StartGis() { return startedGis ? startedGis->Object() : nullptr; }

class RegfeedFactory : public ::testing::Test {
 protected:
  void SetUp() override {
    startedGis = &gis;
    zemdesk::SetAutomationFactory(&StartGis);
  }
  void TearDown() override {
    zemdesk::SetAutomationFactory(nullptr);
    startedGis = nullptr;
  }

  zdtest::TRecordingGis gis;
  zdtest::TMessageBoxRecorder boxes;
};

TEST_F(RegfeedFactory, AStartedGisHasItsTablesClosedAtTheEnd) {
  {
    zemdesk::TMapInfo mi;
    EXPECT_TRUE(mi.IsConnect);
    EXPECT_TRUE(mi.IsNewEntry);
    EXPECT_TRUE(mi.IsSuccess);
    mi.DropTable("T");
  }
  EXPECT_EQ(gis.Statements(), (Texts{"Set ProgressBars Off", "Drop Table T", "Close All"}));
}

TEST_F(RegfeedFactory, NothingIsClosedAfterAnUnclearedFailure) {
  {
    zemdesk::TMapInfo mi;
    gis.FailOn("Drop", "refused");
    mi.DropTable("T");
  }
  EXPECT_EQ(gis.Statements(), (Texts{"Set ProgressBars Off", "Drop Table T"}));
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(RegfeedFactory, AHandedGisIsLeftOpen) {
  zdtest::TRecordingGis handed;
  {
    zemdesk::TMapInfo mi(handed.Object());
    EXPECT_FALSE(mi.IsNewEntry);
  }
  EXPECT_EQ(handed.Statements(), Texts{"Set ProgressBars Off"});
  EXPECT_TRUE(gis.Log().empty());
}

TEST_F(RegfeedFactory, WithoutAGisTheWrapperStaysUnconnectedAndSilent) {
  startedGis = nullptr;
  zemdesk::TMapInfo mi;
  EXPECT_FALSE(mi.IsConnect);
  EXPECT_FALSE(mi.IsSuccess);
  EXPECT_FALSE(mi.ErrorStr.empty());
  EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
