// The first object of each level: it reads the store's values by the
// game's readings before any other behaviour of the level reads one.
#pragma once

#include "platform/engine.h"

namespace fr {

class SavedState : public Behaviour {
 public:
  void Awake() override;
};

}  // namespace fr
