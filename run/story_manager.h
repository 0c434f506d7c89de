// The story line that runs through the random scenes: which story scene
// comes next, the story flags the warhead and gates use, and the ending's
// reward.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace fr {

class StoryManager : public Behaviour {
 public:
  std::vector<TemplateRef> Story1;
  int Story1Status = 0;
  std::vector<TemplateRef> endingsAfterStory1;
  TemplateRef doorScene;
  TemplateRef alphaScene;
  bool RemoteDoor = false;
  int rdc = 0;
  int alphaAccess = 0;
  int alpha = 1;
  int alphaLaunched = 0;
  int endingID = 0;
  Obj edObject;
  Ref<Text> rewardText;
  // The ending screen's heading, which each ending words its own way.
  Ref<Text> titleText;

  // The story scene to show next; the story step itself does not change.
  TemplateRef GetScene();
  void Save_StoryManager();
  void Load_StoryManager();
  void Ending();
  void ChangeRdc() { RemoteDoor = !RemoteDoor; }
};

}  // namespace fr
