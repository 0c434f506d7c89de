// Faults found when the run flow was tried, on the director's fixture
// level: pool kinds read with the other pool's index, stored values out of
// range, an uncovered wait, and a random sequence that followed the kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "run/keys.h"
#include "run/stored_values.h"
#include "tests/run/director_fixture.h"

namespace fr {
namespace {

using test::Director;

TEST(DirectorMends, TheNavigatorReplacingAUniquePickLeavesPoolTwoAlone) {
  Director d;
  d.Load();
  GameManager& gm = d.gm();
  // An ordinary scene far down pool 1 is on show ...
  gm.CurrentType = 1;
  gm.CurrentScene = 12;
  gm.SpawnScene();
  // ... the next pick is unique, and the carried navigator takes its place.
  gm.isNav = true;
  gm.ToUnikal = 3;     // the category of the previous pick stays ...
  gm.CurrentType = 2;  // ... and that was a unique one
  gm.ToShuzet = -10;
  gm.NextScene();
  ASSERT_EQ(d.scene(), "nav");
  ASSERT_EQ(gm.CurrentScene, 12);  // an index of pool 1, past the end of pool 2
  gm.isNav = false;                // the navigator was used up in its scene
  gm.EndScene();
  EXPECT_EQ(gm.SceneType2, (std::vector<int>{1, 0, 0}));
  // A real unique minigame is still used up at its end.
  d.Ticks(252);
  gm.CurrentType = 2;
  gm.CurrentScene = 0;
  gm.SpawnScene();
  gm.EndScene();
  EXPECT_EQ(gm.SceneType2[0], GameManager::kUsedUp);
}

TEST(DirectorMends, StoredValuesAreReadIntoTheirRangeWithOneLogLine) {
  struct Case {
    int stored;
    int read;
  };
  for (Case c : {Case{-7, 0}, Case{std::numeric_limits<int>::max(), kMaxStoredCoins}, Case{42, 42}}) {
    SCOPED_TRACE(c.stored);
    Director d;
    d.Load();
    Prefs& p = d.engine->prefs();
    p.SetInt(keys::kGetedCoins, c.stored);
    p.SetInt(keys::kCoins, c.stored);
    const std::size_t before = d.engine->logLines().size();
    EXPECT_EQ(ReadCoins(*d.engine, keys::kGetedCoins), c.read);
    EXPECT_EQ(d.engine->logLines().size() - before, c.stored == 42 ? 0u : 1u);
    // An ending pays tally + 40 into the wallet without overflowing it or
    // taking coins away.
    d.story().Ending();
    EXPECT_EQ(p.GetInt(keys::kCoins), std::min<long long>(kMaxStoredCoins, (long long)c.read * 2 + 40));
    // A death settles the same way.
    p.SetInt(keys::kCoins, c.stored);
    p.SetInt(keys::kGetedCoins, c.stored);
    SettleRun(*d.engine);
    EXPECT_EQ(p.GetInt(keys::kCoins), std::min<long long>(kMaxStoredCoins, (long long)c.read * 2));
    EXPECT_GE(p.GetInt(keys::kCoins), 0);
  }
}

TEST(DirectorMends, AStoredConditionThatIsNoWholeCountStillKills) {
  struct Case {
    float stored;
    float read;
  };
  const Case cases[] = {{std::nanf(""), -1}, {-3, -1}, {-0.5f, -1}, {2.5f, 2}, {-1, -1}, {4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Director d;
    Prefs& p = d.engine->prefs();
    p.SetInt(keys::kGameStarted, 1);
    p.SetFloat(keys::kBloodStatus, c.stored);
    p.SetFloat(keys::kMaxBlood, 7);
    p.SetFloat(keys::kColdStatus, -1);
    p.SetFloat(keys::kNuclearStatus, -1);
    d.Load();  // resumes at the checkpoint: the condition is read back
    d.gm().PlayerStats->GameManager = d.gm().ref(&d.gm());
    EXPECT_EQ(d.gm().PlayerStats->BloodStatus, c.read);
    if (c.read >= 0) {
      // The bleeding runs out at its maximum.
      for (int i = int(c.read); i < 7 && !d.gm().IsDead; ++i) d.gm().PlayerStats->CheckStatus();
      EXPECT_TRUE(d.gm().IsDead);
    }
  }
}

TEST(DirectorMends, WhileNoSceneCanBePickedTheTransitionKeepsCovering) {
  Director d;
  d.Load();
  GameManager& gm = d.gm();
  gm.ToShuzet = -10;
  std::fill(gm.SceneType1.begin(), gm.SceneType1.end(), GameManager::kUsedUp);
  gm.isStarted = true;
  gm.IsScene = false;
  gm.timer = GameManager::kTransitionTicks + 1;
  for (int round = 0; round < 3; ++round) {
    d.Ticks(260);
    EXPECT_TRUE(d.covering()) << round;
    EXPECT_FALSE(gm.IsScene);
  }
  // Once a scene can be had again, it is shown and uncovered.
  gm.SceneType1[3] = 0;
  d.Ticks(260);
  EXPECT_EQ(d.scene(), "p1_3");
  EXPECT_FALSE(d.covering());
}

TEST(DirectorMends, TheEndSoundsDrawKeepsTheRandomSequenceWhateverTheKind) {
  std::uint64_t next[2];
  for (int minigame = 0; minigame < 2; ++minigame) {
    Director d(5);
    d.Load();
    GameManager& gm = d.gm();
    gm.CurrentType = 1;
    gm.CurrentScene = 2;
    gm.SceneType1[2] = minigame ? GameManager::kMinigame : 0;
    gm.SpawnScene();
    gm.EndScene();
    EXPECT_EQ(d.sounds().back().clip, minigame ? "end0" : d.sounds().back().clip);
    next[minigame] = d.engine->random().Next();
  }
  EXPECT_EQ(next[0], next[1]);
}

}  // namespace
}  // namespace fr
