// Marks a picture the player reads to get through a scene (a cable to
// follow, a picture that tells) or on the HUD (the find waiting in the gift
// frame), with what it is made of: a first-run hint never stands over it,
// nor does the gift frame over a scene's.
#pragma once

#include "platform/engine.h"

namespace fr {

class Clue : public Component {};

}  // namespace fr
