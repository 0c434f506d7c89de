// qor-409: "Don't touch". Every tap fills a meter that drains by itself;
// a tap on a full meter makes the player touch qor-409, which kills when
// the scene's countdown runs out.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class controll409 : public Behaviour {
 public:
  Ref<Animator> anim;
  Obj freeze;  // no operation reads it
  // Shown by the touch animation: the player has touched qor-409.
  Obj die;
  Ref<::fr::GetManager> GetManager;
  // Fixed ticks until the scene is decided.
  int timer = 0;
  Ref<Slider> progressSlider;
  Obj progressBarObject;
  // Scene variants, one shown at random.
  std::vector<Obj> RndObject;
  // The tap meter.
  int clickTimer = 0;
  Ref<Text> iTxet;

  static constexpr int kTapGain = 25;
  static constexpr int kFull = 90;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void use409();

 private:
  // The scene is decided: it ends once, even when a slow frame runs more
  // fixed ticks before the scene is removed at the frame's end.
  bool decided_ = false;
};

}  // namespace fr
