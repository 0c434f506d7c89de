// The run director on a fixture level: how a game begins, the transition,
// the categories, the pools, coins, sounds, requests and the mended faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "run/keys.h"
#include "tests/run/director_fixture.h"

namespace fr {
namespace {

using test::Director;

// Passes the start scene the way a player does: its "Done" object shows.
void PassStart(Director& d) {
  d.Ticks(1);
  ASSERT_EQ(d.scene(), "start");
  d.gm().CurrentSceneObject->Find("Done")->SetActive(true);
  d.Ticks(1);
}

TEST(DirectorStart, HowAGameBeginsFollowsTheStoredSettings) {
  struct Case {
    int startType, passedBefore, gameStarted;
    const char* firstScene;  // after the first fixed tick, and after a full transition
    const char* afterTransition;
  };
  const Case cases[] = {
      {0, 0, 0, "start", "start"},  // first game: the start scene
      {1, 1, 0, "start", "start"},  // "Always": the start scene whatever was passed
      {0, 1, 0, "", "p1"},          // passed before, "First time": straight to a transition
      {0, 0, 1, "", "p1_break"},       // a run stopped at the checkpoint resumes there
      {1, 1, 1, "", "p1_break"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startType << c.passedBefore << c.gameStarted);
    Director d;
    d.engine->prefs().SetInt(keys::kStartTypeID, c.startType);
    d.engine->prefs().SetInt(keys::kIsGameStarted, c.passedBefore);
    d.engine->prefs().SetInt(keys::kGameStarted, c.gameStarted);
    d.Load();
    d.Ticks(1);
    EXPECT_EQ(d.scene(), c.firstScene);
    if (std::string(c.firstScene).empty()) {
      EXPECT_TRUE(d.covering());
    }
    d.Ticks(251);
    EXPECT_EQ(d.scene().substr(0, std::string(c.afterTransition).size()), c.afterTransition);
  }
}

TEST(DirectorStart, PassingTheStartSceneBeginsTheRunAndIsRemembered) {
  Director d;
  d.Load();
  PassStart(d);
  EXPECT_EQ(d.engine->prefs().GetInt(keys::kIsGameStarted), 1);
  EXPECT_TRUE(d.gm().isStarted);
  EXPECT_FALSE(d.gm().CurrentSceneObject);  // removed at the end of that frame
  EXPECT_EQ(std::count(d.engine->logLines().begin(), d.engine->logLines().end(), "Started"), 1);
}

TEST(DirectorTransition, UncoversOnThe250thTickAndSpawnsOnThe252nd) {
  Director d;
  d.Load();
  PassStart(d);  // the start scene's end was the first tick of this transition
  ASSERT_TRUE(d.covering());
  d.Ticks(249);
  EXPECT_TRUE(d.covering());
  d.Ticks(1);  // 250
  EXPECT_FALSE(d.covering());
  d.Ticks(1);  // 251
  EXPECT_EQ(d.scene(), "");
  d.Ticks(1);  // 252
  EXPECT_NE(d.scene(), "");
  EXPECT_TRUE(d.gm().IsScene);
}

TEST(DirectorScheduling, CategoryFollowsTheCounters) {
  struct Case {
    int toUnikal, toShuzet, previousType, noUnikal;
    std::set<int> categories;  // seen over many seeds
  };
  const Case cases[] = {
      {2, 0, 2, 0, {1}},     // few ordinary scenes since the last unique one
      {3, 0, 2, 0, {2}},     // 3..5: the previous category stays
      {5, 0, 1, 0, {1}},
      {6, 0, 1, 0, {1, 2}},  // even chance between the pools
      {6, 0, 1, 1, {1}},     // every unique scene used up
      {0, 5, 1, 0, {3}},     // the story is due
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.toUnikal << " " << c.toShuzet << " " << c.previousType);
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      Director d(seed);
      d.engine->prefs().SetInt(keys::kGameStarted, 0);
      d.Load();
      GameManager& gm = d.gm();
      gm.ToUnikal = c.toUnikal;
      gm.ToShuzet = c.toShuzet;
      gm.CurrentType = c.previousType;
      gm.NoUnikal = c.noUnikal;
      gm.NextScene();
      // A story spawn leaves the category at 1; the spawned name tells.
      const std::string name = d.scene();
      seen.insert(name.rfind("story", 0) == 0 ? 3 : name.rfind("p2_", 0) == 0 ? 2 : gm.CurrentType);
    }
    EXPECT_EQ(seen, c.categories);
  }
}

TEST(DirectorScheduling, PicksAvoidTheLastFiveAndThePreviousUniqueScene) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    Director d(seed);
    d.Load();
    GameManager& gm = d.gm();
    std::vector<int> picks1, picks2;
    for (int i = 0; i < 400; ++i) {
      const int p = gm.GetScene(1);
      const int from = std::max(0, int(picks1.size()) - 5);
      for (int k = from; k < int(picks1.size()); ++k) {
        ASSERT_NE(picks1[std::size_t(k)], p);
      }
      picks1.push_back(p);
      const int q = gm.GetScene(2);
      if (!picks2.empty()) {
        ASSERT_NE(picks2.back(), q);
      }
      picks2.push_back(q);
    }
    EXPECT_EQ(std::set<int>(picks1.begin(), picks1.end()).size(), 14u);
    EXPECT_LE(gm.PreviousScenes.size(), 5u);
  }
}

TEST(DirectorScheduling, APickWithNoEligibleEntryDoesNotHang) {
  Director d;
  d.Load();
  GameManager& gm = d.gm();
  // Pool 1 with five open entries: all of them are among the last five.
  for (std::size_t i = 5; i < gm.SceneType1.size(); ++i) gm.SceneType1[i] = GameManager::kUsedUp;
  std::vector<int> picks;
  for (int i = 0; i < 20; ++i) picks.push_back(gm.GetScene(1));
  for (std::size_t i = 1; i < picks.size(); ++i) {
    EXPECT_LT(picks[i], 5);
    EXPECT_NE(picks[i], picks[i - 1]);
  }
  // Pool 2 whose only open entry was the previous pick: an ordinary scene instead.
  gm.SceneType2 = {GameManager::kUsedUp, 0, GameManager::kUsedUp};
  gm.PreviousScene = gm.ScenePrefab2[1];
  EXPECT_EQ(gm.GetScene(2), -1);
  gm.ToUnikal = 6;
  gm.NoUnikal = 0;
  gm.CurrentType = 2;
  for (int i = 0; i < 10; ++i) {
    gm.ToUnikal = 6;
    gm.NextScene();
    EXPECT_EQ(d.scene().rfind("p1_", 0), 0u);
  }
  // Nothing left at all: the director waits in its transition, logging why.
  std::fill(gm.SceneType1.begin(), gm.SceneType1.end(), GameManager::kUsedUp);
  gm.ToUnikal = 0;
  gm.CurrentSceneObject = nullptr;
  gm.NextScene();
  EXPECT_FALSE(gm.IsScene);
  EXPECT_EQ(d.engine->logLines().back(), "no scene can be picked: every ordinary scene is used up");
}

TEST(DirectorScheduling, AStoryWithNothingToOfferGivesAnOrdinarySceneAndCountsAgain) {
  Director d;
  d.Load();
  d.story().Story1Status = 10;  // past the line, with no endings and no warhead scene
  d.story().endingsAfterStory1.clear();
  d.story().alphaScene = nullptr;
  for (int i = 0; i < 5; ++i) {
    d.gm().ToShuzet = 5;
    d.gm().NextScene();
    EXPECT_EQ(d.scene().rfind("p1", 0), 0u);
    EXPECT_GE(d.gm().ToShuzet, -6);
    EXPECT_LE(d.gm().ToShuzet, -1);
  }
  EXPECT_EQ(d.engine->logLines().back(), "the story has no scene to show: an ordinary scene instead");
}

TEST(DirectorCoins, EveryThirteenthOrdinarySpawnAwardsOneOrTwoCoins) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    Director d(seed);
    d.engine->prefs().SetInt(keys::kIsGameStarted, 1);  // skip the start scene
    d.Load();
    d.Ticks(252);  // the first pool-1 spawn
    for (int spawn = 2; spawn <= 12; ++spawn) {
      d.gm().ToShuzet = -10;  // keep the story and the unique scenes away
      d.gm().ToUnikal = 0;
      d.EndAndNext();
    }
    EXPECT_FALSE(d.engine->prefs().HasKey(keys::kGetedCoins));
    d.gm().ToShuzet = -10;
    d.gm().ToUnikal = 0;
    d.EndAndNext();  // the 13th
    const int coins = d.engine->prefs().GetInt(keys::kGetedCoins);
    EXPECT_GE(coins, 1);
    EXPECT_LE(coins, 2);
    EXPECT_EQ(d.gm().scenesEnded, 0);
  }
}

TEST(DirectorScheduling, NavigatorReplacesOnlyAStoryOrUniquePickWhenNotYetUsed) {
  struct Case {
    bool isNav, isNaved;
    int toShuzet, toUnikal;
    const char* expect;
  };
  const Case cases[] = {
      {true, false, 5, 0, "nav"},       // a story pick
      {true, true, 5, 0, "story0"},     // already used for this pick
      {false, false, 5, 0, "story0"},   // not carried
      {true, false, 0, 0, "p1_"},       // category 1: never
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expect);
    Director d;
    d.Load();
    GameManager& gm = d.gm();
    gm.isNav = c.isNav;
    gm.isNaved = c.isNaved;
    gm.ToShuzet = c.toShuzet;
    gm.ToUnikal = c.toUnikal;
    gm.NextScene();
    EXPECT_EQ(d.scene().substr(0, std::string(c.expect).size()), c.expect);
  }
}

TEST(DirectorEnd, MinigamesAreUsedUpUnlessTheNavigatorIsCarriedAndEndSoundsFollowTheKind) {
  for (bool nav : {false, true}) {
    Director d;
    d.Load();
    GameManager& gm = d.gm();
    gm.CurrentType = 2;
    gm.CurrentScene = 0;  // pool-2 entry 0 is a minigame
    gm.SpawnScene();
    EXPECT_FALSE(gm.cam1->activeSelf());
    EXPECT_TRUE(gm.cam2->activeSelf());
    gm.isNav = nav;
    gm.EndScene();
    EXPECT_EQ(gm.SceneType2[0], nav ? GameManager::kMinigame : GameManager::kUsedUp);
    EXPECT_EQ(d.sounds().back().clip, "end0");
    EXPECT_FLOAT_EQ(d.sounds().back().volume, 0.7f);
    EXPECT_TRUE(gm.cam1->activeSelf());
  }
  Director d;
  d.Load();
  std::set<std::string> heard;
  for (int i = 0; i < 60; ++i) {
    d.gm().CurrentType = 1;
    d.gm().CurrentScene = 1;
    d.gm().SpawnScene();
    d.gm().EndScene();
    heard.insert(d.sounds().back().clip);
  }
  EXPECT_EQ(heard, (std::set<std::string>{"end1", "end2", "end3", "end4"}));
}

TEST(DirectorEnd, ASceneLeftByStartSceneNSDoesNotCount) {
  Director d;
  d.engine->prefs().SetInt(keys::kIsGameStarted, 1);
  d.Load();
  d.Ticks(252);
  GameManager& gm = d.gm();
  ASSERT_EQ(gm.CurrentType, 1);
  const int toAds = gm.toAds, unikal = gm.ToUnikal, item = gm.ToItem, shuzet = gm.ToShuzet;
  gm.StartSceneNS(d.level.story[2]);
  EXPECT_EQ(std::tie(gm.toAds, gm.ToUnikal, gm.ToItem, gm.ToShuzet), std::tie(toAds, unikal, item, shuzet));
  d.Ticks(252);
  EXPECT_EQ(d.scene(), "story2");
  EXPECT_EQ(d.engine->logLines().back(), "SpawnNs");
  gm.EndScene();  // its own end counts, the category being 1
  EXPECT_EQ(gm.ToUnikal, unikal + 1);
  EXPECT_EQ(gm.ToShuzet, shuzet + 1);
}

TEST(DirectorEnd, AdsAreOfferedAfterTheDrawnNumberOfOrdinaryEnds) {
  Director d;
  d.Load();
  GameManager& gm = d.gm();
  gm.CurrentType = 1;
  gm.adsRnd = 6;
  gm.toAds = 0;
  for (int i = 0; i < 6; ++i) gm.EndScene();
  EXPECT_EQ(std::count(d.engine->logLines().begin(), d.engine->logLines().end(), "Ads must show"), 0);
  gm.EndScene();
  EXPECT_EQ(std::count(d.engine->logLines().begin(), d.engine->logLines().end(), "Ads must show"), 1);
  EXPECT_EQ(gm.toAds, 0);
  EXPECT_GE(gm.adsRnd, 6);
  EXPECT_LE(gm.adsRnd, 19);
}

TEST(DirectorEnd, EndGameShowsTheDeathScreenAndStopsTheLoop) {
  Director d;
  d.Load();
  PassStart(d);
  d.Ticks(252);
  ASSERT_NE(d.scene(), "");
  d.gm().EndGame();
  d.Ticks(1);
  EXPECT_TRUE(d.gm().DeathUI->activeSelf());
  EXPECT_FALSE(d.gm().CurrentSceneObject);
  d.Ticks(600);
  EXPECT_FALSE(d.gm().CurrentSceneObject);  // dead: no next scene
  d.gm().Load_Break();                      // a revival
  d.Ticks(252);
  EXPECT_EQ(d.scene(), "p1_break");
  EXPECT_FALSE(d.gm().DeathUI->activeSelf());
}

TEST(DirectorCamera, SetCameraTakesOnlyItsTwoNames) {
  Director d;
  d.Load();
  GameManager& gm = d.gm();
  gm.SetCamera("Minigame");
  EXPECT_TRUE(gm.cam2->activeSelf());
  gm.SetCamera("minigame");
  gm.SetCamera("");
  EXPECT_TRUE(gm.cam2->activeSelf());
  EXPECT_FALSE(gm.cam1->activeSelf());
  gm.SetCamera("Standard");
  EXPECT_TRUE(gm.cam1->activeSelf());
  EXPECT_FALSE(gm.cam2->activeSelf());
}

TEST(DirectorLevel, AnEndingShownEarlierDoesNotFreezeTheNextGame) {
  Director d;
  d.Load();
  d.story().Ending();
  ASSERT_TRUE(GameManager::isEnding);
  d.Ticks(10);
  EXPECT_FALSE(d.gm().CurrentSceneObject);  // the loop idles under the ending
  d.gm().Restartcene();
  d.Ticks(2);
  EXPECT_FALSE(GameManager::isEnding);
  EXPECT_EQ(d.scene(), "start");
}

TEST(DirectorLevel, ARunResumedAfterARestartKeepsItsCoins) {
  Director d;
  d.engine->prefs().SetInt(keys::kGameStarted, 1);
  d.engine->prefs().SetInt(keys::kGetedCoins, 7);
  d.Load();
  EXPECT_EQ(d.gm().getedCoins, 7);
  d.Ticks(252);
  ASSERT_EQ(d.scene(), "p1_break");
  for (int i = 0; i < 13; ++i) {
    d.gm().ToShuzet = -10;
    d.gm().ToUnikal = 0;
    d.EndAndNext();
  }
  EXPECT_GE(d.engine->prefs().GetInt(keys::kGetedCoins), 8);  // added to, not replaced
}

TEST(DirectorResume, LoadBreakRestoresTheCheckpointAndShowsTheBreakScene) {
  Director d;
  Prefs& p = d.engine->prefs();
  p.SetInt(keys::kGameStarted, 1);
  p.SetInt(keys::kCode, 0);
  p.SetInt(keys::kCodeSaved, 1);
  p.SetInt(keys::kAlpha, 0);
  p.SetInt(keys::kAlphaLaunched, 1);
  d.Load();
  EXPECT_EQ(p.GetInt(keys::kCode), 1);
  EXPECT_EQ(d.story().alpha, 0);
  EXPECT_EQ(d.story().alphaLaunched, 1);
  EXPECT_FALSE(d.gm().inventory->inventoryUI->activeSelf());
  d.Ticks(251);
  EXPECT_EQ(d.scene(), "");
  d.Ticks(1);
  EXPECT_EQ(d.scene(), "p1_break");
  // Back at the checkpoint: nothing is saved again.
  EXPECT_FALSE(p.HasKey(keys::kGetedCoinsSave));
  d.gm().CurrentSceneObject->Get<BreakScene>()->NextScene();
  EXPECT_EQ(p.GetInt(keys::kGameStarted), 2);
}

}  // namespace
}  // namespace fr
