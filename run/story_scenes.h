// Story steps inside scenes: a step that asks for one interaction, and the
// door scene that leads straight on to the next story scene.
#pragma once

#include "platform/engine.h"
#include "run/get_manager.h"
#include "run/story_manager.h"

namespace fr {

class AddStoryStatus : public Behaviour {
 public:
  int timer = 150;
  int time = 0;
  Obj Interacted;
  Ref<::fr::StoryManager> StoryManager;

  void Awake() override;
  void Update() override;

 protected:
  // The step is done: the story moves on and the scene ends its own way.
  virtual void Completed();
  GetManager* bridge() const { return gameObject().Get<GetManager>(); }
};

class Door_Scene_Controller : public AddStoryStatus {
 public:
  TemplateRef NextScene;

 protected:
  void Completed() override;
};

}  // namespace fr
