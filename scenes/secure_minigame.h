// The secure minigame: a guard walks between four points, always to a new
// one; the player wins by reaching the behaviour's object, which keeps
// pointing at where the guard is headed, and is caught if the guard
// touches them on the way.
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
  float speed = 0;  // minigame units per second
  Ref<::fr::GetManager> GetManager;

  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

// The guard's touch: a player it reaches is caught and the run ends.
class SecureGuard : public Behaviour {
 public:
  Ref<::fr::GetManager> GetManager;

  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  bool caught_ = false;
};

}  // namespace fr
