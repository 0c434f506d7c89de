#include "player/player_stats.h"

namespace fr {

// Filled in with the afflictions; until then the player stays healthy.
void PlayerStats::ChangeStatus(int, int) {}
void PlayerStats::SetNuclear() {}
void PlayerStats::EdNuclear() {}
void PlayerStats::CheckStatus() {}
void PlayerStats::Save_Stats() {}
void PlayerStats::Load_Stats() {}
void PlayerStats::UpdateStatus() {}
void PlayerStats::UpdateIcons() {}

}  // namespace fr
