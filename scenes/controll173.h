// The eyes scene: qor-173 stands before the player, whose eyes are shut. A
// touch opens them in time and the scene is survived; too late, and it is not.
#pragma once

#include "lang/language.h"
#include "platform/engine.h"

namespace fr {

class GetManager;

// "Touch to open eyes", in nine languages: the eyes scene's prompt, and
// qor-096's room, where touching does not save.
extern const TextSet kOpenEyesPrompt;

class controll173 : public Behaviour {
 public:
  Ref<Animator> anim;
  // Fixed ticks left; the content sets the first countdown.
  int timer = 150;
  bool opened = false;
  Ref<Text> iText;
  Ref<GetManager> manager;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  // The touch: opens the eyes (bool "IsOpen"), once.
  void open();

 private:
  bool ended_ = false;
};

}  // namespace fr
