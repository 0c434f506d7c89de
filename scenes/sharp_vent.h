// A vent the player must squeeze through: its grate comes off once, and its
// edges cut the player's hands.
#pragma once

#include "platform/engine.h"

namespace fr {

class SharpVent : public Behaviour {
 public:
  Obj grate;
  // Shown once the player is through.
  Obj Interacted;
  ClipRef openClip;

  void Awake() override;
  void Squeeze();
};

}  // namespace fr
