// How the game's one player plays each scene template: one entry per
// template, by name, with the way through it and, where keeping still
// does not lose it, the move that does.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <set>
#include <string_view>
#include <vector>

#include "bot/player.h"
#include "content/chases.h"
#include "content/facility_kit.h"
#include "content/gates.h"
#include "content/hud.h"
#include "content/item_rooms.h"
#include "content/minigame_room.h"
#include "content/puzzles.h"
#include "content/refining.h"
#include "content/rooms.h"
#include "items/interact.h"
#include "items/inventory_controller.h"
#include "items/up_machine_controller.h"
#include "scenes/coffe_controller.h"
#include "scenes/energy_controller.h"

namespace fr::bot {

namespace {

constexpr int kSecond = 60;  // frames

bool Shown(const Object* o) { return o && o->activeInHierarchy(); }

// The object named `name` anywhere in `root`'s tree, wherever the
// scene's layout puts it; null when there is none.
const Object* Seek(const Object& root, std::string_view name) {
  for (const auto& c : root.children()) {
    if (c->name == name) return c.get();
    if (const Object* found = Seek(*c, name)) return found;
  }
  return nullptr;
}

// Taps the first of `names` the scene shows.
bool TapFirst(Player& p, Object& scene, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (Object* o = scene.Find(n); Shown(o)) {
      p.TapOn(*o);
      return true;
    }
  return false;
}

// The code door: watch which key lights up, five times, then type them. A
// player who came in late and missed the first flash tries each digit in
// its place until the display says "Granted".
void CodeDoor(Player& p, Object& s) {
  const Obj scene = s.ref();
  auto key = [&scene](const std::string& name) -> Object* {
    return scene ? scene->Find("Keypad/" + name) : nullptr;
  };
  std::array<Obj, 10> lit;
  for (int d = 0; d < 10; ++d)
    if (Object* l = key(std::string(puzzles::kKey) + std::to_string(d) + "/Lit")) lit[std::size_t(d)] = l->ref();
  std::array<bool, 10> was{};
  std::vector<int> seen;
  // The keys flash a second apart: a second and a half without one after
  // the last means the show is over.
  for (int f = 0, last = 0; f < 12 * kSecond && scene && seen.size() < 5; ++f) {
    for (std::size_t d = 0; d < 10; ++d) {
      const bool now = Shown(lit[d].get());
      if (now && !was[d]) seen.push_back(int(d)), last = f;
      was[d] = now;
    }
    if (!seen.empty() && f - last > 90) break;
    if (!p.Frames(1)) return;
  }
  p.Frames(10);
  auto type = [&](const std::vector<int>& code) {
    for (int digit : code)
      if (Object* k = key(std::string(puzzles::kKey) + std::to_string(digit))) p.TapOn(*k);
    if (Object* enter = key(puzzles::kEnter)) p.TapOn(*enter);
  };
  auto granted = [&scene] {
    const Object* display = scene ? scene->Find("Keypad/Display") : nullptr;
    return display && display->Get<Text>() && display->Get<Text>()->text == "Granted";
  };
  if (seen.size() == 5) {
    type(seen);
  } else if (seen.size() == 4) {
    for (int first = 0; first < 10 && scene && !granted() && !p.RunOver(); ++first) {
      std::vector<int> code = {first};
      code.insert(code.end(), seen.begin(), seen.end());
      type(code);
    }
  }
}

// The card reader: a steady swipe along the reader, neither hurried nor
// slow, of about two thirds of a second.
void CardReader(Player& p, Object& s) {
  Object* reader = s.Find(puzzles::kReader);
  if (!reader) return;
  constexpr int kFrames = 40;
  const Vec2 at = p.Screen(*reader);
  const Vec2 from = at + Vec2{-280, 0}, to = at + Vec2{320, 0};
  p.engine.PointerDown(from);
  p.Frames(1);
  for (int i = 1; i <= kFrames; ++i) {
    p.engine.PointerMove(from + (to - from) * (float(i) / float(kFrames)));
    if (!p.Frames(1)) return;
  }
  p.engine.PointerUp(to);
  p.Frames(1);
}

// The power room as the player sees it: the amount written over each
// lever, which way each lever stands (up: a pull sends its amount to the
// door; down: back to the lab), and the two meters.
struct PowerBoard {
  std::array<float, 3> amount{};
  std::array<bool, 3> toDoor{};
  float door = 0, lab = 0;
  bool open = false;
};

bool ReadBoard(Object& s, PowerBoard& b) {
  for (std::size_t k = 0; k < 3; ++k) {
    const Object* label = s.Find("Amount" + std::to_string(k));
    const Object* lever = s.Find("Lever" + std::to_string(k));
    const Text* text = label ? label->Get<Text>() : nullptr;
    if (!text || text->text.empty() || !lever) return false;
    b.amount[k] = float(std::atoi(text->text.c_str())) / 100.0f;
    b.toDoor[k] = Shown(lever->Find("Up"));
  }
  const Object* door = s.Find("DoorPower");
  const Object* lab = s.Find("LabPower");
  if (!door || !lab || !door->Get<Slider>() || !lab->Get<Slider>()) return false;
  b.door = door->Get<Slider>()->value;
  b.lab = lab->Get<Slider>()->value;
  b.open = Shown(s.Find("DoorOpen"));
  return true;
}

// The shortest order of levers, worked out on paper, that brings the door
// to the mark the prompt names without either side dropping under its
// limit. The amounts are written rounded down: `sure` asks that it work
// whatever the hidden hundredths, else that it can work; `tried` orders are
// left out.
std::string PowerOrder(const PowerBoard& start, bool sure, const std::set<std::string>& tried) {
  constexpr float kHidden = 0.01f;  // what the rounding may have cut off
  struct State {
    std::array<bool, 3> toDoor;
    float doorLo, doorHi, labLo, labHi;
    std::string moves;
  };
  std::deque<State> open = {{start.toDoor, start.door, start.door, start.lab, start.lab, ""}};
  while (!open.empty()) {
    State st = open.front();
    open.pop_front();
    if (st.moves.size() >= 5) continue;
    for (std::size_t k = 0; k < 3; ++k) {
      State n = st;
      const float lo = start.amount[k], hi = start.amount[k] + kHidden;
      if (n.toDoor[k]) {
        n.doorLo += lo, n.doorHi += hi, n.labLo -= hi, n.labHi -= lo;
      } else {
        n.doorLo -= hi, n.doorHi -= lo, n.labLo += lo, n.labHi += hi;
      }
      n.toDoor[k] = !n.toDoor[k];
      n.moves += char('0' + k);
      const float door = sure ? n.doorLo : n.doorHi, lab = sure ? n.labLo : n.labHi;
      if (door < Energy_controller::kOverload || lab < Energy_controller::kOverload) continue;
      if (door >= Energy_controller::kOpens && !tried.count(n.moves)) return n.moves;
      open.push_back(n);
    }
  }
  return "";
}

void PowerRoom(Player& p, Object& s) {
  const Obj scene = s.ref();
  // An order is tried, and when the door stays shut (or the room trips and
  // resets) the next from what the board shows then: first those that work
  // whatever the rounding hides, then those that may.
  std::set<std::string> tried;
  for (int attempt = 0; attempt < 4; ++attempt) {
    PowerBoard board;
    if (!scene || p.RunOver() || !ReadBoard(*scene, board) || board.open) return;
    std::string order = PowerOrder(board, true, tried);
    if (order.empty()) order = PowerOrder(board, false, tried);
    if (order.empty()) return;
    tried.insert(order);
    for (char k : order) {
      if (!scene) return;
      if (Object* lever = scene->Find(std::string("Lever") + k)) p.Tap(p.Screen(*lever));
      if (!p.Frames(12)) return;
    }
  }
}

// The tesla gate: the arc strikes every three seconds, with a crackle a
// second before. The player walks, but stands still near the arc from
// about the crackle until the discharge is over, counting from the last
// strike it saw; until it has seen one it waits short of the arc.
void TeslaGate(Player& p, Object& s) {
  const Obj scene = s.ref();
  Object* walkButton = s.Find(gates::kWalk);
  Object* strike = s.Find(gates::kStrike);
  Object* figure = s.Find(rooms::kSubject);
  if (!walkButton || !strike || !figure) return;
  const Obj arcRef = strike->ref(), me = figure->ref();
  const Vec2 walk = p.Screen(*walkButton);
  const float arc = strike->position().x;
  // Frames from a strike until the crackle of the next, a little early.
  constexpr int kCalmFrames = 95 * 6 / 5;
  int sinceStrike = -1;  // none seen yet
  bool held = false;
  for (int i = 0; i < 30 * kSecond && scene && me && !p.RunOver(); ++i) {
    const bool striking = Shown(arcRef.get());
    if (striking) sinceStrike = 0;
    const float x = me->position().x;
    const bool near = x > arc - 150 && x < arc + 80;
    const bool danger = striking || sinceStrike < 0 || sinceStrike >= kCalmFrames;
    if (!held && !(near && danger)) {
      p.engine.PointerDown(walk);
      held = true;
    } else if (held && near && danger) {
      p.engine.PointerUp(walk);
      held = false;
    }
    p.Frames(1);
    if (sinceStrike >= 0) ++sinceStrike;
  }
  if (held) p.engine.PointerUp(walk);
}

// qor-079's door, gate B's entrance and the warhead's lock: a keycard that
// fits goes on the lock.
void Lock(Player& p, Object& s) {
  if (Object* lock = s.Find(rooms::kProp)) p.DropFittingItem(*lock);
}

// The way down to level 3: its door says which card it wants, and only
// looks at the card.
void LevelThreeEntrance(Player& p, Object& s) {
  if (Object* door = s.Find("Door")) p.DropFittingItem(*door);
}

void GateBEntrance(Player& p, Object& s) {
  if (p.choices.enterGateB) Lock(p, s);
}

// The warhead's lock takes a card for good: it is spent only by a player
// who means to disarm, and once (the lever's label says "(Locked)" until
// then, in every language). The lever toggles, so it is pulled only while
// it stands armed (down).
void WarheadRoom(Player& p, Object& s) {
  if (!p.choices.disarm) return;
  const Obj scene = s.ref();
  auto locked = [&scene] {
    const Object* label = scene ? Seek(*scene, "ArmText") : nullptr;
    const Text* text = label ? label->Get<Text>() : nullptr;
    return !text || text->text.find('(') != std::string::npos || text->text.find("（") != std::string::npos;
  };
  if (locked()) {
    Lock(p, s);
    p.Frames(3);
  }
  if (p.RunOver() || locked()) return;
  if (Object* arm = scene->Find(gates::kArmLever); arm && Shown(arm->Find("Down"))) p.TapOn(*arm);
}

// The drink machine spells its drink one letter a press and serves it at
// the press after the last: the player presses on while the word could be
// a good drink and walks away from acid, slush and glass.
void DrinkMachine(Player& p, Object& s) {
  const Ref<Coffe_controller> m = RefOf<Coffe_controller>(&s);
  Object* display = s.Find("Display");
  if (!m || !display || !display->Get<Text>()) return;
  const Ref<Text> spelled = RefOf<Text>(display);
  const std::vector<std::string>& drinks = m->drinkString;  // the machine's menu
  auto is = [&drinks](const std::string& word, int drink) {
    return std::size_t(drink) < drinks.size() && word == drinks[std::size_t(drink)];
  };
  bool served = false;
  p.Repeat(s.ref(), 25, 20, [&] {
    if (served || !spelled) return;
    const std::string word = spelled->text;
    const bool whole = std::find(drinks.begin(), drinks.end(), word) != drinks.end();
    if (whole && (is(word, Coffe_controller::kDeadly) || is(word, Coffe_controller::kSickening) ||
                  is(word, Coffe_controller::kCutting))) {
      served = true;  // left in the machine
      return;
    }
    if (Object* key = s.Find("Key0")) p.Tap(p.Screen(*key));
    served = whole;
  });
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
  // The mode slider comes up once the machine has taken the item.
  if (!scene || !p.Frames(3) || !Shown(scene->Find(refining::kModes))) return;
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


void Qor012(Player& p, Object& s) {
  // Tapped away from the hole, again and again.
  p.Repeat(s.ref(), 8, 20, [&p, scene = s.ref()] {
    if (Object* area = scene ? scene->Find(facility::kTapArea) : nullptr) p.Tap(p.Screen(*area));
  });
}

void GasCorridor(Player& p, Object& s) {
  // The eyes opened each time the lids begin to close.
  const Obj closing = s.Find("Eyelids/Closing") ? s.Find("Eyelids/Closing")->ref() : Obj{};
  p.Repeat(s.ref(), 1, 20, [&p, closing, scene = s.ref()] {
    if (Shown(closing.get()))
      if (Object* area = scene->Find(facility::kTapArea)) p.Tap(p.Screen(*area));
  });
}

// The camera room: the switch is tapped until the camera's picture goes
// dark.
void CameraRoom(Player& p, Object& s) {
  const Obj scene = s.ref();
  p.Repeat(scene, 10, 8, [&p, &scene] {
    if (Shown(scene->Find("CameraPicture"))) TapFirst(p, *scene, {"Switch"});
  });
}

// Steps back from the dark `steps` times.
void StepBack(Player& p, Object& s, int steps) {
  const Obj scene = s.ref();
  for (int i = 0; i < steps && scene; ++i) {
    TapFirst(p, *scene, {"StepBack"});
    p.Frames(10);
  }
}

void CandyBowl(Player& p, Object& s) {
  // Two candies are a treat; a third is one too many.
  if (p.candiesTaken >= 2 || !TapFirst(p, s, {"Bowl"})) return;
  if (p.inventory().ItemIn(items::kGiftSlot) == items::kCandy) ++p.candiesTaken;
}

void SecureMinigame(Player& p, Object& s) {
  Object* beacon = s.Find("Beacon");
  if (!beacon) return;
  // Walked to the beacon where the room has a joystick, else the figure is
  // dragged there.
  if (s.Find(std::string("MinigameCanvas/") + minigame::kJoystick)) {
    WalkTo(p, s, beacon->position(), 30 * kSecond);
  } else if (Object* subject = s.Find(facility::kSubject)) {
    p.Drag(p.Screen(*subject), p.Screen(*beacon));
  }
}

// Eyes shut before qor-173: a touch anywhere opens them in time.
void EyesScene(Player& p, Object& s) {
  if (Object* touch = s.Find("MinigameCanvas/Touch")) p.TapOn(*touch);
}

// Cuts wire `wire` of the box.
void Cut(Player& p, Object& s, int wire) {
  TapFirst(p, s, {(std::string(puzzles::kWire) + std::to_string(wire)).c_str()});
}

// The wire whose cable, followed from the box, runs into the door's frame;
// -1 when none is seen to.
int WireToTheDoor(Object& s) {
  const Object* door = s.Find("Door");
  const Image* doorPicture = door ? door->Get<Image>() : nullptr;
  if (!doorPicture) return -1;
  const Vec2 doorAt = door->position().xy(), doorHalf = doorPicture->size * 0.5f;
  for (int i = 0; i < 3; ++i) {
    const Object* cable = s.Find(std::string(puzzles::kWireCable) + std::to_string(i));
    if (!Shown(cable)) continue;
    for (const auto& run : cable->children()) {
      const auto* im = run->Get<Image>();
      if (!im) continue;
      const Vec2 at = run->position().xy(), half = im->size * 0.5f;
      if (std::abs(at.x - doorAt.x) < half.x + doorHalf.x && std::abs(at.y - doorAt.y) < half.y + doorHalf.y) return i;
    }
  }
  return -1;
}

// The wire box: the wire that runs to the door is cut; with no way to tell,
// a guess (waiting kills for sure).
void WireBox(Player& p, Object& s) { Cut(p, s, std::max(WireToTheDoor(s), 0)); }

// A wire that does not run to the door.
void WrongWire(Player& p, Object& s) { Cut(p, s, (std::max(WireToTheDoor(s), 0) + 1) % 3); }

void Still(Player&, Object&) {}

// Taps the screen's middle `taps` times, `apart` frames apart.
void TapMiddle(Player& p, int taps, int apart) {
  for (int i = 0; i < taps; ++i) {
    p.Tap({0, 0});
    p.Frames(apart);
  }
}

// Walks the figure into what hunts it.
void WalkInto(Player& p, Object& s, const char* hunter) {
  if (Object* h = s.Find(hunter)) WalkTo(p, s, h->position(), 6 * kSecond, false);
}

}  // namespace

void Player::PlayUnknown(Player& p, Object& scene) {
  // A minigame: walked with the joystick.
  if (scene.Find(std::string("MinigameCanvas/") + minigame::kJoystick)) {
    WalkTheMinigame(p, scene);
    return;
  }
  if (TapFirst(p, scene, {rooms::kContinue, rooms::kStop})) return;
  if (Object* prop = scene.Find(rooms::kProp); Shown(prop)) {
    if (prop->Get<Interact>())
      p.DropFittingItem(*prop);
    else
      p.TapOn(*prop);
  }
}

const std::map<std::string, ScenePlay>& Player::Scenes() {
  // The rooms that show one thing to tap, or one lock to open with a card.
  const Strategy obvious = PlayUnknown;
  static const std::map<std::string, ScenePlay> table = {
      {"StartScene", {obvious}},
      // Pool 1.
      {"Qor012", {.play = Qor012, .timed = true}},
      // Survived by keeping still: a look at qor-096, or a touch of
      // qor-409's crystal, kills.
      {"Qor096", {Still, [](Player& p, Object&) { TapMiddle(p, 1, 1); }}},
      {"Qor409", {Still, [](Player& p, Object&) { TapMiddle(p, 5, 2); }}},
      {"Screamer", {Still}},
      {"GasCorridor", {.play = GasCorridor, .timed = true}},
      {"PowerRoom", {.play = PowerRoom, .timed = true}},
      {"CameraRoom", {CameraRoom}},
      {"DrinkMachine", {DrinkMachine}},
      // Four steps back from what comes out of the dark; two are too few.
      {"Corridor", {[](Player& p, Object& s) { StepBack(p, s, 4); },
                    [](Player& p, Object& s) { StepBack(p, s, 2); }}},
      {"CandyBowl", {CandyBowl}},
      {"Hole", {Hole}},
      {"LaserGrid", {obvious}},
      // The vent's loose grate gives by itself: no squeeze past its edges.
      {"VentGrate", {Still, [](Player& p, Object& s) { TapFirst(p, s, {rooms::kProp}); }}},
      {"BreakScene", {[](Player& p, Object& s) { TapFirst(p, s, {rooms::kContinue}); }}},
      {"CodeDoor", {.play = CodeDoor, .timed = true}},
      {"CardReader", {.play = CardReader, .timed = true}},
      {"WireBox", {WireBox, WrongWire}},
      {"ItemRoom", {SearchRoom}},
      {"MedicalRoom", {SearchRoom}},
      // Pool 2.
      {"DarkLab", {obvious}},
      {"CheckpointLift", {obvious}},
      {"RemoteDoorControl", {[](Player& p, Object& s) { TapFirst(p, s, {"Switch"}); }}},
      {"SecureMinigame", {.play = SecureMinigame, .timed = true}},
      // The chases: walked to the way out with the joystick.
      {"Qor106Chase",
       {WalkTheMinigame, [](Player& p, Object& s) { WalkInto(p, s, chases::kQor106); }, true}},
      // Walking into qor-106 here is the way into its pocket dimension.
      {"Qor106Drag",
       {WalkTheMinigame, [](Player& p, Object& s) { WalkInto(p, s, chases::kQor106); }, true}},
      {"Qor049Chase",
       {WalkTheMinigame, [](Player& p, Object& s) { WalkInto(p, s, chases::kQor049); }, true}},
      {"Qor173Chase",
       {WalkTheMinigame, [](Player& p, Object& s) { WalkInto(p, s, chases::kQor173); }, true}},
      {"PocketDimension", {.play = WalkTheMinigame, .timed = true}},
      {"EyesScene", {.play = EyesScene, .timed = true}},
      {"RefiningMachine", {RefiningMachine}},
      // The story.
      {"Navigator", {[](Player& p, Object& s) { TapFirst(p, s, {"FollowStory"}); }}},
      {"Door079", {Lock}},
      {"Terminal079", {Still}},
      {"LevelThreeEntrance", {LevelThreeEntrance}},
      {"SideDoor", {obvious}},
      {"WarheadRoom", {WarheadRoom}},
      {"GateBEntrance", {GateBEntrance}},
      {"GateBSequence", {Still}},
      {"TeslaGate", {.play = TeslaGate, .timed = true}},
      // The endings play by themselves, and put the bag away for good.
      {"GateAEnding0", {.play = Still, .timed = true}},
      {"GateAEnding1", {.play = Still, .timed = true}},
      {"GateAEnding2", {.play = Still, .timed = true}},
      {"DoorEnding", {.play = Still, .timed = true}},
  };
  return table;
}

}  // namespace fr::bot
