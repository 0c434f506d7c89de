// Gate B: the entrance the player may take with the right item, and the
// gate B sequence that ends the story with or without the armed warhead.
#pragma once

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class GameManager;
class StoryManager;
class PlayerStats;

class GateBEnterance : public Behaviour {
 public:
  static constexpr int kEnterFrames = 120;
  static constexpr int kPassByFrames = 500;

  Ref<::fr::GetManager> GetManager;
  Ref<StoryManager> Story;
  int timer = 0;
  int timer1 = 0;
  TemplateRef NextScene;
  Obj Iteracted;
  bool interacted = false;

  void Update() override;
};

class GateB_Nuclear : public Behaviour {
 public:
  Ref<GameManager> gameManager;
  Ref<StoryManager> storyManager;
  Ref<PlayerStats> status;
  Ref<Animator> edAnim;
  Obj objectToActivateNoEx;
  Obj objectToActivateEx;

  void Awake() override;
  void StartNuclear();
  void EdNuclear();
  void ActivateObjectNoEx();
  void ActivateObjectEx();
};

}  // namespace fr
