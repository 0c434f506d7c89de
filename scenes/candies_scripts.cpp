/*
 * Hands out candies one at a time and calls SetBlood on the player once too many are taken.
 * CheckHole, exposed by name, fills the gift slot, raises the inventory's isCandy count and resets
 * the timer; Update counts that timer up and ends the scene at kEnd.
 */
#include "scenes/candies_scripts.h"

#include "items/inventory_controller.h"
#include "lang/language.h"
#include "player/player_stats.h"
#include "scenes/facility_helpers.h"

namespace fr {

namespace {

const TextSet kFirst = {
    "Take the candy",     "Возьми конфету",      "Weź cukierki",     "拿着糖果",      "Nimm die Bonbons",
    "Prends les bonbons", "Prendi la caramella", "Toma el caramelo", "Leve os doces",
};
const TextSet kSecond = {
    "Take one more",       "Возьми еще одну",   "Weź jeszcze jedną", "再拿一个",   "Nimm noch eins",
    "Prends-en un autre.", "Prendine un altro", "Toma otro",         "Tome outro",
};
const TextSet kMore = {
    "Take more!",       "Берите больше!",   "Weź więcej!", "多拿点!",    "Nimm mehr!",
    "Prenez-en plus !", "Prendine di più!", "¡Toma más!",  "Leve mais!",
};

}  // namespace

void CandiesScripts::Awake() {
  Expose("CheckHole", [this] { CheckHole(); });
  Obj inv = engine().Find("InventoryObj");
  inventory = RefOf<inventoryController>(inv.get());
}

void CandiesScripts::CheckHole() {
  // The last candy must be claimed or thrown away before the next.
  if (inventory->ItemIn(items::kGiftSlot) != items::kEmpty) return;
  // The count before this candy picks the label: 0 gives kFirst, 1 gives kSecond, later ones
  // kMore.
  const int taken = inventory->isCandy;
  SetText(engine().prefs(), SceneText.get(), taken == 0 ? kFirst : taken == 1 ? kSecond : kMore);
  scenes::PlayOnce(gameObject(), ItemSound, 0.5f);
  inventory->GiveItem(items::kCandy);
  // Set, not added: whatever the timer was, the scene now has kEnd minus kAfterCandy frames left.
  timer = kAfterCandy;
  // The increment comes first, so the candy that brings the count to kCutsFrom already cuts, as
  // does each one after it.
  if (++inventory->isCandy >= kCutsFrom) {
    scenes::PlayOnce(gameObject(), BloodSound, 0.5f);
    if (GetManager->GameManager->PlayerStats) GetManager->GameManager->PlayerStats->SetBlood();
  }
}

void CandiesScripts::Update() {
  timer += 1;
  if (timer >= kEnd) GetManager->EndScene();
}

}  // namespace fr
