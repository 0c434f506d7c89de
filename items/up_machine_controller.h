// The refining machine. So far only the slot its interaction target drops an
// item into; the machine's recipes, sliders and timing come later.
#pragma once

#include "platform/engine.h"

namespace fr {

class upMachineController : public Behaviour {
 public:
  // The item id dropped into the machine, written by its interaction target.
  int UpgradeItemID = 0;
};

}  // namespace fr
