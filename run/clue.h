// Marks a picture the player reads to get through a scene (a cable to
// follow, a picture that tells), with what it is made of: a first-run hint
// never stands over it.
#pragma once

#include "platform/engine.h"

namespace fr {

class Clue : public Component {};

}  // namespace fr
