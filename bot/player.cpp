#include "bot/player.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "content/facility_kit.h"
#include "content/gates.h"
#include "content/hud.h"
#include "content/item_rooms.h"
#include "content/menu.h"
#include "content/minigame_room.h"
#include "content/puzzles.h"
#include "content/refining.h"
#include "content/rooms.h"
#include "items/interact.h"
#include "items/inventory_controller.h"
#include "items/up_machine_controller.h"
#include "platform/ads.h"
#include "player/player_stats.h"
#include "run/game_manager.h"
#include "run/story_manager.h"
#include "scenes/card_swipe.h"
#include "scenes/coffe_controller.h"
#include "scenes/energy_controller.h"
#include "scenes/tesla_gate.h"
#include "scenes/wire_cut.h"

namespace fr::bot {

namespace {

constexpr int kSecond = 60;  // frames

bool Shown(const Object* o) { return o && o->activeInHierarchy(); }

// Taps the first of `names` the scene shows.
bool TapFirst(Player& p, Object& scene, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (Object* o = scene.Find(n); Shown(o)) {
      p.TapOn(*o);
      return true;
    }
  return false;
}

// The code door: watch which key lights up, five times, then type them.
void CodeDoor(Player& p, Object& s) {
  const Obj scene = s.ref();
  std::array<Obj, 10> lit;
  for (int d = 0; d < 10; ++d)
    if (Object* l = s.Find("Keypad/" + std::string(puzzles::kKey) + std::to_string(d) + "/Lit"))
      lit[std::size_t(d)] = l->ref();
  std::array<bool, 10> was{};
  std::vector<int> seen;
  for (int f = 0; f < 12 * kSecond && scene && seen.size() < 5; ++f) {
    for (std::size_t d = 0; d < 10; ++d) {
      const bool now = Shown(lit[d].get());
      if (now && !was[d]) seen.push_back(int(d));
      was[d] = now;
    }
    if (!p.Frames(1)) return;
  }
  p.Frames(10);
  for (int digit : seen) {
    if (!scene) return;
    if (Object* key = scene->Find("Keypad/" + std::string(puzzles::kKey) + std::to_string(digit)))
      p.TapOn(*key);
  }
  if (scene)
    if (Object* enter = scene->Find(std::string("Keypad/") + puzzles::kEnter)) p.TapOn(*enter);
}

// The card reader: a steady swipe along the reader, neither hurried nor
// slow, that takes about as long as the reader's window is wide.
void CardReader(Player& p, Object& s) {
  Object* reader = s.Find(puzzles::kReader);
  if (!reader) return;
  const auto* swipe = s.GetInChildren<CardSwipe>();
  // Frames for the swipe: the middle of the reader's window, in ticks,
  // is 5/6 of it in frames.
  const int ticks = swipe && swipe->max > swipe->min ? (swipe->min + swipe->max) / 2 : 17;
  const int frames = std::max(4, ticks * 6 / 5);
  const Vec2 at = p.Screen(*reader);
  const Vec2 from = at + Vec2{-280, 0}, to = at + Vec2{320, 0};
  p.engine.PointerDown(from);
  p.Frames(1);
  for (int i = 1; i <= frames; ++i) {
    p.engine.PointerMove(from + (to - from) * (float(i) / float(frames)));
    if (!p.Frames(1)) return;
  }
  p.engine.PointerUp(to);
  p.Frames(1);
}

// The power room: what each line does is written beside its lever; the
// player works out on paper the shortest order of levers that opens the
// door without overloading either line.
void PowerRoom(Player& p, Object& s) {
  const auto* room = s.GetInChildren<Energy_controller>();
  if (!room) return;
  struct State {
    std::array<int, 3> left;
    float door, other;
    std::string moves;
  };
  std::deque<State> open = {{room->isLeft, room->doorValue, room->otherValue, ""}};
  std::string best;
  while (!open.empty() && best.empty()) {
    State st = open.front();
    open.pop_front();
    if (st.moves.size() >= 5) continue;
    for (int k = 0; k < 3 && best.empty(); ++k) {
      State n = st;
      const std::size_t j = std::size_t(room->valuesNumbers[std::size_t(k)]);
      const float d = n.left[j] != 0 ? room->ZN[j] : -room->ZN[j];
      n.door += d;
      n.other -= d;
      n.left[j] = n.left[j] != 0 ? 0 : 1;
      n.moves += char('0' + k);
      if (n.door < Energy_controller::kOverload || n.other < Energy_controller::kOverload) continue;
      if (n.door >= Energy_controller::kOpens) best = n.moves;
      open.push_back(n);
    }
  }
  const Obj scene = s.ref();
  for (char k : best) {
    if (!scene) return;
    if (Object* lever = scene->Find(std::string("Lever") + k)) p.Tap(p.Screen(*lever));
    if (!p.Frames(12)) return;
  }
}

// The tesla gate: walk, but stand still from the crackle until the
// discharge is over while near the arc.
void TeslaGate(Player& p, Object& s) {
  const Ref<TeslaGateScene> gate = RefOf<TeslaGateScene>(&s);
  Object* walkButton = s.Find(gates::kWalk);
  Object* strike = s.Find(gates::kStrike);
  if (!gate || !walkButton || !strike) return;
  const Vec2 walk = p.Screen(*walkButton);
  const float arc = strike->position().x;
  bool held = false;
  for (int i = 0; i < 30 * kSecond && gate && !p.RunOver(); ++i) {
    const Object* figure = gate->PlayerTransform.get();
    if (!figure) break;
    const float x = figure->position().x;
    const bool near = x > arc - 150 && x < arc + 80;
    const bool danger = gate->timer >= 95 || Shown(gate->StrikeObject.get());
    if (!held && !(near && danger)) {
      p.engine.PointerDown(walk);
      held = true;
    } else if (held && near && danger) {
      p.engine.PointerUp(walk);
      held = false;
    }
    p.Frames(1);
  }
  if (held) p.engine.PointerUp(walk);
}

// qor-079's door, gate B's entrance and the warhead's lock: a keycard that
// fits goes on the lock.
void Lock(Player& p, Object& s) {
  if (Object* lock = s.Find(rooms::kProp)) p.DropFittingItem(*lock);
}

void GateBEntrance(Player& p, Object& s) {
  if (p.choices.enterGateB) Lock(p, s);
}

// The warhead's lock takes a card for good: it is spent only by a player
// who means to disarm, and once. The lever toggles, so it is pulled only
// while the panel reads armed.
void WarheadRoom(Player& p, Object& s) {
  if (!p.choices.disarm) return;
  const Obj scene = s.ref();
  if (p.story().alphaAccess != 1) {
    Lock(p, s);
    p.Frames(3);
  }
  if (!scene || p.RunOver() || p.story().alphaAccess != 1 || p.story().alpha != 1) return;
  if (Object* arm = scene->Find(gates::kArmLever)) p.TapOn(*arm);
}

void DrinkMachine(Player& p, Object& s) {
  const Ref<Coffe_controller> m = RefOf<Coffe_controller>(&s);
  // Acid, slush and glass stay in the machine.
  if (!m || m->rndDrink == 0 || m->rndDrink == 3 || m->rndDrink == 6) return;
  p.Repeat(s.ref(), 25, 20, [&] {
    if (m && !m->goEnd)
      if (Object* key = m->gameObject().Find("Key0")) p.Tap(p.Screen(*key));
  });
}

// Worth more than a blind draw from the hole.
// What a carried item is worth to a player who means to live and take the
// story on: remedies and the keycards the story's locks take first.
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

bool Keeps(int id) { return Worth(id) >= 40; }

// The hole swaps the first thing the player carries for something from its
// depths; an empty hand comes back cut. The scene ends by itself either way.
void Hole(Player& p, Object& s) {
  int first = items::kEmpty;
  for (int i = 0; i < items::kRegularSlots && first == items::kEmpty; ++i) first = p.inventory().ItemIn(i);
  if (first != items::kEmpty && !Keeps(first)) TapFirst(p, s, {"TheHole"});
}

// The storeroom and the first-aid station: one search, and what it finds
// waits in the gift frame until claimed; the room ends once it is empty.
void SearchRoom(Player& p, Object& s) {
  const Obj scene = s.ref();
  if (!TapFirst(p, s, {item_rooms::kSearch})) return;
  for (int i = 0; i < 3 * kSecond && scene && p.inventory().ItemIn(items::kGiftSlot) == items::kEmpty; ++i)
    if (!p.Frames(1)) return;
  p.LookAfterYourself();
}

// What goes into the refining machine, and in which mode: a candy in mode
// 0 always comes out a first aid kit; eye drops or old pills in mode 1 come
// out a bandage or a kit (the pills at a risk); a level 1 or 2 keycard
// climbs in mode 1 (mostly one rung, at a small risk) toward the level 3
// that the story's locks take. A player with remedies to spare climbs.
struct Refine {
  int slot = -1;
  int mode = 2;
};

Refine ToRefine(const inventoryController& inv) {
  auto find = [&inv](int id) {
    for (int i = 0; i < items::kRegularSlots; ++i)
      if (inv.ItemIn(i) == id) return i;
    return -1;
  };
  int remedies = 0, usable = 0;
  for (int i = 0; i < items::kRegularSlots; ++i) {
    const int id = inv.ItemIn(i);
    remedies += id == items::kMedkit || id == items::kMedicalKit || id == items::kBandage ? 1 : 0;
    usable += id >= 3 && id <= 6 ? 1 : 0;
  }
  // Two cards a lock takes (one for qor-079's door, one for a gate) are
  // enough; the master card fits none of those locks, but mode 1 makes a
  // level 5 or 6 card of it; a level 2 card climbs to 3 sooner than a 1.
  auto card = [&]() -> Refine {
    if (usable >= 2) return {};
    if (const int master = find(27); master >= 0) return {master, 1};
    if (const int two = find(2); two >= 0) return {two, 1};
    return {find(1), 1};
  };
  // Remedies first while the player carries fewer than two.
  if (remedies >= 2)
    if (const Refine c = card(); c.slot >= 0) return c;
  if (const int candy = find(items::kCandy); candy >= 0) return {candy, 0};
  if (const int drops = find(items::kEyeDrops); drops >= 0) return {drops, 1};
  if (const int pills = find(21); pills >= 0) return {pills, 1};
  return card();
}

// The refining machine: the item goes in, the mode slider is set, the
// start slider pulled to its end, and the result claimed from the gift
// frame. With nothing worth refining the machine gives up by itself.
void RefiningMachine(Player& p, Object& s) {
  const Obj scene = s.ref();
  p.LookAfterYourself();
  const Refine what = ToRefine(p.inventory());
  Object* input = s.Find(refining::kInput);
  auto* machine = s.Get<upMachineController>();
  if (what.slot < 0 || !input || !machine) return;
  p.OpenBag();
  p.Drag(hud::SlotAt(what.slot), p.Screen(*input));
  if (!scene || !p.Frames(3) || machine->status != 1) return;
  // The slider's five bands each take a fifth of its track.
  if (Object* modes = scene->Find(refining::kModes))
    if (const auto* slider = modes->Get<Slider>()) {
      p.Tap(p.Screen(*modes) + Vec2{slider->size.x * (0.2f * float(what.mode) + 0.1f - 0.5f), 0});
      p.Frames(2);
    }
  if (Object* start = scene->Find(refining::kStart)) {
    const Vec2 at = p.Screen(*start);
    p.Drag(at - Vec2{140, 0}, at + Vec2{160, 0});
  }
  for (int i = 0; i < 5 * kSecond && scene && p.inventory().ItemIn(items::kGiftSlot) == items::kEmpty; ++i)
    if (!p.Frames(1)) return;
  p.LookAfterYourself();
}

}  // namespace

const std::map<std::string, Strategy>& Player::Strategies() {
  static const std::map<std::string, Strategy> table = {
      {"BreakScene", [](Player& p, Object& s) { TapFirst(p, s, {rooms::kContinue}); }},
      {"Navigator", [](Player& p, Object& s) { TapFirst(p, s, {"FollowStory"}); }},
      {"Qor012",
       [](Player& p, Object& s) {
         p.Repeat(s.ref(), 8, 20, [&p, scene = s.ref()] {
           if (Object* area = scene ? scene->Find(facility::kTapArea) : nullptr) p.Tap(p.Screen(*area));
         });
       }},
      {"GasCorridor",
       [](Player& p, Object& s) {
         const Obj closing = s.Find("Eyelids/Closing") ? s.Find("Eyelids/Closing")->ref() : Obj{};
         p.Repeat(s.ref(), 1, 20, [&p, closing, scene = s.ref()] {
           if (Shown(closing.get()))
             if (Object* area = scene->Find(facility::kTapArea)) p.Tap(p.Screen(*area));
         });
       }},
      {"PowerRoom", PowerRoom},
      {"CameraRoom", [](Player& p, Object& s) { TapFirst(p, s, {"Switch"}); }},
      {"RemoteDoorControl", [](Player& p, Object& s) { TapFirst(p, s, {"Switch"}); }},
      {"DrinkMachine", DrinkMachine},
      {"Corridor",
       [](Player& p, Object& s) {
         const Obj scene = s.ref();
         for (int i = 0; i < 4 && scene; ++i) {
           TapFirst(p, *scene, {"StepBack"});
           p.Frames(10);
         }
       }},
      {"CandyBowl",
       [](Player& p, Object& s) {
         // Two candies are a treat; a third is one too many.
         if (p.inventory().isCandy < 2) TapFirst(p, s, {"Bowl"});
       }},
      {"SecureMinigame",
       [](Player& p, Object& s) {
         Object* beacon = s.Find("Beacon");
         if (!beacon) return;
         // Walked to the beacon where the room has a joystick, else the
         // figure is dragged there.
         if (s.Find(std::string("MinigameCanvas/") + minigame::kJoystick)) {
           WalkTo(p, s, beacon->position(), 30 * kSecond);
         } else if (Object* subject = s.Find(facility::kSubject)) {
           p.Drag(p.Screen(*subject), p.Screen(*beacon));
         }
       }},
      {"Hole", Hole},
      {"ItemRoom", SearchRoom},
      {"MedicalRoom", SearchRoom},
      {"RefiningMachine", RefiningMachine},
      // Eyes shut before qor-173: a touch anywhere opens them in time.
      {"EyesScene",
       [](Player& p, Object& s) {
         if (Object* touch = s.Find("MinigameCanvas/Touch")) p.TapOn(*touch);
       }},
      {"CodeDoor", CodeDoor},
      {"CardReader", CardReader},
      {"WireBox",
       [](Player& p, Object& s) {
         // The prompt says which wire runs to the door.
         TapFirst(p, s, {(std::string(puzzles::kWire) + std::to_string(Wire_cut::kOpeningWire)).c_str()});
       }},
      {"Door079", Lock},
      {"GateBEntrance", GateBEntrance},
      {"WarheadRoom", WarheadRoom},
      {"TeslaGate", TeslaGate},
      // Scenes that play by themselves, and those survived by keeping still.
      {"Terminal079", [](Player&, Object&) {}},
      {"GateBSequence", [](Player&, Object&) {}},
      {"DoorEnding", [](Player&, Object&) {}},
      {"Qor096", [](Player&, Object&) {}},
      {"Qor409", [](Player&, Object&) {}},
      {"Screamer", [](Player&, Object&) {}},
  };
  return table;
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
  return name == "GasCorridor" || name == "Qor012" || name == "SecureMinigame" || name == "PowerRoom" ||
         name == "CodeDoor" || name == "CardReader" || name == "TeslaGate" || name == "EyesScene" ||
         name.find("Chase") != std::string::npos || name == "Qor106Drag" || name == "PocketDimension";
}

void Player::Play(Object& scene) {
  const std::string name = scene.name;
  if (!Timed(name)) LookAfterYourself();
  if (RunOver() || !scene.activeInHierarchy()) return;
  const auto& table = Strategies();
  if (auto it = table.find(name); it != table.end()) {
    it->second(*this, scene);
    return;
  }
  if (name.rfind("GateAEnding", 0) == 0) return;
  // The chases and the pocket dimension: walked with the joystick.
  if (scene.Find(std::string("MinigameCanvas/") + minigame::kJoystick)) {
    WalkTheMinigame(*this, scene);
    return;
  }
  // A scene the bot does not know: the obvious thing to press, else an
  // item that fits the thing on show, else keep still.
  if (TapFirst(*this, scene, {rooms::kContinue, rooms::kStop})) return;
  if (Object* prop = scene.Find(rooms::kProp); Shown(prop)) {
    if (prop->Get<Interact>())
      DropFittingItem(*prop);
    else
      TapOn(*prop);
  }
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
  Drag(hud::SlotAt(items::kGiftSlot), slot >= 0 ? hud::SlotAt(slot) : hud::kGarbageAt);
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
