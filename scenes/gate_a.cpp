/*
 * Switches off the "Inventory" object at start, if one is found.
 */
#include "scenes/gate_a.h"

namespace fr {

void GateA_contoller::Start() {
  if (Obj inventory = engine().Find("Inventory")) inventory->SetActive(false);
}

}  // namespace fr
