/*
 * Each frame adds two times, the game's work and the whole frame, to two histograms of fixed size.
 * Reading walks a histogram up from its smallest bucket until enough frames are counted, so
 * nothing is sorted. Both series share one frame count.
 */
#include "platform/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fr {

namespace {

// Microseconds to a bucket, and a bucket to the top of its span in ms.
int BucketOf(double us) {
  // Negated so that a NaN lands in bucket 0 too, with zero and negatives.
  if (!(us > 0)) return 0;
  // Three bucket widths run end to end: 5234 us falls in 4000 + 123 = 4123, whose top TopOf gives
  // as 5.24 ms.
  if (us < 4000) return int(us);
  if (us < 40000) return 4000 + int((us - 4000) / 10);
  if (us < 2000000) return 7600 + int((us - 40000) / 1000);
  return 9560;
}

double TopOf(int b) {
  if (b < 4000) return (b + 1) / 1000.0;
  if (b < 7600) return (4000 + (b - 4000 + 1) * 10) / 1000.0;
  if (b < 9560) return (40000 + (b - 7600 + 1) * 1000) / 1000.0;
  return INFINITY;
}

}  // namespace

void FrameStats::Series::Add(double ms) {
  ++counts[std::size_t(BucketOf(ms * 1000))];
  max = std::max(max, ms);
}

FrameStats::Figures FrameStats::Series::Read(std::uint64_t n) const {
  Figures f;
  if (n == 0) return f;
  f.max = max;
  auto quantile = [&](double q) {
    // The smallest time that at least this share of the frames stayed within.
    const auto want = std::uint64_t(std::ceil(q * double(n)));
    std::uint64_t seen = 0;
    for (int b = 0; b < kBuckets; ++b) {
      seen += counts[std::size_t(b)];
      // Capped by the true maximum, which also stands in for the endless last bucket.
      if (seen >= want) return std::min(TopOf(b), max);
    }
    return max;
  };
  f.p50 = quantile(0.5);
  f.p99 = quantile(0.99);
  return f;
}

void FrameStats::Add(double gameMs, double frameMs) {
  ++frames_;
  game_.Add(gameMs);
  frame_.Add(frameMs);
}

std::string FrameStats::Line() const {
  const Figures g = game(), f = frame();
  char buf[200];
  std::snprintf(buf, sizeof buf,
                "frames %llu; game work p50 %.3f p99 %.3f max %.3f ms; whole frame p50 %.3f p99 %.3f max %.3f ms",
                static_cast<unsigned long long>(frames_), g.p50, g.p99, g.max, f.p50, f.p99, f.max);
  return buf;
}

}  // namespace fr
