// What must hold at every frame of any play, however wild: checked after
// each frame of a soak.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine.h"

namespace fr::soak {

class Invariants {
 public:
  // Longest the director may take from a scene's end to the next scene.
  static constexpr std::uint64_t kNextSceneTicks = 252;
  // A scene that has had nothing in it to press for this long has no way
  // to end.
  static constexpr std::uint64_t kStuckTicks = 50 * 60 * 5;

  // Empty while everything holds, else one line saying what broke.
  std::string Check(Engine& engine);

 private:
  std::string level_;
  // The store's coin counts at the last frame.
  long long coins_ = -1, tally_ = -1;
  int ownedHats_ = -1;
  int items_ = -1;
  // The scene on show, and when it went.
  const Object* scene_ = nullptr;
  bool wasShowing_ = false, waitingForScene_ = false;
  std::uint64_t endedAt_ = 0, shownAt_ = 0, wayAt_ = 0;
};

}  // namespace fr::soak
