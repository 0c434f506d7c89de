// The menu's start button: a fade to black, a beep and the loading text;
// the end of the fade loads the game level.
#pragma once

#include "platform/engine.h"

namespace fr {

class StartGame : public Behaviour {
 public:
  ClipRef beep;
  Ref<Animator> toBlack_anim;
  Ref<Text> startText;

  void Awake() override;
  void StartUp();
  void Load_menu();

 private:
  AudioSource* audioSource = nullptr;
};

}  // namespace fr
