// A wrapper over the recording GIS, built the way the build under test builds it, with its
// message boxes recorded. The same tests run for the library's and for regfeed's build.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "support/message_boxes.h"
#include "support/recording_gis.h"

namespace zdtest {

#ifdef ZEMDESK_GIS_REGFEED
#define BY_BUILD(zemdesk, regfeed) regfeed
inline std::unique_ptr<zemdesk::TMapInfo> MakeWrapper(ZdGisAutomation* gis) {
  return std::make_unique<zemdesk::TMapInfo>(gis);
}
#else
#define BY_BUILD(zemdesk, regfeed) zemdesk
inline std::unique_ptr<zemdesk::TMapInfo> MakeWrapper(ZdGisAutomation* gis) {
  return std::make_unique<zemdesk::TMapInfo>(gis, "/program/");
}
#endif

class TWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mi = MakeWrapper(gis.Object());
    gis.ClearLog();
  }

  TRecordingGis gis;
  TMessageBoxRecorder boxes;
  std::unique_ptr<zemdesk::TMapInfo> mi;
};

}  // namespace zdtest
