// A server's rows read ahead of the sink come in the source's order, whole, and a failure on
// either side reaches the caller at the row it happened. Rows the sink is done with are let go on
// the reading thread.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/read_ahead.h"

namespace {

// Rows 0..count-1, each with its number and, for an even one, a point; a failure at `failAt`.
gis::TRowSource Numbers(int count, std::atomic<int>& produced, int failAt = -1) {
  return [count, &produced, failAt](const gis::TRowSink& sink) {
    for (int i = 0; i < count; ++i) {
      if (i == failAt) throw std::runtime_error("the server went away");
      auto point = std::make_shared<gis::TGeoObject>(gis::TObjectType::Point);
      point->sections = {{{static_cast<double>(i), 0}}};
      ++produced;
      sink({gis::TValue::Integer(i)}, i % 2 == 0 ? point : nullptr);
    }
  };
}

TEST(ReadAhead, RowsComeInOrderWholeAndAgain) {
  std::atomic<int> produced = 0;
  const gis::TRowSource rows = gis::ReadAhead(Numbers(5000, produced));
  for (int reading = 0; reading < 2; ++reading) {
    std::vector<int> seen;
    rows([&](const std::vector<gis::TValue>& values, const gis::TObjectPtr& object) {
      const int i = static_cast<int>(values.at(0).AsInteger());
      EXPECT_EQ(object != nullptr, i % 2 == 0) << i;
      if (object) EXPECT_EQ(object->sections[0][0].x, i);
      seen.push_back(i);
    });
    ASSERT_EQ(seen.size(), 5000u);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(seen[i], i);
  }
}

TEST(ReadAhead, TheSourcesFailureComesAfterTheRowsBeforeIt) {
  for (const int failAt : {0, 1, 255, 256, 700}) {
    SCOPED_TRACE(failAt);
    std::atomic<int> produced = 0;
    int seen = 0;
    try {
      gis::ReadAhead(Numbers(5000, produced, failAt))([&](const std::vector<gis::TValue>&, const gis::TObjectPtr&) { ++seen; });
      ADD_FAILURE() << "the failure was lost";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "the server went away");
    }
    EXPECT_EQ(seen, failAt);
  }
}

// Letting a row's object go costs the sink's thread, the one a layer's writing waits on, nearly as
// much as the object's making: the rows of the first batch go back to the reading thread for it.
TEST(ReadAhead, RowsUsedAreLetGoOnTheReadingThread) {
  constexpr int kRows = 5000;
  constexpr int kWatched = 100;
  std::vector<std::thread::id> letGoOn(kWatched);
  const gis::TRowSource rows = gis::ReadAhead([&letGoOn](const gis::TRowSink& sink) {
    for (int i = 0; i < kRows; ++i) {
      const gis::TObjectPtr point(new gis::TGeoObject(gis::TObjectType::Point), [&letGoOn, i](gis::TGeoObject* o) {
        if (i < kWatched) letGoOn[i] = std::this_thread::get_id();
        delete o;
      });
      sink({gis::TValue::Integer(i)}, point);
    }
  });
  int seen = 0;
  rows([&seen](const std::vector<gis::TValue>&, const gis::TObjectPtr&) { ++seen; });
  ASSERT_EQ(seen, kRows);
  for (int i = 0; i < kWatched; ++i) {
    EXPECT_NE(letGoOn[i], std::thread::id()) << i;
    EXPECT_NE(letGoOn[i], std::this_thread::get_id()) << i;
  }
}

// A sink that refuses a row stops the reading: the rest of a large cursor is never fetched.
TEST(ReadAhead, TheSinksFailureStopsTheReading) {
  std::atomic<int> produced = 0;
  int seen = 0;
  EXPECT_THROW(gis::ReadAhead(Numbers(1000000, produced))([&](const std::vector<gis::TValue>&, const gis::TObjectPtr&) {
                 if (++seen == 10) throw std::invalid_argument("an object outside the map");
               }),
               std::invalid_argument);
  EXPECT_EQ(seen, 10);
  EXPECT_LT(produced.load(), 100000);
}

}  // namespace
