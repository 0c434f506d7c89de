#include "scenes/sharp_vent.h"

#include "player/player_stats.h"
#include "scenes/facility_helpers.h"

namespace fr {

void SharpVent::Awake() {
  Expose("Squeeze", [this] { Squeeze(); });
}

void SharpVent::FixedUpdate() {
  // A player who is bleeding already would die of a second cut: the room
  // is never a forced wound.
  if (!scenes::ActiveInScene(Interacted) && ++timer >= kLooseTicks) Open();
}

void SharpVent::Squeeze() {
  if (scenes::ActiveInScene(Interacted)) return;
  Open();
  Obj status = engine().Find("PlayerStatus");
  if (auto* stats = status ? status->Get<PlayerStats>() : nullptr) stats->SetBlood();
}

void SharpVent::Open() {
  scenes::PlayOnce(gameObject(), openClip, 1.0f);
  scenes::Show(grate, false);
  scenes::Show(Interacted, true);
}

}  // namespace fr
