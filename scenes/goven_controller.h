// The camera room: the scene runs in two steps of 151 fixed ticks. A camera
// left on scares the player at each step and kills at the second; switched
// off it lets the player through. The door button leaves at any time.
#pragma once

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class Goven_Controller : public Behaviour {
 public:
  ClipRef screamerClip;
  ClipRef turnClip;
  Ref<AudioSource> audioSource;  // sounds play on the object's own source
  // Fixed ticks in the current step.
  int timer = 0;
  int step = 0;
  bool cameraDisabled = false;
  Obj screamer;
  // The camera picture, shown while the camera is on.
  Obj govenImage;
  // The scene behind the door.
  TemplateRef Scene;
  Ref<Animator> turnAnim;
  Ref<Text> turnText;
  Ref<GetManager> manager;

  static constexpr int kStepTicks = 151;

  void Awake() override;
  void FixedUpdate() override;
  void Disabler();
  void GoDoor();

 private:
  // The scene is decided: it ends once, even when a slow frame runs more
  // fixed ticks before the scene is removed at the frame's end.
  bool decided_ = false;
};

}  // namespace fr
