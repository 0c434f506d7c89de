// A jump scare: it makes the player ill the moment it appears (a player
// who is ill already dies of it) and takes itself away after 51 fixed ticks.
// A scare that only startles (the camera room's) leaves the player as he is.
#pragma once

#include "platform/engine.h"

namespace fr {

class screamer : public Behaviour {
 public:
  // Fixed ticks since the screamer was shown.
  int timer = 0;
  // Whether it makes the player ill (content).
  bool sickens = true;

  static constexpr int kShownTicks = 50;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace fr
