#include "scenes/emergency_stop.h"

#include "scenes/facility_helpers.h"

namespace fr {

void EmergencyStop::Awake() {
  Expose("Stop", [this] { Stop(); });
}

void EmergencyStop::Stop() {
  // Too late once it has caught the player: the scene is gone with it.
  if (scenes::ActiveInScene(Interacted) || !hazard) return;
  scenes::PlayOnce(gameObject(), stopClip, 1.0f);
  scenes::Show(hazard, false);
  scenes::Show(Interacted, true);
}

}  // namespace fr
