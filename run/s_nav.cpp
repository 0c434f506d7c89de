/*
 * Shows the navigator's charge and turns the player's choice into the director's next move. Start
 * lights the marks from BatteryStatus; StartScene and NextStory set the director's fields first,
 * then call it, and each takes one charge.
 */
#include "run/s_nav.h"

#include "items/inventory_controller.h"

namespace fr {

::fr::GameManager* sNav::director() const {
  Obj gm = engine().Find("GameManager");
  return gm ? gm->Get<::fr::GameManager>() : nullptr;
}

void sNav::Start() {
  ::fr::GameManager* gm = director();
  const int charge = gm && gm->inventory ? gm->inventory->BatteryStatus : 0;
  // Marks with an index up to the charge light: 0 shows one mark, 3 shows four.
  for (std::size_t i = 0; i < BatteryObject.size(); ++i)
    if (BatteryObject[i]) BatteryObject[i]->SetActive(int(i) <= charge);
}

void sNav::StartScene(const TemplateRef& SceneToStart) {
  ::fr::GameManager* gm = director();
  gm->ToShuzet = 0;
  gm->ToUnikal = 0;
  gm->isNaved = true;
  gm->StartSceneNS(SceneToStart);
  engine().Log("StartScene log");
  if (gm->inventory) --gm->inventory->BatteryStatus;
}

void sNav::NextStory() {
  ::fr::GameManager* gm = director();
  gm->ToUnikal = 0;
  gm->ToShuzet = 5;
  gm->isNaved = true;
  gm->EndScene();
  engine().Log("NextStory");
  if (gm->inventory) --gm->inventory->BatteryStatus;
}

}  // namespace fr
