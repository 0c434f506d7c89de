// The gate A ending's set-up.
#pragma once

#include "platform/engine.h"

namespace fr {

// The gate A ending is told without the inventory on screen.
class GateA_contoller : public Behaviour {
 public:
  void Start() override;
};

}  // namespace fr
