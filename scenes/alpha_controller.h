// The alpha warhead's control room: once unlocked, one lever arms or
// disarms the warhead and the other launches it.
#pragma once

#include "platform/engine.h"

namespace fr {

class GameManager;
class StoryManager;
class PlayerStats;

class Alpha_controller : public Behaviour {
 public:
  // Fixed by the room: it gives up this many frames after the last lever use.
  static constexpr int kIdleFrames = 450;

  Obj Interacted;
  int timer = 150;
  int time = 0;
  Ref<Animator> turn1_anim;
  Ref<Animator> turn2_anim;
  Ref<GameManager> gameManager;
  Ref<StoryManager> storyManager;
  Ref<Text> accessText;
  Ref<Text> turn1Text;
  Ref<Text> turn2Text;
  Ref<PlayerStats> status;
  ClipRef turnSound;
  Ref<AudioSource> audioSource;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Turn1();
  void Turn2();
  void UpdateTurns();

 private:
  void PlayTurn();
};

}  // namespace fr
