// The first-run hints on the gift frame, the slots, the bag and the bin.
#pragma once

#include "platform/engine.h"

namespace fr {

class inventoryController;

// A canvas of its own above the HUD and under the transition's cover.
void BuildFirstHints(Engine& e, inventoryController& inventory);

}  // namespace fr
