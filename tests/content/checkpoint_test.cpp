// A run stopped at the break scene comes back there after the app is
// closed, with the condition, the story flags and the code note's state.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/rooms.h"
#include "platform/sqlite/sqlite_prefs.h"
#include "run/keys.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

using test::Game;

TEST(Checkpoint, ARunResumesAtTheBreakSceneAfterTheAppIsClosed) {
  const std::string dir = std::string(FR_TEST_TMP) + "/checkpoint";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string store = dir + "/prefs.db";
  auto open = [&] { return OpenSqlitePrefs(store, [](const std::string&) {}); };

  float blood = 0, maxBlood = 0;
  {
    Game g(31, open());
    g.Frames(2);
    ASSERT_EQ(g.scene()->name, "StartScene");
    g.TapOn(*g.scene()->Find(rooms::kProp));
    ASSERT_TRUE(g.NextSceneWithin(600));

    // The vent's sharp edge: the player bleeds through the next scene ends.
    g.gm().StartSceneNS(g.Pool1Named("VentGrate"));
    ASSERT_TRUE(g.NextSceneWithin(400));
    g.TapOn(*g.scene()->Find(rooms::kProp));
    ASSERT_TRUE(g.NextSceneWithin(600));
    ASSERT_FALSE(g.gm().IsDead);
    ASSERT_GE(g.stats().BloodStatus, 1);
    // What the run has reached by now: a code note, the warhead controls.
    g.engine->prefs().SetInt(keys::kCode, 1);
    g.story().alphaAccess = 1;
    g.story().alpha = 0;

    g.gm().StartSceneNS(g.Pool1Named("BreakScene"));
    ASSERT_TRUE(g.NextSceneWithin(400));
    EXPECT_EQ(g.engine->prefs().GetInt(keys::kGameStarted), keys::kAtCheckpoint);
    blood = g.stats().BloodStatus;
    maxBlood = g.stats().MaxBlood;
    g.engine->prefs().SetInt(keys::kCode, 0);  // changes after the checkpoint are not kept
  }  // the app is closed here

  Game g(32, open());
  EXPECT_EQ(g.stats().BloodStatus, blood);
  EXPECT_EQ(g.stats().MaxBlood, maxBlood);
  EXPECT_TRUE(g.stats().BloodIcon->activeSelf());
  EXPECT_EQ(g.story().alphaAccess, 1);
  EXPECT_EQ(g.story().alpha, 0);
  EXPECT_EQ(g.engine->prefs().GetInt(keys::kCode), 1);
  g.Frames(2);
  EXPECT_FALSE(g.scene());  // no start scene: a transition toward the checkpoint
  ASSERT_TRUE(g.NextSceneWithin(400));
  EXPECT_EQ(g.scene()->name, "BreakScene");
  EXPECT_EQ(g.Count("SpawnNs"), 1);

  // Leaving it, the run goes on, still bleeding.
  g.TapOn(*g.scene()->Find(rooms::kContinue));
  EXPECT_EQ(g.engine->prefs().GetInt(keys::kGameStarted), keys::kPastCheckpoint);
  ASSERT_TRUE(g.NextSceneWithin(400));
  EXPECT_EQ(g.stats().BloodStatus, blood + 1);
}

}  // namespace
}  // namespace fr
