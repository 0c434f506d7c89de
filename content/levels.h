// The game's levels, registered by name with the engine.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace fr {

void RegisterLevels(Engine& engine);
// The names RegisterLevels registers: a name can be checked before anything
// (a window, a data folder) is made for it.
const std::vector<std::string>& LevelNames();

}  // namespace fr
