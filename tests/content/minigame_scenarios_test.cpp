// The minigames and item scenes on the real game level, headless with a
// seed: a chase walked to its exit with the joystick, a trip through the
// pocket dimension, the navigator found and used; and their screens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/chases.h"
#include "content/hud.h"
#include "content/item_rooms.h"
#include "content/minigame_room.h"
#include "content/refining.h"
#include "content/rooms.h"
#include "items/item_ids.h"
#include "items/up_machine_controller.h"
#include "run/keys.h"
#include "scenes/minigame_units.h"
#include "tests/content/game_fixture.h"
#include "tests/content/scripted_player.h"

namespace fr {
namespace {

using test::Game;

// A run past its start scene, on its first ordinary scene.
Game Started(std::uint64_t seed, int language = 0) {
  Game g(seed);
  g.engine->prefs().SetInt(keys::kIsGameStarted, 1);
  g.engine->prefs().SetInt(keys::kLanguageID, language);
  g.engine->LoadLevelNow("SampleScene");
  EXPECT_TRUE(g.NextSceneWithin(60 * 8));
  return g;
}

int Pool2Index(const Game& g, const std::string& name) {
  const auto& pool = g.gm().ScenePrefab2;
  for (std::size_t i = 0; i < pool.size(); ++i)
    if (pool[i]->name == name) return int(i);
  return -1;
}

// Ends the scene on show and lets the director pick the named unique scene
// next, as it would once the others were used up.
void NextUnique(const Game& g, const std::string& name) {
  GameManager& gm = g.gm();
  gm.EndScene();
  const int wanted = Pool2Index(g, name);
  ASSERT_GE(wanted, 0) << name;
  for (std::size_t i = 0; i < gm.SceneType2.size(); ++i)
    if (int(i) != wanted) gm.SceneType2[i] = GameManager::kUsedUp;
  gm.CurrentType = 2;
  gm.ToUnikal = 4;  // the category of the previous pick stays
  gm.ToShuzet = 0;
  ASSERT_TRUE(g.NextSceneWithin(60 * 8));
  ASSERT_EQ(g.scene()->name, name);
}

// The game's one player, to play a scene of `g` or a part of one.
bot::Player Hand(const Game& g) { return bot::Player(*g.engine, 1); }

bool MinigameView(const Game& g) { return g.gm().cam2->activeSelf() && !g.gm().cam1->activeSelf(); }

TEST(Scenarios, AScriptedJoystickWalksAChaseToItsExit) {
  Game g = Started(3);
  NextUnique(g, "Qor106Chase");
  EXPECT_TRUE(MinigameView(g));
  Object& chase = *g.scene();
  const Vec3 from = chase.Find(minigame::kPlayer)->position();
  bot::Player hand = Hand(g);
  ASSERT_TRUE(bot::WalkTo(hand, chase, chase.Find(minigame::kExit)->position(), 60 * 20));
  EXPECT_FALSE(g.gm().IsDead);
  EXPECT_NE(g.scene(), &chase);
  EXPECT_FALSE(g.gm().IsScene);  // the transition runs
  EXPECT_GT(std::fabs(from.x), 300);
  // A minigame is shown once per level load.
  EXPECT_EQ(g.gm().SceneType2[std::size_t(Pool2Index(g, "Qor106Chase"))], GameManager::kUsedUp);
  const auto& sounds = static_cast<RecordingAudio&>(g.engine->audio()).played;
  EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](auto& p) { return p.clip == "end_minigame"; }));
}

TEST(Scenarios, AChaseLeftByItsExitIsNotLostToQor106InTheSameSlowFrame) {
  // The player steps onto the exit with qor-106 a tenth of a step behind,
  // and the desktop's next frame takes 200 ms: ten fixed ticks, in which
  // qor-106 reaches them after the scene has already ended.
  Game g = Started(3);
  NextUnique(g, "Qor106Chase");
  Object& chase = *g.scene();
  Object& player = *chase.Find(minigame::kPlayer);
  const Vec3 exit = chase.Find(minigame::kExit)->position();
  player.SetPosition(exit);
  // Touching at 0.35 + 0.45 units apart; it walks 0.03 units a tick.
  chase.Find(chases::kQor106)->SetPosition(exit - Vec3{0.9f * kMinigameUnit, 0, 0});
  g.engine->StepFrameSeconds(0.2);
  EXPECT_FALSE(g.gm().IsDead);
  EXPECT_FALSE(g.gm().DeathUI->activeSelf());
  EXPECT_EQ(g.Count("Ads must show"), 0);
  EXPECT_TRUE(g.NextSceneWithin(60 * 8));
  EXPECT_FALSE(g.gm().IsDead);
}

// Walks into qor-106 and through the pocket dimension's exits until one
// leads out; false when an exit's draw killed the player (a third of them
// may), which is the dimension's own risk, not a fault.
bool TripThroughThePocketDimension(const Game& g) {
  NextUnique(g, "Qor106Drag");
  bot::Player hand = Hand(g);
  hand.Lose(*g.scene());  // into qor-106's arms
  EXPECT_TRUE(g.NextSceneWithin(60 * 8));
  EXPECT_EQ(g.scene()->name, "PocketDimension");
  EXPECT_EQ(g.Count("SpawnNs"), 1);
  EXPECT_TRUE(MinigameView(g));
  EXPECT_FALSE(g.gm().IsDead);
  int trips = 0;
  while (g.scene() && g.scene()->name == "PocketDimension" && trips < 6) {
    Object& pd = *g.scene();
    ++trips;
    bot::WalkTo(hand, pd, pd.Find(std::string(chases::kPortal) + std::to_string(trips % 4))->position(),
                60 * 20);
    if (g.gm().IsDead) return false;
    EXPECT_TRUE(g.NextSceneWithin(60 * 8));
  }
  EXPECT_NE(g.scene()->name, "PocketDimension");
  return !g.gm().IsDead;
}

TEST(Scenarios, Qor106DragsThePlayerIntoThePocketDimensionAndAnExitBringsThemOut) {
  int out = 0;
  for (std::uint64_t seed = 1; seed <= 12 && out == 0; ++seed) {
    SCOPED_TRACE(seed);
    Game g = Started(seed);
    if (TripThroughThePocketDimension(g)) ++out;
  }
  EXPECT_EQ(out, 1) << "no seed of twelve brought the player out";
}

// Searches the storeroom of a run of `seed`; true if it turned up the navigator.
bool SearchFindsTheNavigator(const Game& g) {
  g.gm().StartSceneNS(g.Pool1Named("ItemRoom"));
  EXPECT_TRUE(g.NextSceneWithin(60 * 8));
  EXPECT_EQ(g.scene()->name, "ItemRoom");
  g.TapOn(*g.scene()->Find(item_rooms::kSearch));
  g.Frames(60);
  return g.inventory().lib->ItemIn(6) == items::kNavigator;
}

TEST(Scenarios, TheNavigatorIsFoundCarriedAndItsSceneChosen) {
  // The first seed whose storeroom search turns up the navigator.
  std::uint64_t seed = 1;
  while (seed < 200 && !SearchFindsTheNavigator(Started(seed))) ++seed;
  Game g = Started(seed);
  GameManager& gm = g.gm();
  ASSERT_TRUE(SearchFindsTheNavigator(g)) << "no seed below 200 finds the navigator";
  Hand(g).LookAfterYourself();
  EXPECT_TRUE(gm.isNav);
  g.inventory().BatteryStatus = 3;
  // Played on until the director would show a unique or story scene: the
  // navigator is offered instead.
  int scenes = 0;
  test::ScriptedPlayer player(g);
  while (g.scene()->name != "Navigator" && scenes < 30) {
    ASSERT_TRUE(g.inventory().lib->ItemIn(0) == items::kNavigator || gm.isNav);
    const std::string name = g.scene()->name;
    ASSERT_TRUE(player.Play()) << "stuck in " << name;
    ASSERT_FALSE(gm.IsDead) << "died in " << name;
    ++scenes;
  }
  ASSERT_EQ(g.scene()->name, "Navigator");
  const TemplateRef chosen = gm.ScenePrefab2[std::size_t(Pool2Index(g, "RefiningMachine"))];
  g.TapOn(*g.scene()->Find("Go" + chosen->name));
  EXPECT_EQ(g.Count("StartScene log"), 1);
  EXPECT_EQ(g.inventory().BatteryStatus, 2);
  ASSERT_TRUE(g.NextSceneWithin(60 * 8));
  EXPECT_EQ(g.scene()->name, chosen->name);
}

// Every new scene can be played through by hand: the chases walked to
// their exits past their stalkers, the eyes opened, the rooms searched, the
// machine fed and its result taken.
TEST(Scenarios, EveryNewSceneCanBePlayedThrough) {
  struct Case {
    const char* scene;
    bool pool1;
  };
  const Case cases[] = {{"Qor106Chase", false}, {"Qor049Chase", false},     {"Qor173Chase", false},
                        {"EyesScene", false},   {"RefiningMachine", false}, {"ItemRoom", true},
                        {"MedicalRoom", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Game g = Started(4);
    g.inventory().GiveItem(5);
    bot::Player hand = Hand(g);
    hand.LookAfterYourself();
    if (c.pool1) {
      g.gm().StartSceneNS(g.Pool1Named(c.scene));
      ASSERT_TRUE(g.NextSceneWithin(60 * 8));
    } else {
      NextUnique(g, c.scene);
    }
    Object* scene = g.scene();
    hand.Play(*scene);
    ASSERT_TRUE(g.NextSceneWithin(60 * 20)) << "stuck; dead: " << g.gm().IsDead;
    EXPECT_FALSE(g.gm().IsDead);
    EXPECT_NE(g.scene(), scene);
  }
}

// Each new scene as the player first sees it, kept where FR_SCREENS_DIR
// says; the qor-173 chase in Russian and the machine in Chinese.
TEST(Screens, MinigamesItemRoomsAndTheRefiningMachine) {
  struct Shot {
    const char* scene;
    bool pool1;
    int language;
    const char* file;
  };
  const Shot shots[] = {
      {"Qor106Chase", false, 0, "chase-qor106"},
      {"Qor049Chase", false, 0, "chase-qor049"},
      {"Qor173Chase", false, 1, "chase-qor173-ru"},
      {"EyesScene", false, 0, "eyes"},
      {"RefiningMachine", false, 3, "refining-machine-zh"},
      {"ItemRoom", true, 0, "item-room"},
      {"MedicalRoom", true, 0, "medical-room"},
  };
  const char* dir = std::getenv("FR_SCREENS_DIR");
  const std::string folder = dir && *dir ? dir : FR_TEST_TMP;
  std::filesystem::create_directories(folder);
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.scene);
    Game g = Started(8, s.language);
    if (s.pool1) {
      g.gm().StartSceneNS(g.Pool1Named(s.scene));
      ASSERT_TRUE(g.NextSceneWithin(60 * 8));
    } else {
      NextUnique(g, s.scene);
    }
    g.Frames(20);
    std::string error;
    ASSERT_TRUE(RenderToPNG(*g.engine, folder + "/" + s.file + ".png", error)) << error;
  }
  {
    // The machine with an item in it, its mode being chosen.
    Game g = Started(8);
    NextUnique(g, "RefiningMachine");
    g.inventory().GiveItem(3);
    Hand(g).LookAfterYourself();
    g.DragFromTo(hud::SlotAt(0), g.Screen(*g.scene()->Find(refining::kInput)));
    g.engine->Tap(g.Screen(*g.scene()->Find(refining::kModes)) + Vec2{65, 0});
    g.Frames(20);
    EXPECT_EQ(g.scene()->Get<upMachineController>()->UpgradeType, 3);
    std::string error;
    ASSERT_TRUE(RenderToPNG(*g.engine, folder + "/refining-machine-modes.png", error)) << error;
  }
  // The pocket dimension, reached the way a player reaches it.
  Game g = Started(5);
  NextUnique(g, "Qor106Drag");
  Hand(g).Lose(*g.scene());  // into qor-106's arms
  ASSERT_TRUE(g.NextSceneWithin(60 * 8));
  g.Frames(20);
  std::string error;
  ASSERT_TRUE(RenderToPNG(*g.engine, folder + "/pocket-dimension.png", error)) << error;
}

// The items the rooms leave for the player: in a chase it lies on the floor
// and the figure walking over it takes it; in a room the prop hands it over.
TEST(Scenarios, TheRoomsHandOutTheItemsLeftInThem) {
  struct Case {
    const char* scene;
    int item;
  };
  const Case cases[] = {{"Qor106Chase", items::kMedkit},
                        {"Qor106Drag", items::kBandage},
                        {"Qor049Chase", 3},
                        {"Qor173Chase", 4},
                        {"DarkLab", items::kBandage},
                        {"CheckpointLift", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Game g = Started(4);
    Hand(g).LookAfterYourself();
    NextUnique(g, c.scene);
    Object& scene = *g.scene();
    g.Frames(2);
    ASSERT_EQ(g.inventory().ItemIn(items::kGiftSlot), items::kEmpty);
    if (Object* placed = scene.Find("Placed" + std::to_string(c.item))) {
      Object* figure = scene.Find(minigame::kPlayer);
      ASSERT_TRUE(figure);
      figure->localPosition = placed->localPosition;
      g.Frames(3);
      EXPECT_FALSE(scene.Find("Placed" + std::to_string(c.item)));
    } else {
      ASSERT_TRUE(scene.Find(rooms::kProp));
      g.TapOn(*scene.Find(rooms::kProp));
      g.Frames(2);
    }
    EXPECT_EQ(g.inventory().ItemIn(items::kGiftSlot), c.item);
  }
}

}  // namespace
}  // namespace fr
