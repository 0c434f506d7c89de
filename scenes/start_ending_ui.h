// The switch from an ending scene to the ending screen, at the end of the
// ending's animation.
#pragma once

#include "platform/engine.h"

namespace fr {

class StartEndingUI : public Behaviour {
 public:
  Obj objectToDeactive;

  void Awake() override;
  void EdEnabling();
};

}  // namespace fr
