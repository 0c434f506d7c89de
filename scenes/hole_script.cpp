/*
 * CheckHole swaps the first filled slot's item, or blood from empty hands, for a random item,
 * while Update counts frames to the scene's end at 350 whether or not the hole is used.
 */
#include "scenes/hole_script.h"

#include "items/inventory_controller.h"
#include "player/player_stats.h"
#include "scenes/facility_helpers.h"

namespace fr {

void HoleScript::Awake() {
  Expose("CheckHole", [this] { CheckHole(); });
  Obj inv = engine().Find("InventoryObj");
  inventory = RefOf<inventoryController>(inv.get());
}

void HoleScript::CheckHole() {
  if (taked) return;
  int carried = -1;
  for (int i = 0; i < items::kRegularSlots && carried < 0; ++i)
    if (inventory->ItemIn(i) != items::kEmpty) carried = i;
  if (carried >= 0) {
    inventory->RemoveItem(carried);
    scenes::PlayOnce(gameObject(), ItemSound, 0.5f);
  } else {
    scenes::PlayOnce(gameObject(), BloodSound, 0.5f);
    if (GetManager->GameManager->PlayerStats) GetManager->GameManager->PlayerStats->ChangeStatus(1, 0);
    scenes::Show(BloodSprite, true);
  }
  inventory->GiveItem(inventory->GetObjectID());
  taked = true;
  // Leaves 150 more frame ticks from the moment of use, whether that came at tick 10 or at 340.
  timer = kAfterUse;
}

void HoleScript::Update() {
  timer += 1;
  if (timer >= kEnd) GetManager->EndScene();
}

}  // namespace fr
