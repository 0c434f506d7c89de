// A vent the player must get through: squeezed through at once, its edges
// cut the player's hands; left a while, its loose grate comes off by
// itself and the player climbs through unhurt.
#pragma once

#include "platform/engine.h"

namespace fr {

class SharpVent : public Behaviour {
 public:
  Obj grate;
  // Shown once the player is through.
  Obj Interacted;
  ClipRef openClip;
  // Fixed ticks since the room was shown.
  int timer = 0;

  static constexpr int kLooseTicks = 500;

  void Awake() override;
  void FixedUpdate() override;
  void Squeeze();

 private:
  void Open();
};

}  // namespace fr
