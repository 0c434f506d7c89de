// The dark corridor: the player steps back, and may close the door after
// three steps. When the eyes appear in the dark, three steps back is far
// enough; fewer is death.
#pragma once

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class Corridor_controller : public Behaviour {
 public:
  int step = 0;
  // Int "Step": how far the player has stepped back.
  Ref<Animator> stepAnim;
  // Trigger "close".
  Ref<Animator> doorAnim;
  bool closed = false;
  // Shown by the scene's content when the eyes appear.
  Obj eyes;
  ClipRef stepClip, closeClip, clickClip;
  Ref<GetManager> manager;

  static constexpr int kSafeSteps = 3;

  void Awake() override;
  void FixedUpdate() override;
  void stepBack();

 private:
  // The scene is decided: it ends once, even when a slow frame runs more
  // fixed ticks before the scene is removed at the frame's end.
  bool decided_ = false;
};

}  // namespace fr
