// The share of a long load pass, which the upload without a window logs where the window shows
// its bar.
#include "loader/progress_log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using regfeed::TPassShare;
using Texts = std::vector<std::string>;

// The lines of a pass over `count` elements that reports every `step` elements, as the readers do.
Texts PassLines(TPassShare& share, std::int32_t count, std::int32_t step) {
  Texts lines;
  share.Start(count);
  for (std::int32_t position = 0; position < count; position += step) {
    if (std::string line = share.Step(position); !line.empty()) lines.push_back(line);
  }
  return lines;
}

TEST(PassShare, ALongPassIsToldAtEachTenthAndAShortOneNotAtAll) {
  TPassShare share;
  const Texts lines = PassLines(share, 1000000, 50);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines.front(), "    прочитано 10%: 100000 элементов из 1000000");
  EXPECT_EQ(lines[4], "    прочитано 50%: 500000 элементов из 1000000");
  EXPECT_EQ(lines.back(), "    прочитано 90%: 900000 элементов из 1000000");
  EXPECT_EQ(PassLines(share, TPassShare::kLongPass - 1, 1), Texts{});
  // Each pass is told from its own start.
  EXPECT_EQ(PassLines(share, TPassShare::kLongPass, 100).size(), 9u);
}

TEST(PassShare, AStepOverSeveralTenthsIsOneLineAndACountOutrunIsNone) {
  TPassShare share;
  share.Start(300000);
  EXPECT_EQ(share.Step(0), "");
  EXPECT_EQ(share.Step(100001), "    прочитано 30%: 100001 элемент из 300000");
  EXPECT_EQ(share.Step(100002), "");
  EXPECT_EQ(share.Step(120002), "    прочитано 40%: 120002 элемента из 300000");
  // The file grew since its count was taken.
  EXPECT_EQ(share.Step(300000), "");
  EXPECT_EQ(share.Step(400000), "");
}

}  // namespace
