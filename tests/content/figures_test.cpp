// The figures of the game's scenes: the hats bought in the shop are worn
// wherever the character appears, and the player's figure in a minigame is
// heard bumping into walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/menu.h"
#include "content/minigame_room.h"
#include "items/hat_initialize.h"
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

// Every figure that wears a hat, below `o`, shown or not.
void Hats(Object& o, std::vector<Object*>& out) {
  if (o.Get<Hat_initialize>()) out.push_back(&o);
  for (auto& c : o.children()) Hats(*c, out);
}

// What each hat is, by figure and hat number, in the words of the shop:
// its picture's name says the same.
struct Worn {
  const char* character;
  int hat;
  const char* word;
};
const Worn kWorn[] = {{"classD", 0, "none"},     {"classD", 1, "christmas"}, {"classD", 2, "black"},
                      {"qor173", 1, "cylinder"}, {"qor173", 2, "straw"},     {"qor096", 1, "bag"}};

bool Shows(const Object& hat, const std::string& word) {
  const ArtRef& art = hat.Get<Image>()->art;
  return art && art->name.find(word) != std::string::npos;
}

TEST(Figures, EveryFigureInEverySceneWearsTheHatTheShopSold) {
  int worn = 0;
  for (const Worn& w : kWorn) {
    SCOPED_TRACE(std::string(w.character) + " hat " + std::to_string(w.hat));
    Game probe(4);
    for (const SceneEntry& entry : LevelScenes(*probe.engine)) {
      Game g(4);
      g.engine->prefs().SetInt(keys::WornHat(w.character), w.hat);
      Object& scene = Show(g, entry.name);
      std::vector<Object*> hats;
      Hats(scene, hats);
      for (Object* hat : hats) {
        if (!hat->activeInHierarchy() || hat->Get<Hat_initialize>()->characterID != w.character) continue;
        ++worn;
        EXPECT_TRUE(Shows(*hat, w.word)) << entry.name << ": " << hat->parent()->name << " wears "
                                         << (hat->Get<Image>()->art ? hat->Get<Image>()->art->name : "nothing");
      }
    }
    // The menu's figure, and the shop's.
    Game g(4);
    g.engine->prefs().SetInt(keys::WornHat(w.character), w.hat);
    g.engine->prefs().SetInt(keys::kGdpr, 1);
    g.engine->LoadLevelNow("Menu");
    g.Frames(2);
    if (std::string(w.character) == "classD") {
      Object* menuHat = g.engine->Find("MenuCanvas")->Find("Subject/Hat");
      ASSERT_TRUE(menuHat) << "the menu's figure wears no hat";
      EXPECT_TRUE(Shows(*menuHat, w.word));
    }
    Object& canvas = *g.engine->Find("MenuCanvas");
    canvas.Find("MenuButtons/" + std::string(menu::kShopButton))->Get<Button>()->onClick[0]();
    g.Frames(2);
    const int c = std::string(w.character) == "classD" ? 0 : std::string(w.character) == "qor173" ? 1 : 2;
    Object* shopHat = canvas.Find(std::string(menu::kShop) + "/Figure" + std::to_string(c) + "/Hat");
    ASSERT_TRUE(shopHat);
    EXPECT_TRUE(Shows(*shopHat, w.word));
  }
  EXPECT_GT(worn, 40);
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
