// The first-run hints on the gift frame, the slots, the bag and the bin.
#pragma once

#include "platform/engine.h"

namespace fr {

class GameManager;
class inventoryController;

// A canvas of its own above the HUD and under the transition's cover.
Object& BuildFirstHints(Engine& e, inventoryController& inventory, GameManager& director);

}  // namespace fr
