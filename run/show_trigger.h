// Sets a trigger of an animator each time an object comes on show, so an
// opening animation plays on every showing, not only the first. It sits on
// an object that stays active (the watched one does not tick while hidden).
#pragma once

#include <string>

#include "platform/engine.h"

namespace fr {

class ShowTrigger : public Behaviour {
 public:
  Obj watched;
  Ref<Animator> animator;
  std::string trigger;

  void Update() override;

 private:
  bool wasShown_ = false;
};

}  // namespace fr
