// The hole: reached into once, it takes the first item the player carries
// and gives a random one back; with empty hands it bites, and still gives.
#pragma once

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class inventoryController;

class HoleScript : public Behaviour {
 public:
  bool taked = false;
  // Frame ticks.
  float timer = 0;
  ClipRef ItemSound, BloodSound;
  Obj BloodSprite;
  Ref<::fr::GetManager> GetManager;
  Ref<inventoryController> inventory;

  static constexpr float kAfterUse = 200;
  static constexpr float kEnd = 350;

  void Awake() override;
  void Update() override;
  void CheckHole();
};

}  // namespace fr
