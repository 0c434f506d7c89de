// The figures of the game's scenes: the hats bought in the shop are worn
// wherever the character appears, and the player's figure in a minigame is
// heard bumping into walls.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/minigame_room.h"
#include "platform/joystick.h"
#include "run/keys.h"
#include "run/scene_catalogue.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

using test::Game;

// Shows the named scene of the game level at once.
Object& Show(Game& g, const std::string& name) {
  std::string error;
  EXPECT_TRUE(ShowScene(*g.engine, name, error)) << error;
  g.Frames(10);
  return *g.scene();
}

TEST(Figures, TheHatsChosenInTheShopAreWornInTheScenes) {
  struct Case {
    const char* scene;
    const char* hat;  // the hat's object, from the scene's root
    const char* art;
  };
  const Case cases[] = {
      {"Qor096", "Subject/Hat", "menu_hat_black"},
      {"Qor096", "qor096/Hat", "menu_hat_bag"},
      {"Corridor", "Subject/Hat", "menu_hat_black"},
      {"GasCorridor", "Player/Figure/Hat", "menu_hat_black"},
      {"Qor173Chase", "qor173/Look/Hat", "chase_hat_cap"},
      {"LaserGrid", "Subject/Hat", "menu_hat_black"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.hat);
    Game g(4);
    Prefs& p = g.engine->prefs();
    p.SetInt(keys::WornHat("classD"), 2);
    p.SetInt(keys::WornHat("qor096"), 1);
    p.SetInt(keys::WornHat("qor173"), 1);
    Object& scene = Show(g, c.scene);
    Object* hat = scene.Find(c.hat);
    ASSERT_TRUE(hat);
    ASSERT_TRUE(hat->Get<Image>()->art);
    EXPECT_EQ(hat->Get<Image>()->art->name, c.art);
  }
  // Without a hat bought, the figure is bare.
  Game g(4);
  Object& scene = Show(g, "Qor096");
  EXPECT_EQ(scene.Find("Subject/Hat")->Get<Image>()->art->name, "menu_hat_none");
}

TEST(Figures, TheMinigameFigureBumpsIntoAWallAudibly) {
  Game g(4);
  Object& scene = Show(g, "SecureMinigame");
  auto bumps = [&] {
    const auto& played = static_cast<RecordingAudio&>(g.engine->audio()).played;
    return std::count_if(played.begin(), played.end(), [](auto& s) { return s.clip == "chase_bump"; });
  };
  g.Frames(60);
  EXPECT_EQ(bumps(), 0) << "standing still";
  // Walk left, into the room's outer wall, and keep pushing.
  const Vec2 stick = g.Screen(*scene.Find(std::string("MinigameCanvas/") + minigame::kJoystick));
  g.engine->PointerDown(stick);
  g.Frames(1);
  g.engine->PointerMove(stick + Vec2{-100, 0});
  g.Frames(120);
  g.engine->PointerUp(stick + Vec2{-100, 0});
  g.Frames(2);
  EXPECT_EQ(bumps(), 1);
}

}  // namespace
}  // namespace fr
