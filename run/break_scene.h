// The break scene: the checkpoint of a run. Arriving takes a checkpoint
// unless the run has come back to it; its continue button leaves it.
#pragma once

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class BreakScene : public Behaviour {
 public:
  Ref<GetManager> manager;
  void Awake() override;
  void Start() override;
  void NextScene();
};

}  // namespace fr
