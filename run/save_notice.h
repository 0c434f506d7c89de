// The on-screen word that the game cannot save the player's progress (a
// save folder that cannot be written, a full disk): shown in a corner while
// the store says it is not saving, in the current language, and gone once
// saving works again. The same line goes to the log from the store itself.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/object.h"

namespace fr {

class SaveNotice : public Behaviour {
 public:
  Obj notice;                      // shown while saving fails; hidden at the start
  Ref<Text> label;                 // gets the text of the current language
  std::vector<std::string> texts;  // the notice in the nine languages, in id order

  void Update() override;

 private:
  bool showing_ = false;
};

}  // namespace fr
