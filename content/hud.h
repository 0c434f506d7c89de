// The heads-up display of the game level: the player's condition (tints,
// icons, banner) and the inventory.
#pragma once

#include "platform/engine.h"

namespace fr {

class PlayerStats;
class GameManager;

// Builds the condition display on `canvas` and wires it into `stats`.
void BuildConditionHud(Object& canvas, PlayerStats& stats, GameManager& director);

}  // namespace fr
