// A player's hands for the game's own scenes: what a person does in each
// scene to get through it. Items a scene asks for are handed over as if
// found on the way.
#pragma once

#include <string>

#include "content/gates.h"
#include "content/hud.h"
#include "content/puzzles.h"
#include "content/rooms.h"
#include "items/lib.h"
#include "scenes/code_door.h"
#include "scenes/tesla_gate.h"
#include "tests/content/game_fixture.h"

namespace fr::test {

struct Choices {
  // In the warhead room: unlock it and disarm the warhead (else leave it).
  bool disarm = false;
  // Enter gate B when it comes (else walk past).
  bool enterGateB = true;
  // The keycard level the player carries to doors.
  int card = 5;
};

// Claims a found item into the first free slot and drops it on `target`.
inline void UseItemOn(const Game& g, int item, const Object& target) {
  int slot = 0;
  while (slot < 5 && g.inventory().lib->ItemIn(slot) != 0) ++slot;
  g.inventory().GiveItem(item);
  g.Frames(2);
  g.DragFromTo(hud::SlotAt(6), hud::SlotAt(slot));
  g.DragFromTo(hud::SlotAt(slot), g.Screen(target));
}

// Plays the scene on show once; returns false for a scene it does not know.
inline bool PlayScene(const Game& g, const Choices& c = {}) {
  Object& s = *g.scene();
  const std::string name = s.name;
  if (name == "CodeDoor") {
    auto& door = *s.Get<CodeDoor_Controller>();
    // Watch the five flashes, then type them.
    while (!door.codeShowed) g.Frames(1);
    for (int digit : door.rndCode)
      g.TapOn(*s.Find("Keypad/" + std::string(puzzles::kKey) + std::to_string(digit)));
    g.TapOn(*s.Find(std::string("Keypad/") + puzzles::kEnter));
    return true;
  }
  if (name == "CardReader") {
    Object& reader = *s.Find(puzzles::kReader);
    const Vec2 at = g.Screen(reader);
    g.engine->PointerDown(at + Vec2{-280, 0});
    g.Frames(1);
    for (int i = 1; i <= 20; ++i) {
      g.engine->PointerMove(at + Vec2{-280.0f + 30.0f * float(i), 0});
      g.Frames(1);
    }
    g.engine->PointerUp(at + Vec2{320, 0});
    g.Frames(1);
    return true;
  }
  if (name == "WireBox") {
    g.TapOn(*s.Find(puzzles::kWire + std::string("2")));
    return true;
  }
  if (name == "Door079" || name == "GateBEntrance") {
    if (name == "GateBEntrance" && !c.enterGateB) return true;
    UseItemOn(g, c.card, *s.Find(rooms::kProp));
    return true;
  }
  if (name == "WarheadRoom") {
    UseItemOn(g, c.card, *s.Find(rooms::kProp));
    g.Frames(3);
    if (c.disarm) g.TapOn(*s.Find(gates::kArmLever));
    return true;
  }
  if (name == "TeslaGate") {
    auto& gate = *s.Get<TeslaGateScene>();
    Object& walk = *s.Find(gates::kWalk);
    const float arc = s.Find(gates::kStrike)->position().x;
    // Walk, but stand still from the crackle until the discharge is over.
    const Ref<TeslaGateScene> alive = gate.ref(&gate);
    for (int i = 0; i < 60 * 30 && g.scene() == &s; ++i) {
      const float x = gate.PlayerTransform->position().x;
      const bool near = x > arc - 150 && x < arc + 80;
      const bool danger = gate.timer >= 95 || gate.StrikeObject->activeSelf();
      if (!gate.isWalk && !(near && danger)) {
        g.engine->PointerDown(g.Screen(walk));
        g.Frames(1);
      } else if (gate.isWalk && near && danger) {
        g.engine->PointerUp(g.Screen(walk));
        g.Frames(1);
      } else {
        g.Frames(1);
      }
    }
    // The gate may be gone with its scene by now.
    if (alive && gate.isWalk) g.engine->PointerUp({0, 0});
    return true;
  }
  // Scenes that run by themselves.
  return name == "Terminal079" || name == "GateBSequence" || name == "DoorEnding" ||
         name.rfind("GateAEnding", 0) == 0;
}

}  // namespace fr::test
