// The game's levels, registered by name with the engine.
#pragma once

#include "platform/engine.h"

namespace fr {

void RegisterLevels(Engine& engine);

}  // namespace fr
