// The game level played headless the way a player plays it: taps on what
// each scene shows, real contacts, the real scene pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/rooms.h"
#include "content/sample_scene.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/headless/headless.h"
#include "player/die_effects.h"
#include "run/game_manager.h"
#include "run/keys.h"
#include "tests/content/game_fixture.h"
#include "tests/content/scripted_player.h"

namespace fr {
namespace {

using test::Game;

TEST(SampleScene, StartSceneThenTenScenesPlayedByAPlayer) {
  Game g(2024);
  g.Frames(2);
  ASSERT_TRUE(g.scene());
  EXPECT_EQ(g.scene()->name, "StartScene");
  EXPECT_EQ(g.Count("Started"), 1);
  g.TapOn(*g.scene()->Find(rooms::kProp));
  ASSERT_TRUE(g.NextSceneWithin(60 * 8)) << "the start scene did not lead on";
  EXPECT_EQ(g.engine->prefs().GetInt(keys::kIsGameStarted), 1);

  int ends = 0;
  std::vector<std::string> seen;
  test::ScriptedPlayer player(g);
  while (ends < 10) {
    Object* s = g.scene();
    ASSERT_TRUE(s);
    seen.push_back(s->name);
    ASSERT_TRUE(player.Play()) << "stuck in " << s->name;
    ++ends;
    ASSERT_FALSE(g.gm().IsDead) << "died in " << s->name;
  }
  // No scene came back before five others had been shown in between.
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen[i].rfind("Story", 0) == 0) continue;  // a story step may come again
    for (std::size_t k = i + 1; k < seen.size() && k <= i + 5; ++k) EXPECT_NE(seen[i], seen[k]) << i << " and " << k;
  }
  EXPECT_EQ(g.Count("Started"), 1);
  // At most one interstitial opportunity: the threshold is drawn in 6..19.
  EXPECT_LE(g.Count("Ads must show"), 1);
  // Only qor-079's door leads straight on to a scene of its own.
  EXPECT_EQ(g.Count("SpawnNs"), std::count(seen.begin(), seen.end(), "Terminal079"));
  // Ten ends make at most eleven ordinary spawns: no coins yet.
  EXPECT_EQ(g.engine->prefs().GetInt(keys::kGetedCoins), g.gm().getedCoins);
  EXPECT_FALSE(g.engine->prefs().HasKey(keys::kGetedCoins));
}

TEST(SampleScene, AHazardLeftAloneKillsThePlayer) {
  Game g(5);
  g.StartGameLevel();
  GameManager& gm = g.gm();
  auto pool = gm.ScenePrefab1;
  auto laser = std::find_if(pool.begin(), pool.end(), [](auto& t) { return t->name == "LaserGrid"; });
  ASSERT_NE(laser, pool.end());
  gm.StartSceneNS(*laser);
  ASSERT_TRUE(g.NextSceneWithin(60 * 6));
  ASSERT_EQ(g.scene()->name, "LaserGrid");
  bot::Player(*g.engine, 5).Lose(*g.scene());
  g.Frames(60 * 12);
  EXPECT_TRUE(gm.IsDead);
  EXPECT_TRUE(gm.DeathUI->activeSelf());
  EXPECT_EQ(g.Count("Ads must show"), 1);
}

// The ad a new player meets a few seconds into a first run: the first room
// kills them and the network's interstitial (the program's own, with its
// countdown) covers the death screen. It says how long until it can be
// closed, then shows its close control; that control or the back key takes
// it away once the countdown is out. Under it the game waits for the
// player: no fixed tick runs and a tap on it never reaches the death screen.
TEST(SampleScene, TheDeathsAdInAFirstRoomClosesWhenItSaysAndTheGameWaitsUnderIt) {
  enum class Answer { Nothing, TapTryAgain, TapClose, Back };
  struct Case {
    const char* what;
    float after;  // seconds since the ad came up
    Answer answer;
    bool gone;
  };
  const float countdown = AdsSdk::Options{}.interstitialCountdown;
  for (Case c : {Case{"left alone for a minute", 60, Answer::Nothing, false},
                 Case{"a tap where Try again lies under it", 5, Answer::TapTryAgain, false},
                 Case{"its close control before the countdown is out", countdown - 0.5f, Answer::TapClose, false},
                 Case{"the back key before the countdown is out", countdown - 0.5f, Answer::Back, false},
                 Case{"its close control as soon as it shows", countdown, Answer::TapClose, true},
                 Case{"the back key as soon as the control shows", countdown, Answer::Back, true},
                 Case{"its close control a minute on", 60, Answer::TapClose, true}}) {
    SCOPED_TRACE(c.what);
    Game g(5);
    g.engine->ads().options() = AdsSdk::Options{};
    g.StartGameLevel();
    const Obj director = g.engine->Find("GameManager");
    GameManager& gm = g.gm();
    gm.StartSceneNS(g.Pool1Named("LaserGrid"));
    ASSERT_TRUE(g.NextSceneWithin(60 * 6));
    ASSERT_EQ(g.scene()->name, "LaserGrid");
    bot::Player(*g.engine, 5).Lose(*g.scene());
    AdsSdk& ads = g.engine->ads();
    for (int i = 0; i < 60 * 12 && !ads.Showing(); ++i) g.Frames(1);
    ASSERT_TRUE(ads.Showing());
    ASSERT_TRUE(gm.IsDead);
    ASSERT_TRUE(gm.die && gm.die->causeText);
    const std::string cause = gm.die->causeText->text;
    const std::uint64_t ticks = g.engine->fixedTickCount();
    auto says = [&](const std::string& text) {
      DrawList list;
      g.engine->BuildDrawList(list);
      return std::any_of(list.items.begin(), list.items.end(), [&](const DrawItem& d) { return d.text == text; });
    };
    EXPECT_TRUE(says("Close in " + std::to_string(int(std::ceil(countdown)))));
    g.Frames(int(std::lround(c.after * 60)));
    EXPECT_EQ(ads.Closable(), c.after >= countdown);
    EXPECT_EQ(says("Close"), c.after >= countdown);
    switch (c.answer) {
      case Answer::Nothing:
        break;
      case Answer::TapTryAgain:
        g.engine->Tap(g.Screen(*gm.DeathUI->Find("Restart")));
        break;
      case Answer::TapClose:
        g.engine->Tap(AdsSdk::CloseControl());
        break;
      case Answer::Back:
        g.engine->KeyDown(Key::Back);
        break;
    }
    g.Frames(2);
    EXPECT_EQ(!ads.Showing(), c.gone);
    if (!c.gone) {
      EXPECT_EQ(g.engine->fixedTickCount(), ticks);
    }
    // The run the player lost is still there to read when the ad goes.
    ASSERT_TRUE(director);
    EXPECT_TRUE(gm.IsDead);
    EXPECT_TRUE(gm.DeathUI->activeSelf());
    EXPECT_EQ(gm.die->causeText->text, cause);
    EXPECT_EQ(ads.adsShown(), 1);
  }
}

}  // namespace
}  // namespace fr

namespace fr {
namespace {

TEST(SampleScene, TheNavigatorLetsThePlayerChooseAndShowsItsCharge) {
  for (bool story : {true, false}) {
    Game g(41);
    g.StartGameLevel();
    ASSERT_TRUE(g.NextSceneWithin(400));
    g.inventory().GiveItem(10);  // carried, even unclaimed
    g.inventory().BatteryStatus = 2;
    g.gm().ToShuzet = 5;  // the story is due
    g.gm().EndScene();
    ASSERT_TRUE(g.NextSceneWithin(400));
    ASSERT_EQ(g.scene()->name, "Navigator");
    const std::vector<bool> charge = {g.scene()->Find("Charge0")->activeSelf(), g.scene()->Find("Charge2")->activeSelf(),
                                      g.scene()->Find("Charge3")->activeSelf()};
    EXPECT_EQ(charge, (std::vector<bool>{true, true, false}));
    g.TapOn(*g.scene()->Find(story ? "FollowStory" : "GoRemoteDoorControl"));
    ASSERT_TRUE(g.NextSceneWithin(400));
    EXPECT_EQ(g.scene()->name, story ? "Door079" : "RemoteDoorControl");
    EXPECT_EQ(g.inventory().BatteryStatus, 1);
    EXPECT_EQ(g.Count(story ? "NextStory" : "StartScene log"), 1);
  }
}

}  // namespace
}  // namespace fr
