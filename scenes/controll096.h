// qor-096: the prompt invites the player to open the eyes. Whoever looks
// dies 250 fixed ticks later; whoever keeps still until the countdown ends
// gets through.
#pragma once

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class controll096 : public Behaviour {
 public:
  ClipRef end;
  Ref<AudioSource> audioSource;  // sounds play on the object's own source
  Ref<Animator> anim;
  // Fixed ticks left.
  int timer = 0;
  bool opened = false;
  Ref<::fr::GetManager> GetManager;
  Ref<Text> iText;

  // The time qor-096 takes to reach a player who has seen its face.
  static constexpr int kToDeath = 250;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void open();

 private:
  // The scene is decided: it ends once, even when a slow frame runs more
  // fixed ticks before the scene is removed at the frame's end.
  bool decided_ = false;
};

}  // namespace fr
