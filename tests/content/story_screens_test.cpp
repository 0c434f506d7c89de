// Draws the story's scenes, the endings and the ending screen, in English
// and in Russian (long words), and keeps them where FR_SCREENS_DIR says (to
// look at).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "bot/player.h"
#include "content/endings.h"
#include "content/gates.h"
#include "content/puzzles.h"
#include "content/rooms.h"
#include "content/terminal.h"
#include "lang/door_ending.h"
#include "platform/headless/headless.h"
#include "run/keys.h"
#include "scenes/code_door.h"
#include "scenes/tesla_gate.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

using test::Game;

// An unset FR_SCREENS_DIR and an empty one both fall back to the test's temporary folder. A folder
// that already exists is kept, so calling this once per picture does no harm.
std::string Folder() {
  const char* dir = std::getenv("FR_SCREENS_DIR");
  const std::string folder = dir && *dir ? dir : std::string(FR_TEST_TMP) + "/screens";
  std::filesystem::create_directories(folder);
  return folder;
}

// The scene is a function, not a ready template, so it is built for each Game only after that
// game's level is up and its story step and alpha are set.
struct Shot {
  const char* name;
  std::function<TemplateRef(Game&)> scene;
  std::function<void(Game&)> act;  // what the player has done when it is drawn
  int step = 0;                    // story step when it comes
};

// The keycard of level `card`, found on the way, goes onto the scene's lock.
void Unlock(Game& g, int card) {
  // The scene on show must already hold a kProp object, since the result of Find is dereferenced
  // unchecked.
  bot::Player hand(*g.engine, 1);
  g.inventory().GiveItem(card);
  hand.LookAfterYourself();
  hand.DropFittingItem(*g.scene()->Find(rooms::kProp));
}

// A failed ASSERT returns from this helper alone, so the caller's loop still goes on to the next
// picture. The size floor catches an image that was written but is nearly blank.
void Draw(Game& g, const std::string& file) {
  std::string error;
  const std::string path = Folder() + "/" + file + ".png";
  ASSERT_TRUE(RenderToPNG(*g.engine, path, error)) << error;
  EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
}

TEST(Screens, StoryScenesEndingsAndTheEndingScreenInEnglishAndRussian) {
  const Shot shots[] = {
      {"code-door", [](Game&) { return puzzles::CodeDoor(); },
       [](Game& g) {
         // The digits come from the door's own code, so they fit whatever the seed drew. Only two
         // are typed and Writte_Code is not called, which leaves the entry half done in the
         // picture.
         g.Frames(60 * 5 + 40);
         auto& door = *g.scene()->Get<CodeDoor_Controller>();
         door.Writte_Value(door.rndCode[0]);
         door.Writte_Value(door.rndCode[1]);
       }},
      {"card-reader", [](Game&) { return puzzles::CardReader(); },
       [](Game& g) {
         // The pointer goes down 280 left of the reader's centre, moves to 60 left of it and is
         // never released, so the swipe is caught midway.
         Object& reader = *g.scene()->Find(puzzles::kReader);
         g.engine->PointerDown(g.Screen(reader) + Vec2{-280, 0});
         g.engine->PointerMove(g.Screen(reader) + Vec2{-60, 0});
         g.Frames(2);
       }},
      {"wire-box", [](Game&) { return puzzles::WireBox(); },
       [](Game& g) { g.TapOn(*g.scene()->Find(std::string(puzzles::kWire) + "0")); }},
      {"terminal-door", [](Game&) { return terminal::Door(terminal::Dialog()); },
       [](Game& g) {
         Unlock(g, 5);
         g.Frames(20);
       },
       1},
      {"terminal", [](Game&) { return terminal::Dialog(); }, [](Game& g) { g.Frames(60 * 8); }},
      {"warhead-room", [](Game&) { return gates::WarheadRoom(); },
       [](Game& g) {
         // The card has to go on the lock before the lever is tapped; the frames between let the
         // room react.
         Unlock(g, 5);
         g.Frames(3);
         g.TapOn(*g.scene()->Find(gates::kArmLever));
       }},
      {"gate-b-entrance", [](Game&) { return gates::GateBEntrance(gates::GateBSequence()); }, [](Game&) {}},
      {"gate-b-armed", [](Game&) { return gates::GateBSequence(); }, [](Game& g) { g.Frames(60 * 5); }},
      {"gate-b-disarmed", [](Game&) { return gates::GateBSequence(); }, [](Game& g) { g.Frames(60 * 5); }},
      {"tesla-gate", [](Game&) { return gates::TeslaGate(); },
       [](Game& g) {
         // Steps one frame at a time so the picture falls on the first frame the strike is active,
         // whenever that comes.
         auto& gate = *g.scene()->Get<TeslaGateScene>();
         while (!gate.StrikeObject->activeSelf()) g.Frames(1);
       }},
      {"gate-a-ending-0", [](Game&) { return endings::GateAEnding(0); }, [](Game& g) { g.Frames(60 * 8); }},
      {"gate-a-ending-1", [](Game&) { return endings::GateAEnding(1); }, [](Game& g) { g.Frames(60 * 8); }},
      {"gate-a-ending-2", [](Game&) { return endings::GateAEnding(2); }, [](Game& g) { g.Frames(60 * 8); }},
      {"ending-screen", [](Game&) { return endings::GateAEnding(1); }, [](Game& g) { g.Frames(60 * 12); }},
  };
  for (int language : {0, 1}) {
    const std::string suffix = language == 0 ? "-en" : "-ru";
    for (const Shot& shot : shots) {
      SCOPED_TRACE(shot.name);
      // Every picture starts from a new game with the same seed, so nothing carries over from the
      // shot before.
      Game g(17);
      // Both values go into the store before the level loads, so the level starts up with them in
      // place.
      g.engine->prefs().SetInt(keys::kIsGameStarted, 1);
      g.engine->prefs().SetInt(keys::kLanguageID, language);
      g.engine->LoadLevelNow("SampleScene");
      // The level's own first scene has to arrive before StartSceneNS asks for the wanted one; the
      // second wait is for that one.
      ASSERT_TRUE(g.NextSceneWithin(400));
      g.story().Story1Status = shot.step;
      // Both Gate B shots use the same template, and only alpha tells them apart: 0 for the
      // disarmed shot, 1 for every other.
      g.story().alpha = std::string(shot.name) == "gate-b-disarmed" ? 0 : 1;
      g.gm().StartSceneNS(shot.scene(g));
      ASSERT_TRUE(g.NextSceneWithin(400));
      shot.act(g);
      Draw(g, std::string("story-") + shot.name + suffix);
    }
    // The door ending comes out in the snow or in the desert.
    bool drawn[2] = {false, false};
    // The outcome is picked at random, so up to 19 seeds are tried for each language, stopping
    // once both pictures exist.
    for (std::uint64_t seed = 1; seed < 20 && !(drawn[0] && drawn[1]); ++seed) {
      Game g(seed);
      g.engine->prefs().SetInt(keys::kIsGameStarted, 1);
      g.engine->prefs().SetInt(keys::kLanguageID, language);
      g.engine->LoadLevelNow("SampleScene");
      ASSERT_TRUE(g.NextSceneWithin(400));
      g.gm().StartSceneNS(endings::DoorEnding());
      ASSERT_TRUE(g.NextSceneWithin(400));
      // Used as an index into drawn: 0 is the snow, 1 the desert. With seeds giving 0, 0, 1, the
      // second is skipped before its long wait and the third ends the loop.
      const int outside = g.scene()->Get<DoorEd_controller>()->doorEdType;
      if (drawn[outside]) continue;
      drawn[outside] = true;
      g.Frames(60 * 8);
      Draw(g, std::string("story-door-ending-") + (outside ? "desert" : "snow") + suffix);
    }
    EXPECT_TRUE(drawn[0] && drawn[1]);
  }
}

}  // namespace
}  // namespace fr
