// A player who knows every room of the game level: it plays the scene on
// show to its end the way a person would, with taps and drags, and looks at
// what a careful person would see (which drink the machine spells, which
// lever moves which line) to stay alive. Between scenes it treats a wound
// or an illness with a first aid kit from the bag.
#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <string>

#include "content/facility_kit.h"
#include "content/hud.h"
#include "content/rooms.h"
#include "scenes/coffe_controller.h"
#include "scenes/energy_controller.h"
#include "scenes/gas_controller.h"
#include "tests/content/game_fixture.h"
#include "tests/content/scene_player.h"
#include "tests/content/story_player.h"

namespace fr::test {

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(Game& game) : g(game) {}

  // Plays the scene on show; true once the next scene is on show.
  bool Play() {
    Object* s = g.scene();
    if (!s) return false;
    const std::string name = s->name;
    if (!Timed(name)) Treat();
    // A scene that runs by itself may have ended during the treatment.
    s = g.scene();
    if (!s || s->name != name) return s || g.NextSceneWithin(60 * 25);
    // A handle that reads empty once the scene is gone.
    const Obj scene = s->ref();
    auto tap = [&](const char* what) {
      if (scene)
        if (Object* o = scene->Find(what)) g.engine->Tap(g.Screen(*o));
    };
    if (name == "BreakScene") {
      g.TapOn(*s->Find(rooms::kContinue));
    } else if (Object* stop = s->Find(rooms::kStop)) {
      g.TapOn(*stop);
    } else if (name == "Qor012") {
      return Repeat([&] { tap(facility::kTapArea); }, 8);
    } else if (name == "GasCorridor") {
      const Obj closing = s->Find("Eyelids/Closing")->ref();
      return Repeat(
          [&] {
            if (closing && closing->activeInHierarchy()) tap(facility::kTapArea);
          },
          1);
    } else if (name == "PowerRoom") {
      SolvePower(*s->Get<Energy_controller>(), *s);
    } else if (name == "CameraRoom") {
      g.engine->Tap(g.Screen(*s->Find("Switch")));
    } else if (name == "DrinkMachine") {
      const Ref<Coffe_controller> m = RefOf<Coffe_controller>(s);
      // Acid, slush and glass stay in the machine.
      if (m->rndDrink != 0 && m->rndDrink != 3 && m->rndDrink != 6)
        return Repeat(
            [&] {
              if (m && !m->goEnd) tap("Key0");
            },
            25);
    } else if (name == "Corridor") {
      for (int i = 0; i < 4; ++i) {
        g.TapOn(*s->Find("StepBack"));
        g.Frames(10);
      }
    } else if (name == "CandyBowl") {
      if (g.inventory().isCandy < 2) g.TapOn(*s->Find("Bowl"));
    } else if (name == "RemoteDoorControl") {
      g.engine->Tap(g.Screen(*s->Find("Switch")));
    } else if (name == "SecureMinigame") {
      WalkTo(g, *s, s->Find("Beacon")->position());
    } else if (name == "Navigator") {
      g.TapOn(*s->Find("FollowStory"));
    } else if (PlayScene(g)) {
      // A puzzle, a gate or the terminal: played by the story's player.
    } else if (FindsItsOwnWay(*s)) {
      // An item room, the refining machine or a minigame.
      PlayScene(g, *s);
    } else if (Object* prop = s->Find(rooms::kProp); prop && prop->tag != "Interact") {
      g.TapOn(*prop);
    }
    // Everything else (qor-096, qor-409, the screamer, the hole with empty
    // hands, a door without its keycard) is survived by keeping still.
    // The longest scene, qor-079's terminal, talks for 20 seconds.
    return g.NextSceneWithin(60 * 25);
  }

  // Scenes where a trip to the bag would cost the player the room.
  static bool Timed(const std::string& name) {
    return name == "GasCorridor" || name == "Qor012" || name == "SecureMinigame" || name == "PowerRoom";
  }

 private:
  // Does `act` (taps, no frames) every `every` frames until the scene ends.
  template <class F>
  bool Repeat(F act, int every) {
    const Object* before = g.scene();
    auto moved = [&] { return g.scene() != before; };
    for (int i = 0; i < 60 * 20 && !moved(); i += every) {
      act();
      for (int k = 0; k < every && !moved(); ++k) g.Frames(1);
    }
    if (!moved()) return g.NextSceneWithin(60 * 20);
    // Gone: dead, or the next scene comes after the transition.
    return g.scene() ? (g.Frames(40), true) : g.NextSceneWithin(60 * 20);
  }

  // A kit from the bag for each affliction: the bleeding first.
  void Treat() {
    for (int round = 0; round < 2 && (g.stats().BloodStatus >= 0 || g.stats().ColdStatus >= 0); ++round) {
      inventoryController& inv = g.inventory();
      int free = -1;
      for (int i = 0; i < 6 && free < 0; ++i)
        if (inv.ItemIn(i) == items::kEmpty) free = i;
      if (free < 0) return;
      // A player who dies meanwhile stops: the death screen lies over the
      // slots, and a tap there would restart the level under this hand.
      auto dead = [&] { return g.gm().IsDead; };
      if (dead()) return;
      inv.GiveItem(items::kMedkit);
      g.DragFromTo(hud::SlotAt(6), hud::SlotAt(free));
      if (dead()) return;
      g.TapOn(*inv.slot[std::size_t(free)]);
      if (dead()) return;
      if (inv.CurrentId != free) g.TapOn(*inv.slot[std::size_t(free)]);
      g.Frames(1);
      if (dead()) return;
      if (Obj use = g.engine->Find(hud::kUse)) g.TapOn(*use);
      ++treatments;
    }
  }

  // Searches the levers' orders the way the player would try them on paper:
  // what each line does is written beside its lever.
  void SolvePower(const Energy_controller& p, Object& scene) {
    struct State {
      std::array<int, 3> left;
      float door, other;
      std::string moves;
    };
    std::deque<State> open = {{p.isLeft, p.doorValue, p.otherValue, ""}};
    std::string best;
    while (!open.empty() && best.empty()) {
      State st = open.front();
      open.pop_front();
      if (st.moves.size() >= 5) continue;
      for (int k = 0; k < 3 && best.empty(); ++k) {
        State n = st;
        const std::size_t j = std::size_t(p.valuesNumbers[std::size_t(k)]);
        const float d = n.left[j] != 0 ? p.ZN[j] : -p.ZN[j];
        n.door += d;
        n.other -= d;
        n.left[j] = n.left[j] != 0 ? 0 : 1;
        n.moves += char('0' + k);
        if (n.door < Energy_controller::kOverload || n.other < Energy_controller::kOverload) continue;
        if (n.door >= Energy_controller::kOpens) best = n.moves;
        open.push_back(n);
      }
    }
    for (char k : best) {
      g.engine->Tap(g.Screen(*scene.Find(std::string("Lever") + k)));
      g.Frames(12);
    }
    powerSolved = powerSolved || !best.empty();
  }

 public:
  Game& g;
  int treatments = 0;
  bool powerSolved = false;
};

}  // namespace fr::test
