// The player's hands and eyes: taps, drags, the bag, the finds and the
// remedies, and what it makes of what it carries.
#include "bot/player.h"

#include <algorithm>

#include "content/hud.h"
#include "content/menu.h"
#include "items/interact.h"
#include "items/inventory_controller.h"
#include "items/item_ids.h"
#include "platform/ads.h"
#include "player/player_stats.h"
#include "run/game_manager.h"
#include "run/story_manager.h"

namespace fr::bot {

namespace {

constexpr int kSecond = 60;  // frames

bool Shown(const Object* o) { return o && o->activeInHierarchy(); }

}  // namespace

int Worth(int id) {
  switch (id) {
    case items::kEmpty:
      return -1;
    case 27:
      return 78;  // the master card: no story lock takes it, refined it is a 5 or 6
    case items::kMedkit:
    case items::kMedicalKit:
      return 95;
    case items::kBandage:
      return 90;
    case 6:
    case 5:
    case 4:
    case 3:
      return 80 + id;
    case 2:
      return 60;
    case 1:
      return 55;
    case items::kCandy:
      return 70;  // a kit, once refined
    case items::kNavigator:
      return 50;
    case items::kEyeDrops:
      return 45;
    case items::kBattery:
      return 40;
    default:
      return 10;
  }
}

Player::Player(Engine& e, std::uint64_t seed) : engine(e) {
  // The bot's own choices come from a generator of their own, so that they
  // never change the game's random numbers.
  std::mt19937_64 rng(seed ^ 0x9E3779B97F4A7C15ULL);
  choices.disarm = (rng() & 1) != 0;
  // Most players who reach gate B go through.
  choices.enterGateB = rng() % 4 != 0;
}

bool Player::Timed(const std::string& name) {
  const auto it = Scenes().find(name);
  return it != Scenes().end() && it->second.timed;
}

void Player::Play(Object& scene) {
  const std::string name = scene.name;
  if (RunOver()) return;
  if (!Timed(name)) LookAfterYourself();
  if (RunOver() || !scene.activeInHierarchy()) return;
  const auto it = Scenes().find(name);
  (it != Scenes().end() ? it->second.play : Strategy(PlayUnknown))(*this, scene);
}

void Player::Lose(Object& scene) {
  const auto it = Scenes().find(scene.name);
  if (it != Scenes().end() && it->second.lose && !RunOver()) it->second.lose(*this, scene);
}

void Player::StartFromMenu() {
  // A fresh store asks for consent to personalised ads first: no.
  if (Obj consent = engine.Find(menu::kConsent); consent && consent->activeInHierarchy()) {
    if (Object* no = consent->Find("No")) TapOn(*no);
    return;
  }
  if (Obj button = engine.Find(menu::kStart); button && button->activeInHierarchy()) TapOn(*button);
}

void Player::LookAfterYourself() {
  Claim();
  Treat();
}

int Player::FreeSlot() const {
  for (int i = 0; i < items::kRegularSlots; ++i)
    if (inventory().ItemIn(i) == items::kEmpty) return i;
  return -1;
}

void Player::OpenBag() {
  inventoryController& inv = inventory();
  if (inv.inventoryUI && !inv.inventoryUI->activeSelf())
    if (Obj bag = engine.Find(hud::kBag)) TapOn(*bag);
}

void Player::Claim() {
  inventoryController& inv = inventory();
  const int gift = inv.ItemIn(items::kGiftSlot);
  if (!Shown(inv.AddItemObject.get()) || gift == items::kEmpty) return;
  OpenBag();
  int slot = FreeSlot();
  if (slot < 0) {
    // With the slots full, the least worth of what is carried makes room
    // for a better find; else the find goes in the bin.
    int worst = 0;
    for (int i = 1; i < items::kRegularSlots; ++i)
      if (Worth(inv.ItemIn(i)) < Worth(inv.ItemIn(worst))) worst = i;
    if (Worth(inv.ItemIn(worst)) < Worth(gift)) {
      Drag(hud::SlotAt(worst), hud::kGarbageAt);
      if (inv.ItemIn(worst) == items::kEmpty) slot = worst;
    }
  }
  // From where the frame stands in this scene.
  const bool shown = std::size_t(items::kGiftSlot) < inv.slot.size() && inv.slot[items::kGiftSlot];
  const Vec2 from = shown ? inv.slot[items::kGiftSlot]->position().xy() : hud::SlotAt(items::kGiftSlot);
  Drag(from, slot >= 0 ? hud::SlotAt(slot) : hud::kGarbageAt);
}

void Player::Treat() {
  for (int round = 0; round < 2; ++round) {
    PlayerStats& st = stats();
    const bool bleeding = st.BloodStatus >= 0, ill = st.ColdStatus >= 0;
    if (!bleeding && !ill) return;
    // A bandage for a wound, so that a kit stays for an illness.
    int remedy = -1;
    for (int i = 0; i < items::kRegularSlots && bleeding && remedy < 0; ++i)
      if (inventory().ItemIn(i) == items::kBandage) remedy = i;
    for (int i = 0; i < items::kRegularSlots && remedy < 0; ++i) {
      const int id = inventory().ItemIn(i);
      if (id == items::kMedkit || id == items::kMedicalKit) remedy = i;
    }
    if (remedy < 0) return;
    OpenBag();
    inventoryController& inv = inventory();
    // A tap selects the slot (a second tap on a selected slot lets it go).
    if (inv.CurrentId != remedy) Tap(hud::SlotAt(remedy));
    Frames(1);
    if (Obj use = engine.Find(hud::kUse)) TapOn(*use);
    Frames(2);
  }
}

bool Player::DropFittingItem(Object& target) {
  const auto* lock = target.Get<Interact>();
  if (!lock) return false;
  LookAfterYourself();
  // Of what fits, what is worth least (a level 3 card rather than the
  // master card); a target that takes anything takes what the player can
  // best spare, never a remedy or a card the story's locks take.
  int best = -1;
  for (int i = 0; i < items::kRegularSlots; ++i) {
    const int id = inventory().ItemIn(i);
    if (id == items::kEmpty) continue;
    const bool fits =
        std::find(lock->NeededObject.begin(), lock->NeededObject.end(), id) != lock->NeededObject.end();
    const bool spare = lock->NoItem && Worth(id) < 75;
    if ((fits || spare) && (best < 0 || Worth(id) < Worth(inventory().ItemIn(best)))) best = i;
  }
  if (best < 0) return false;
  OpenBag();
  Drag(hud::SlotAt(best), Screen(target));
  return true;
}

void Player::Repeat(const Obj& scene, int every, int seconds, const std::function<void()>& act) {
  for (int i = 0; i < seconds * kSecond && scene && !RunOver(); i += every) {
    act();
    for (int k = 0; k < every && scene; ++k)
      if (!Frames(1)) return;
  }
}

bool Player::RunOver() const {
  Obj d = engine.Find("GameManager");
  auto* gm = d ? d->Get<GameManager>() : nullptr;
  return !gm || gm->IsDead || GameManager::isEnding;
}

bool Player::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    if (RunOver()) return false;
    CloseAd();
    engine.StepFrame();
  }
  return !RunOver();
}

void Player::CloseAd() {
  // An ad between scenes stops the game; it is closed as soon as it lets
  // itself be.
  AdsSdk& ads = engine.ads();
  if (ads.Showing() && ads.Closable()) engine.Tap(AdsSdk::CloseControl());
}

Vec2 Player::Screen(const Object& o) const {
  for (const Object* p = &o; p; p = p->parent())
    if (p->Get<Canvas>()) return o.position().xy();
  const Camera* cam = engine.ActiveCamera();
  if (!cam) return o.position().xy();
  const Vec3 c = cam->gameObject().position();
  const Vec3 w = o.position();
  return {(w.x - c.x) * cam->zoom, (w.y - c.y) * cam->zoom};
}

void Player::Tap(Vec2 at) { engine.Tap(at); }

void Player::TapOn(const Object& o) {
  engine.Tap(Screen(o));
  Frames(1);
}

void Player::Drag(Vec2 from, Vec2 to) {
  engine.PointerDown(from);
  Frames(1);
  // A finger moves in small steps, so what it leaves ends before what it
  // reaches begins.
  const int steps = std::max(4, int((to - from).Length() / 20));
  for (int i = 1; i <= steps; ++i) {
    engine.PointerMove(from + (to - from) * (float(i) / float(steps)));
    Frames(2);
  }
  Frames(4);  // held there long enough for the contacts to be seen
  engine.PointerUp(to);
  Frames(3);
}

GameManager& Player::director() const { return *engine.Find("GameManager")->Get<GameManager>(); }
StoryManager& Player::story() const { return *engine.Find("GameManager")->Get<StoryManager>(); }
PlayerStats& Player::stats() const { return *engine.Find("PlayerStatus")->Get<PlayerStats>(); }
inventoryController& Player::inventory() const {
  return *engine.Find("InventoryObj")->Get<inventoryController>();
}

}  // namespace fr::bot
