// The inventory, as far as the director and the navigator use it: the
// counter of pending item drops, the navigator's charge and the panel.
#pragma once

#include "platform/engine.h"

namespace fr {

class inventoryController : public Behaviour {
 public:
  int Drops = 0;
  int BatteryStatus = 0;
  Obj inventoryUI;
};

}  // namespace fr
