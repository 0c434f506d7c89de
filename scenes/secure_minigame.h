// The secure minigame: a figure walks between four points, always to a new
// one; the player wins by reaching the behaviour's object, which keeps
// pointing at where the figure is headed.
#pragma once

#include <array>

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class SecureMinigame : public Behaviour {
 public:
  std::array<Obj, 4> pos;
  Obj npc;
  Obj ObjectToRotate;
  // The point the figure walks to.
  int CurrentPos = 0;
  float dist = 0;  // no operation reads it
  float speed = 0;
  Ref<::fr::GetManager> GetManager;

  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace fr
