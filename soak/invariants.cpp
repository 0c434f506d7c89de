#include "soak/invariants.h"

#include <algorithm>

#include "items/inventory_controller.h"
#include "items/item_ids.h"
#include "items/lib.h"
#include "run/game_manager.h"
#include "run/keys.h"

namespace fr::soak {

namespace {

int OwnedHats(Prefs& p) {
  int n = 0;
  for (const char* c : keys::kCharacters)
    for (int h = 1; h < 10; ++h) n += p.GetInt(keys::OwnedHat(c, h)) == 1;
  return n;
}

// Anything in the scene the player can press, drag or steer.
bool HasAWayOn(const Object& o) {
  if (!o.activeSelf()) return false;
  if (o.Get<Button>() || o.Get<PointerHandler>() || o.Get<Slider>() || o.Get<KeyHandler>()) return true;
  for (const auto& c : o.children())
    if (HasAWayOn(*c)) return true;
  return false;
}

}  // namespace

std::string Invariants::Check(Engine& engine) {
  Prefs& p = engine.prefs();
  const std::uint64_t tick = engine.fixedTickCount();

  // Coins: never negative; the wallet falls only by a purchase (a hat newly
  // owned in the same frame), the tally only when it is credited or cleared.
  const long long coins = p.GetInt(keys::kCoins), tally = p.GetInt(keys::kGetedCoins);
  const int hats = OwnedHats(p);
  if (coins < 0) return "\"coins\" is negative: " + std::to_string(coins);
  if (tally < 0) return "the tally \"getedCoins\" is negative: " + std::to_string(tally);
  if (coins_ >= 0 && coins < coins_ && hats <= ownedHats_)
    return "\"coins\" fell from " + std::to_string(coins_) + " to " + std::to_string(coins) +
           " with no purchase";
  if (tally_ >= 0 && tally < tally_ && tally != 0)
    return "the tally fell from " + std::to_string(tally_) + " to " + std::to_string(tally);
  coins_ = coins;
  tally_ = tally;
  ownedHats_ = hats;

  if (engine.levelName() != level_) {
    level_ = engine.levelName();
    scene_ = nullptr;
    waitingForScene_ = wasShowing_ = false;
    items_ = -1;
  }
  const Obj gmObject = engine.Find("GameManager");
  GameManager* gm = gmObject ? gmObject->Get<GameManager>() : nullptr;
  if (!gm) return {};

  if (gm->PreviousScenes.size() > 5)
    return "PreviousScenes holds " + std::to_string(gm->PreviousScenes.size()) + " scenes";

  if (gm->inventory && gm->inventory->lib) {
    const inventoryController& inv = *gm->inventory;
    const auto& ids = inv.lib->itemID;
    if (inv.CurrentId < -1 || inv.CurrentId > 6)
      return "the selected slot is " + std::to_string(inv.CurrentId);
    if (int(ids.size()) != items::kEntries)
      return "the inventory has " + std::to_string(ids.size()) + " entries";
    int held = 0;
    for (int id : ids) {
      if (id == items::kEmpty) continue;
      if (id < 0 || (!inv.lib->ItemType.empty() && std::size_t(id) >= inv.lib->ItemType.size()))
        return "an inventory entry holds the unknown item " + std::to_string(id);
      ++held;
    }
    // An item moves from one entry to another; no frame gives two at once.
    if (items_ >= 0 && held > items_ + 1)
      return "the inventory went from " + std::to_string(items_) + " to " + std::to_string(held) +
             " items in a frame";
    items_ = held;
  }

  // The director: a scene that ended is followed by the next within the
  // transition's time, unless the run itself is over.
  const Object* scene = gm->CurrentSceneObject.get();
  const bool over = gm->IsDead || GameManager::isEnding;
  if (wasShowing_ && !gm->IsScene) {
    waitingForScene_ = true;
    endedAt_ = tick;
  }
  // The next scene is made in the fixed tick that raises IsScene again.
  if (!wasShowing_ && gm->IsScene && scene) waitingForScene_ = false;
  wasShowing_ = gm->IsScene;
  if (over) endedAt_ = tick;
  if (waitingForScene_ && tick - endedAt_ > kNextSceneTicks)
    return "no scene followed the end of the last one within " + std::to_string(kNextSceneTicks) +
           " fixed ticks";
  if (scene != scene_) {
    scene_ = scene;
    shownAt_ = tick;
  }
  // A scene with nothing to press for this long has no way to end. An item
  // offered in the gift slot is a way on too: taken or thrown away, it lets
  // the scene go on (the refining machine waits for it).
  const bool giftOffered = gm->inventory && gm->inventory->ItemIn(items::kGiftSlot) != items::kEmpty;
  if (!scene || over || HasAWayOn(*scene) || giftOffered) wayAt_ = tick;
  if (tick - std::max(wayAt_, shownAt_) > kStuckTicks)
    return "the scene " + scene->name + " has had nothing to press for " + std::to_string(tick - wayAt_) +
           " fixed ticks";
  return {};
}

}  // namespace fr::soak
