// The death screen's controller. The director shows the screen itself; the
// outcome of the run is not tallied on it yet.
#pragma once

#include "platform/engine.h"

namespace fr {

class DieEffects : public Behaviour {
 public:
  void Dead() {}
};

}  // namespace fr
