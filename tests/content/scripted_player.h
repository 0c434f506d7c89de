// The game's one player (the bot's) on a test's game level, with the test's
// fixtures around it: an affliction is met with a first aid kit and a
// story lock with the keycard the test names, each handed over as if found
// on the way. How each scene is played is the player's own.
#pragma once

#include <string>

#include "bot/player.h"
#include "items/item_ids.h"
#include "tests/content/game_fixture.h"

namespace fr::test {

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(Game& game, std::uint64_t seed = 1) : g(game), hand(*game.engine, seed) {
    // A test's player takes the story on at every chance.
    hand.choices.enterGateB = true;
    hand.choices.disarm = true;
  }

  // Plays the scene on show; true once the next scene is on show (false
  // on a death, an ending, or a scene that does not end).
  bool Play() {
    Object* s = g.scene();
    if (!s) return false;
    const Obj scene = s->ref();
    HandOver(*s);
    hand.Play(*s);
    // The longest scene, qor-079's terminal, talks for 20 seconds.
    for (int i = 0; i < 60 * 40; ++i) {
      if (g.gm().IsDead || GameManager::isEnding) return false;
      if (!scene && g.scene()) {
        g.Frames(40);  // as long as the transition takes to uncover it
        return true;
      }
      g.Frames(1);
    }
    return false;
  }

  // The keycard level the player is given for the story's locks.
  int card = 5;
  Game& g;
  bot::Player hand;
  int treatments = 0;  // kits handed over for an affliction

 private:
  bool Carries(int id) const {
    for (int i = 0; i < items::kRegularSlots; ++i)
      if (g.inventory().ItemIn(i) == id) return true;
    return false;
  }

  void HandOver(Object& s) {
    // Nothing changes hands where a trip to the bag costs the room, nor
    // once the run is over.
    if (bot::Player::Timed(s.name) || hand.RunOver()) return;
    hand.LookAfterYourself();  // what waits in the gift frame first
    const bool lock = s.name == "Door079" || s.name == "LevelThreeEntrance" || s.name == "WarheadRoom" ||
                      (s.name == "GateBEntrance" && hand.choices.enterGateB);
    if (lock && !Carries(card)) {
      g.inventory().GiveItem(card);
      hand.LookAfterYourself();
    }
    // The player's own care claims the kit and uses it.
    const bool afflicted = g.stats().BloodStatus >= 0 || g.stats().ColdStatus >= 0;
    if (afflicted && !Carries(items::kMedkit) && !Carries(items::kMedicalKit) && !Carries(items::kBandage)) {
      g.inventory().GiveItem(items::kMedkit);
      ++treatments;
    }
  }
};

}  // namespace fr::test
