// The music and ambience beds of the scene families.
#pragma once

#include "platform/engine.h"

namespace fr {

class Ambience;
class GameManager;

// On the game level: the bed follows the director's scene on show.
Ambience& BuildAmbience(Object& host, GameManager& director);
// On the menu: the calm bed.
Ambience& BuildMenuAmbience(Object& host);

}  // namespace fr
