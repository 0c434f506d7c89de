// A player with no plan: taps, drags, joystick circles, walking keys and the
// back key at random, drawn from a seed of its own, aimed mostly at what the
// frame offers to be pressed. The same seed on the same game gives the same
// input, frame by frame.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "platform/engine.h"

namespace fr::soak {

class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint64_t seed) : rng_(seed ^ 0x9e3779b97f4a7c15ULL) {}
  // Queues this frame's input (call before the frame is stepped).
  void Play(Engine& engine);

 private:
  Vec2 Somewhere();
  // A point on an object that takes the pointer, or anywhere when none.
  Vec2 SomethingToPress(Engine& engine);
  int Roll(int n) { return int(rng_() % std::uint64_t(n)); }

  std::mt19937_64 rng_;
  // A press under way: where it goes, and for how many more frames.
  bool held_ = false;
  Vec2 at_, to_;
  int steps_ = 0;
  bool circling_ = false;
  float angle_ = 0;
  // A walking key held, and for how many more frames.
  std::string walking_;
  int walkFrames_ = 0;
  int idle_ = 0;
};

}  // namespace fr::soak
