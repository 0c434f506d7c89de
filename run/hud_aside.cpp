#include "run/hud_aside.h"

#include "run/game_manager.h"

namespace fr {

void HudAsideKeeper::Update() {
  Object* scene = director ? director->CurrentSceneObject.get() : nullptr;
  const bool aside = GameManager::isEnding || speaksAlone_(scene);
  // Only on a change: the parts are the HUD's own to show and hide otherwise.
  if (aside == aside_) return;
  aside_ = aside;
  for (Obj& part : parts)
    if (part) part->SetActive(!aside);
}

}  // namespace fr
