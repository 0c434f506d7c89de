/*
 * StartAnim only sets the fade's trigger; the level changes when ClickToScene, exposed under that
 * name in Awake, is called.
 */
#include "run/load_menu.h"

namespace fr {

void LoadMenu::Awake() {
  Expose("ClickToScene", [this] { ClickToScene(); });
}

void LoadMenu::Start() {
  if (!isMenu && inventoryObject) inventoryObject->SetActive(true);
}

void LoadMenu::StartAnim() {
  if (toBlack_anim) toBlack_anim->SetTrigger("ToBlack");
}

void LoadMenu::ClickToScene() { engine().LoadLevel("Menu"); }

}  // namespace fr
