// Walking in the minigames: the figure's body goes where the joystick points,
// at `walkSpeed` for a full deflection, and stops the moment it is let go.
// Speeds are in minigame units (see scenes/minigame_units.h).
#pragma once

#include "platform/engine.h"
#include "platform/joystick.h"

namespace fr {

class PlayerController : public Behaviour {
 public:
  // Minigame units per second at full deflection.
  float walkSpeed = 3;
  Ref<Joystick> joystick;
  // The figure's picture, drawn facing left; turned about to walk right.
  Obj ObjectToRotate;

  void Update() override;
};

}  // namespace fr
