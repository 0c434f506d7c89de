/*
 * Applies the illness once at start, then counts fixed ticks and hides its own object with the
 * count back at zero.
 */
#include "scenes/screamer.h"

#include "player/player_stats.h"

namespace fr {

void screamer::Start() {
  if (!sickens) return;
  Obj status = engine().Find("PlayerStatus");
  if (auto* stats = status ? status->Get<PlayerStats>() : nullptr) stats->ChangeStatus(1, 1);
}

void screamer::FixedUpdate() {
  if (++timer > kShownTicks) {
    gameObject().SetActive(false);
    timer = 0;
  }
}

}  // namespace fr
