// The frame figures that --stats prints and F3 shows: quantiles read from
// bucketed counts, to the bucket's precision, never below what was seen.
#include <gtest/gtest.h>

#include "platform/frame_stats.h"

namespace fr {
namespace {

TEST(FrameStats, MedianNinetyNinthAndLongestOfEachSeries) {
  FrameStats s;
  EXPECT_EQ(s.Line(), "frames 0; game work p50 0.000 p99 0.000 max 0.000 ms; whole frame p50 0.000 p99 0.000 max 0.000 ms");
  // 1,000 frames: game work 0.2 ms, one in fifty 1.5 ms, one stall of 250 ms;
  // the whole frame 3 ms more each.
  for (int i = 0; i < 1000; ++i) {
    const double game = i == 500 ? 250 : i % 50 == 0 ? 1.5 : 0.2;
    s.Add(game, game + 3);
  }
  EXPECT_EQ(s.frames(), 1000u);
  const FrameStats::Figures g = s.game(), f = s.frame();
  EXPECT_NEAR(g.p50, 0.2, 0.0015);
  EXPECT_NEAR(g.p99, 1.5, 0.0015); // 20 of 1,000 frames took 1.5 ms or more
  EXPECT_DOUBLE_EQ(g.max, 250);
  EXPECT_NEAR(f.p50, 3.2, 0.0015);
  EXPECT_NEAR(f.p99, 4.5, 0.011);  // 10 us buckets past 4 ms
  EXPECT_DOUBLE_EQ(f.max, 253);
  // A stall past every bucket still reads as itself.
  s.Add(5000, 5000);
  EXPECT_DOUBLE_EQ(s.game().max, 5000);
}

}  // namespace
}  // namespace fr
