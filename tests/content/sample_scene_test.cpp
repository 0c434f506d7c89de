// The game level played headless the way a player plays it: taps on what
// each scene shows, real contacts, the real scene pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/rooms.h"
#include "content/sample_scene.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/headless/headless.h"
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
  g.engine->prefs().SetInt(keys::kIsGameStarted, 1);
  g.engine->LoadLevelNow("SampleScene");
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

}  // namespace
}  // namespace fr

namespace fr {
namespace {

TEST(SampleScene, TheNavigatorLetsThePlayerChooseAndShowsItsCharge) {
  for (bool story : {true, false}) {
    Game g(41);
    g.engine->prefs().SetInt(keys::kIsGameStarted, 1);
    g.engine->LoadLevelNow("SampleScene");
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
