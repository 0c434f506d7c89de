/*
 * Squeeze takes the grate away and cuts the player once; Interacted being active is the only
 * record of that, so it has to start hidden.
 */
#include "scenes/sharp_vent.h"

#include "player/player_stats.h"
#include "scenes/facility_helpers.h"

namespace fr {

void SharpVent::Awake() {
  Expose("Squeeze", [this] { Squeeze(); });
}

void SharpVent::Squeeze() {
  if (scenes::ActiveInScene(Interacted)) return;
  scenes::PlayOnce(gameObject(), openClip, 1.0f);
  scenes::Show(grate, false);
  scenes::Show(Interacted, true);
  Obj status = engine().Find("PlayerStatus");
  if (auto* stats = status ? status->Get<PlayerStats>() : nullptr) stats->SetBlood();
}

}  // namespace fr
