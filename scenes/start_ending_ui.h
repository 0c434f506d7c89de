// The switch from an ending scene to the ending screen, at the end of the
// ending's animation.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace fr {

class StartEndingUI : public Behaviour {
 public:
  Obj objectToDeactive;
  // What the ending screen's heading says after this ending, one text per
  // language (content): an escape, a capture, a death. Empty keeps the
  // heading as it stands.
  std::vector<std::string> title;

  void Awake() override;
  void EdEnabling();
};

}  // namespace fr
