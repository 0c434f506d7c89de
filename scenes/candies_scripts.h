// The candy bowl: each tap hands out a candy; the candies of a whole run are
// counted, and from the third on every candy cuts the player's hands.
#pragma once

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class inventoryController;

class CandiesScripts : public Behaviour {
 public:
  Ref<Text> SceneText;
  // Frame ticks.
  float timer = 0;
  ClipRef ItemSound, BloodSound;
  Ref<::fr::GetManager> GetManager;
  Ref<inventoryController> inventory;

  static constexpr float kAfterCandy = 100;
  static constexpr float kEnd = 350;
  static constexpr int kCutsFrom = 3;

  void Awake() override;
  void Update() override;
  void CheckHole();
};

}  // namespace fr
