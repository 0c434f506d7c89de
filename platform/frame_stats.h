// How long frames take: the game's own work of each frame (its ticks,
// behaviours and animators, the draw list, text layout and the texture
// look-ups: everything but the rasteriser) and the whole frame (that and the
// drawing, short of handing the picture to the display). Kept as counts in
// fixed buckets, so a run of any length takes the same memory; a quantile
// is read to a microsecond below 4 ms, to 10 us below 40 ms and to a
// millisecond above.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace fr {

class FrameStats {
 public:
  void Add(double gameMs, double frameMs);
  std::uint64_t frames() const { return frames_; }

  struct Figures {
    double p50 = 0, p99 = 0, max = 0;  // milliseconds
  };
  Figures game() const { return game_.Read(frames_); }
  Figures frame() const { return frame_.Read(frames_); }
  // "frames 1800; game work p50 0.210 p99 0.530 max 1.204 ms; whole frame
  // p50 ... ms", as --stats prints it and F3 shows it.
  std::string Line() const;

 private:
  struct Series {
    static constexpr int kBuckets = 4000 + 3600 + 1960 + 1;
    std::array<std::uint32_t, kBuckets> counts{};
    double max = 0;
    void Add(double ms);
    Figures Read(std::uint64_t n) const;
  };
  std::uint64_t frames_ = 0;
  Series game_, frame_;
};

}  // namespace fr
