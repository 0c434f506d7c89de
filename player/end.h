// The screen shown after a story ending: it clears the run, whose coins the
// ending has already credited.
#pragma once

#include "platform/engine.h"

namespace fr {

class end : public Behaviour {
 public:
  // Filled by the ending with the coins it paid; not touched here.
  Ref<Text> rewardText;

  void Start() override;
};

}  // namespace fr
