/*
 * Brings items to the player in two ways, as pickups placed in a scene and as rooms that are
 * searched. A spawner decides in Start whether to place a pickup; on contact with the player the
 * pickup passes its ID to GiveItem and destroys itself. Both spawners share Spawn and restart the
 * director's ToItem counter afterwards. A room uses one signed timer for the search and for the
 * wait before the scene ends, and calls the virtual Resolve between the two.
 */
#include "items/item_sources.h"

#include <string>

#include "items/inventory_controller.h"
#include "items/item_helpers.h"
#include "items/item_ids.h"
#include "run/game_manager.h"
#include "run/get_manager.h"
#include "run/keys.h"

namespace fr {

namespace {

constexpr float kPickupVolume = 0.5f;
constexpr int kSearchTicks = 50;
constexpr int kLeaveTicks = -200;
// Item room rolls (0..99) from here on find nothing.
constexpr int kNothingFrom = 70;
// The code note appears on rolls (0..99) from here on.
constexpr int kCodeFrom = 51;
// Counted scene ends before the next random pickup.
constexpr int kItemScenes = 5;

Ref<inventoryController> FindInventory(Engine& e) {
  return RefOf<inventoryController>(e.Find("InventoryObj").get());
}

GameManager* FindDirector(Engine& e) {
  Obj o = e.Find("GameManager");
  return o ? o->Get<GameManager>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- pickups

void ItemPrefabMG::Awake() { inventory = FindInventory(engine()); }

void ItemPrefabMG::OnTriggerEnter2D(Collider2D& other) {
  // An object already marked for removal ignores further contacts, so one pickup cannot give its
  // item twice.
  if (other.gameObject().tag != "Player" || gameObject().removing()) return;
  if (audioSource) audioSource->PlayOneShot(ItemPickUP, kPickupVolume);
  if (inventory) inventory->GiveItem(ID);
  engine().Destroy(&gameObject());
}

// ---------------------------------------------------------------- spawners

void MinigameItemSpawn::Awake() { items::EnsureAudioSource(gameObject()); }

void MinigameItemSpawn::Start() {
  GameManager* gm = FindDirector(engine());
  if (!gm || gm->ToItem < kItemScenes) return;
  inventory = FindInventory(engine());
  engine().Log("Inventory");
  // Leaving here skips ResetToItem, so the counter stays due and a later scene can try again.
  if (PosToSpawn.empty() || !inventory) return;
  const int p = engine().random().Range(0, int(PosToSpawn.size()) - 1);
  engine().Log("Rnd " + std::to_string(p));
  const int id = inventory->GetObjectID();
  engine().Log("ID " + std::to_string(id));
  Spawn(p, id);
  ResetToItem();
}

void MinigameItemSpawn::Spawn(int p, int id) {
  const Obj& at = PosToSpawn[std::size_t(p)];
  if (!at || !PrefabToSpawn) return;
  Obj pickup = engine().Instantiate(PrefabToSpawn, at->position());
  if (!pickup) return;
  if (auto* image = pickup->GetInChildren<Image>()) {
    image->color = SceneColor;
    if (inventory && inventory->lib) image->art = inventory->lib->PictureOf(id);
  }
  if (auto* item = pickup->GetInChildren<ItemPrefabMG>()) {
    item->ID = id;
    item->audioSource = RefOf<AudioSource>(&gameObject());
  }
  // The scale is set after the parenting, so it counts relative to the spawner.
  pickup->SetParent(&gameObject(), true);
  pickup->localScale = {1, 1, 1};
}

void MinigameItemSpawn::ResetToItem() {
  if (GameManager* gm = FindDirector(engine())) gm->ToItemReset();
}

void CodeSpawn::Start() {
  // Rolls 51 to 99 go on, 49 of the 100. The key is set before the note is placed, so the next
  // start stops at the check above.
  if (engine().random().Range(0, 99) < kCodeFrom) return;
  Prefs& prefs = engine().prefs();
  if (prefs.GetInt(keys::kCode) != 0) return;
  prefs.SetInt(keys::kCode, 1);
  inventory = FindInventory(engine());
  if (!PosToSpawn.empty()) Spawn(engine().random().Range(0, int(PosToSpawn.size()) - 1), items::kCodeNote);
  ResetToItem();
}

// ---------------------------------------------------------------- rooms

void ItemRoomController::Awake() { items::EnsureAudioSource(gameObject()); }

void ItemRoomController::Start() {
  inventory = FindInventory(engine());
  // The outcome is fixed here, before the button is pressed.
  rnd = engine().random().Range(0, 99);
}

void ItemRoomController::Give_Item() {
  // Presses during the search or the leaving do nothing, because the timer is not 0 then.
  if (timer == 0) timer = kSearchTicks;
}

void ItemRoomController::FixedUpdate() {
  if (timer > 0) {
    // The test sees the value before the decrement: from 50, the 46th tick sees 5 and resolves.
    if (timer-- <= 5) {
      timer = kLeaveTicks;
      Resolve();
    }
  }
  // Leaving starts in the same tick as Resolve; the count goes from -200 to -5 in 195 further
  // ticks.
  if (timer < 0) {
    // Ends once: a frame that carries several fixed ticks must not end the
    // scene (and advance the player's afflictions) more than once.
    if (timer++ >= -5 && !ended_ && GetManager) {
      ended_ = true;
      GetManager->EndScene();
    }
  }
}

void ItemRoomController::Resolve() {
  if (rnd >= kNothingFrom) {
    if (interfaceText) interfaceText->text = "Nothing here";
    return;
  }
  items::PlayOnce(gameObject(), audioSource, ItemPickUP, kPickupVolume);
  inventory = FindInventory(engine());
  if (inventory) inventory->GiveItem(inventory->GetObjectID());
}

void MedicalRoomController::Start() {
  // The base Start finds the inventory, which Resolve below uses without another lookup.
  ItemRoomController::Start();
  items::Show(itemInScene, true);
}

void MedicalRoomController::Resolve() {
  items::PlayOnce(gameObject(), audioSource, ItemPickUP, kPickupVolume);
  if (inventory) inventory->GiveItem(items::kMedicalKit);
}

}  // namespace fr
