// The level 3 entrance: a door opened with the right item. Opened, it moves
// the story one step on 150 frame ticks later and leads to the next story
// scene; left shut for 500 frame ticks, the scene ends with the story as it was.
#pragma once

#include "platform/engine.h"

namespace fr {

class StoryManager;

class Enterence : public Behaviour {
 public:
  // Frame ticks from opening to the story step.
  int timer = 150;
  // Frame ticks waited while the door is shut.
  int time = 0;
  // Shown by the door's interaction target when the item fits.
  Obj Interacted;
  TemplateRef NextScene;
  Ref<StoryManager> Story;
  Ref<Text> textInteract;

  static constexpr int kGiveUp = 500;

  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace fr
