// The transition's cover texts: the run's tally and a rotating hint.
#pragma once

#include "platform/engine.h"

namespace fr {

class GameManager;

// Adds the labels "Tally" and "Hint" to `cover` and the behaviour that fills
// them to `transition` (the object that stays active around the cover).
void BuildTransitionNotes(Object& transition, Object& cover, GameManager& gm);

}  // namespace fr
