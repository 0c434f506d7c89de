// The tesla gate: the player walks through while holding the walk control,
// and the gate discharges at a fixed rhythm; a discharge that reaches the
// player kills.
#pragma once

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class TeslaGateScene : public Behaviour {
 public:
  // One discharge cycle: the warning crackles on tick 100, the discharge
  // comes on tick 151.
  static constexpr int kWarningAt = 100;
  static constexpr int kCycle = 150;

  Obj ExitPose;
  Obj PlayerTransform;
  float speed = 0;
  bool isWalk = false;
  Obj StrikeObject;
  Obj AfterStrike;
  Ref<Animator> anim;
  ClipRef impact, impact1;
  Ref<AudioSource> audio;
  int timer = 0;

  void Awake() override;
  void FixedUpdate() override;
  void WalkingEnable();
  void WalkingDisable();

 private:
  void Play(const ClipRef& clip);
};

// On the player in the tesla gate: a discharge kills, the exit ends the scene.
class StrikeTrigger : public Behaviour {
 public:
  Ref<::fr::GetManager> GetManager;

  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace fr
