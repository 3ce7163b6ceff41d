#include "loader/vertex_set.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <set>
#include <utility>

namespace regfeed {
namespace {

// The set agrees with a plain ordered set over a long run of inserts and look-ups: keys packed into
// one slot and keys too wide for it, crowded enough that runs of the open table wrap around, and
// growth in the middle of it all.
TEST(VertexSet, AgreesWithAPlainSetThroughInsertsLookUpsAndGrowth) {
  constexpr std::int64_t kWide = std::int64_t{1} << 40;
  const std::int64_t edges[] = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min() + 1,
                                std::numeric_limits<std::int32_t>::max(), kWide, -kWide, 0};
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::int64_t> near(-300, 300);
  std::uniform_int_distribution<int> pick(0, 99);
  TVertexSet set;
  std::set<std::pair<std::int64_t, std::int64_t>> plain;
  for (int step = 0; step < 100000; ++step) {
    std::int64_t x = near(random), y = near(random);
    if (pick(random) < 3) x = edges[static_cast<size_t>(pick(random)) % std::size(edges)];
    if (pick(random) < 3) y = edges[static_cast<size_t>(pick(random)) % std::size(edges)];
    if (pick(random) < 30) {
      ASSERT_EQ(set.Contains(x, y), plain.count({x, y}) != 0) << x << ", " << y << " at step " << step;
    } else {
      ASSERT_EQ(set.Insert(x, y), plain.insert({x, y}).second) << x << ", " << y << " at step " << step;
    }
  }
  for (const auto& [x, y] : plain) EXPECT_FALSE(set.Insert(x, y)) << x << ", " << y;
  EXPECT_EQ(set.Size(), plain.size());
  set.Clear();
  EXPECT_FALSE(set.Contains(0, 0));
  EXPECT_TRUE(set.Insert(0, 0));
  EXPECT_TRUE(set.Insert(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()));
}

}  // namespace
}  // namespace regfeed
