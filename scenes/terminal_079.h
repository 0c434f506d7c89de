// qor-079's part of the story: the door to its terminal room, and the
// conversation at the terminal.
#pragma once

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class StoryManager;
class Interact;

// The door to the terminal room: what it says and takes depends on the
// story step; used, it lets the player in or shuts in the player's face.
class enter079 : public Behaviour {
 public:
  static constexpr int kPassByTicks = 500;

  int timer = 200;
  int time = 0;
  Ref<Text> textUI;
  Ref<Text> textInteract;
  Ref<StoryManager> Story;
  Obj Interacted;
  TemplateRef NextScene;
  Ref<::fr::Interact> interact;
  // Set once the door has let the player go: the scene goes at the end of
  // the frame, and a slow frame may carry several fixed ticks, which must
  // not raise the story more than once.
  bool decided_ = false;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  GetManager* bridge() const { return gameObject().Get<GetManager>(); }
};

// qor-079 speaks four lines, one every 200 fixed ticks, then the scene ends.
class dialog079 : public Behaviour {
 public:
  static constexpr int kLineTicks = 200;

  Ref<Text> DialogUI;
  int Status = 1;
  int Timer = 0;
  ClipRef NoiseFX;
  Ref<AudioSource> audioSource;
  Ref<::fr::GetManager> GetManager;
  Ref<StoryManager> Story;

  void FixedUpdate() override;
  void Changetatus();
};

}  // namespace fr
