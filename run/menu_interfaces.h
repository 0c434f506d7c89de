// The menu's shop and settings buttons: each opens or closes its own panel;
// both may be open at once, the one opened last over the other.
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
  void InFront(const Obj& opened, const Obj& other);
  AudioSource* audioSource = nullptr;
};

}  // namespace fr
