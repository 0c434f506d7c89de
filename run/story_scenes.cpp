#include "run/story_scenes.h"

namespace fr {

void AddStoryStatus::Awake() {
  Obj director = engine().Find("GameManager");
  StoryManager = RefOf<::fr::StoryManager>(director.get());
}

void AddStoryStatus::Update() {
  if (Interacted && Interacted->activeSelf()) {
    if (timer > 0)
      --timer;
    else
      Completed();
    return;
  }
  // Left alone, the scene gives up after 500 frames and the step comes again.
  if (time >= 500)
    bridge()->EndScene();
  else
    ++time;
}

void AddStoryStatus::Completed() {
  ++StoryManager->Story1Status;
  bridge()->EndScene();
}

void Door_Scene_Controller::Completed() {
  ++StoryManager->Story1Status;
  bridge()->StartScene(NextScene);
}

}  // namespace fr
