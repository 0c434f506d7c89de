// Marks a picture the player reads to get through a scene (a cable to
// follow, a light that tells): nothing of the HUD is laid over it.
#pragma once

#include "platform/engine.h"

namespace fr {

class Clue : public Component {};

}  // namespace fr
