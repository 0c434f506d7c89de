// The remote door control room: one switch flips the story's remote door
// control, once per visit; the scene ends 250 frame ticks later.
#pragma once

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class StoryManager;

class RDCcontroller : public Behaviour {
 public:
  Ref<Text> text;
  Ref<::fr::GetManager> GetManager;
  bool isChange = false;
  Ref<StoryManager> Story;
  Ref<Animator> animator;
  // Frame ticks since the switch was used.
  int timer = 0;

  static constexpr int kToEnd = 250;

  void Awake() override;
  void Update() override;
  void RDCChange();
};

}  // namespace fr
