// The menu's shop and settings buttons: each opens or closes its own panel.
#pragma once

#include "platform/engine.h"

namespace fr {

class settings_controller;

class Menu_Interfaces : public Behaviour {
 public:
  Obj settingsObject;
  Obj shopObject;
  ClipRef actionFX;
  Ref<settings_controller> settings;

  void Awake() override;
  void shopAction();
  void settingsAction();

 private:
  AudioSource* audioSource = nullptr;
};

}  // namespace fr
