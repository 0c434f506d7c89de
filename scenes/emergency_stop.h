// A machine closing in on the player halts only at its emergency stop: the
// stop takes the machine out of the room, once, and marks the room done.
#pragma once

#include "platform/engine.h"

namespace fr {

class EmergencyStop : public Behaviour {
 public:
  // What closes in on the player.
  Obj hazard;
  // Shown once the machine is stopped.
  Obj Interacted;
  ClipRef stopClip;

  void Awake() override;
  void Stop();
};

}  // namespace fr
