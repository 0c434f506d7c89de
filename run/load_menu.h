// Leaving the game level for the menu: a fade to black whose end loads the
// menu. In the game level it also brings the inventory panel up.
#pragma once

#include "platform/engine.h"

namespace fr {

class LoadMenu : public Behaviour {
 public:
  Ref<Animator> toBlack_anim;
  Obj inventoryObject;
  bool isMenu = false;

  void Awake() override;
  void Start() override;
  void StartAnim();
  void ClickToScene();
};

}  // namespace fr
