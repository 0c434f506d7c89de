// qor-012: the player's figure is drawn toward the anomaly; every tap backs
// it away toward the exit for a moment. Reaching qor-012 is death, reaching
// the exit is the way out.
#pragma once

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class qor012 : public Behaviour {
 public:
  Obj posEnd;
  Obj pos012;
  Ref<Animator> playerAnim;
  float speed = 0;
  float speedToEnd = 0;
  // Frame ticks of backing away still to go.
  float timer = 0;
  Obj PlayerObject;
  Ref<Sprite> PlayerSprite;

  // How long one tap backs the player away, in frame ticks.
  static constexpr float kBackAway = 10;

  void Awake() override;
  void Start() override;
  void Update() override;
  // A tap: back away for the next 10 frame ticks (restarted, not added).
  void goEnd() { timer = kBackAway; }
};

// On qor-012 itself: its touch ends the run.
class qor012die : public Behaviour {
 public:
  Ref<::fr::GetManager> GetManager;
  void OnTriggerEnter(Collider2D& other) override;
};

// At the exit: reaching it ends the scene.
class qor012win : public Behaviour {
 public:
  Ref<::fr::GetManager> GetManager;
  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace fr
