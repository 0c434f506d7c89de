// The game level, where a run is played.
#pragma once

#include "content/levels.h"
#include "platform/engine.h"

namespace fr {

void BuildSampleScene(Engine& engine);

}  // namespace fr
