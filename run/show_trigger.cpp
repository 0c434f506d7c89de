/*
 * Fires on the frame visibility turns from hidden to shown, hidden parents included.
 */
#include "run/show_trigger.h"

namespace fr {

void ShowTrigger::Update() {
  const bool shown = watched && watched->activeInHierarchy();
  if (shown && !wasShown_ && animator) animator->SetTrigger(trigger);
  wasShown_ = shown;
}

}  // namespace fr
