// The one random generator of the game. Ranges are inclusive at both ends.
#pragma once

#include <cstdint>

namespace fr {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  // An integer in lo..hi, both included; lo when hi < lo.
  int Range(int lo, int hi);
  // A float in lo..hi, both included.
  float Range(float lo, float hi);
  std::uint64_t Next();

 private:
  std::uint64_t s_[4];
};

}  // namespace fr
