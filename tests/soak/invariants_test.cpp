// The soak's checks catch what they are there for, on the director's
// fixture level: each broken rule below is made by hand and must be named.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "run/keys.h"
#include "soak/invariants.h"
#include "tests/content/game_fixture.h"
#include "tests/run/director_fixture.h"

namespace fr {
namespace {

using test::Director;

// Steps frames, checking each; the first broken rule, or empty.
std::string Play(Director& d, soak::Invariants& check, int frames) {
  for (int i = 0; i < frames; ++i) {
    d.engine->StepFrame();
    if (std::string broke = check.Check(*d.engine); !broke.empty()) return broke;
  }
  return {};
}

TEST(SoakInvariants, EachBrokenRuleIsNamed) {
  struct Case {
    const char* name;
    std::function<void(Director&)> breakIt;
    const char* says;  // empty: nothing is broken
    int frames = 400;
  };
  const Case cases[] = {
      {"a run that plays on", [](Director&) {}, ""},
      {"six previous scenes", [](Director& d) { d.gm().PreviousScenes.assign(6, test::Named("x")); },
       "PreviousScenes holds 6"},
      {"coins taken with no purchase", [](Director& d) { d.engine->prefs().SetInt(keys::kCoins, 10); },
       "\"coins\" fell from 50 to 10 with no purchase"},
      {"coins spent on a hat",
       [](Director& d) {
         d.engine->prefs().SetInt(keys::kCoins, 10);
         d.engine->prefs().SetInt(keys::OwnedHat("classD", 2), 1);
       },
       ""},
      {"a negative tally", [](Director& d) { d.engine->prefs().SetInt(keys::kGetedCoins, -3); },
       "\"getedCoins\" is negative"},
      {"a tally cut but not cleared", [](Director& d) { d.engine->prefs().SetInt(keys::kGetedCoins, 2); },
       "the tally fell from 7 to 2"},
      {"a tally credited", [](Director& d) { SettleRun(*d.engine); }, ""},
      // Nothing can be picked after this scene: the director never shows
      // the next one.
      {"a scene end with no next scene",
       [](Director& d) {
         GameManager& gm = d.gm();
         std::fill(gm.SceneType1.begin(), gm.SceneType1.end(), GameManager::kUsedUp);
         std::fill(gm.SceneType2.begin(), gm.SceneType2.end(), GameManager::kUsedUp);
         gm.ToShuzet = -10;
         gm.ToUnikal = 0;
         gm.EndScene();
       },
       "no scene followed the end of the last one within 252 fixed ticks"},
      {"a scene end with a next scene", [](Director& d) { d.gm().EndScene(); }, ""},
      // The fixture's scenes hold nothing to press: left alone, one stays.
      {"a scene with nothing to press", [](Director&) {}, "has had nothing to press for",
       int(soak::Invariants::kStuckTicks) + 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Director d;
    d.engine->prefs().SetInt(keys::kCoins, 50);
    d.engine->prefs().SetInt(keys::kGetedCoins, 7);
    d.Load();
    soak::Invariants check;
    // A run under way, a scene of the pool on show.
    d.gm().isStarted = true;
    d.gm().IsScene = false;
    d.gm().timer = GameManager::kTransitionTicks + 1;
    ASSERT_EQ(Play(d, check, 20), "");
    ASSERT_TRUE(d.gm().IsScene);
    ASSERT_EQ(d.scene().rfind("p1_", 0), 0u) << d.scene();
    c.breakIt(d);
    const std::string broke = Play(d, check, c.frames);
    if (*c.says == 0) {
      EXPECT_EQ(broke, "");
    } else {
      EXPECT_NE(broke.find(c.says), std::string::npos) << "[" << broke << "]";
    }
  }
}

// On the real game level, whose inventory has its item table.
TEST(SoakInvariants, AnInventoryEntryHoldingNoItemIsNamed) {
  test::Game g(5);
  soak::Invariants check;
  g.Frames(30);
  ASSERT_EQ(check.Check(*g.engine), "");
  ASSERT_TRUE(g.inventory().lib);
  g.inventory().lib->itemID[3] = -5;
  EXPECT_NE(check.Check(*g.engine).find("unknown item -5"), std::string::npos);
}

}  // namespace
}  // namespace fr
