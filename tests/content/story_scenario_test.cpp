// Whole runs of the game level, headless with a seed and a fresh store,
// played the way a person plays them: from the start scene through the
// story to an ending, its reward, and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "content/endings.h"
#include "content/rooms.h"
#include "run/keys.h"
#include "tests/content/game_fixture.h"
#include "tests/content/scripted_player.h"

namespace fr {
namespace {

using test::Game;

struct Played {
  std::vector<std::string> path;  // every scene shown, in order
  bool won = false;
  // The player died; a tap that lands on the death screen's "Try again"
  // restarts the level, which is a death too (the run's coins were settled
  // into the wallet of the fresh store).
  bool died = false;
  int tally = 0;  // coins collected, as stored when the ending came
  int endingID = 0;
};

// Plays one run until an ending screen or a death, at most `scenes` scenes;
// `disarm`: the player disarms the warhead when its room is unlocked.
Played Play(Game& g, bool disarm, int scenes = 200) {
  Played run;
  test::ScriptedPlayer player(g);
  player.hand.choices.disarm = disarm;
  g.Frames(2);
  auto over = [&] {
    run.died = g.gm().IsDead || g.engine->prefs().GetInt(keys::kCoins) != 0;
    return run.died;
  };
  for (int n = 0; n < scenes; ++n) {
    Object* s = g.scene();
    if (!s || over()) break;
    run.path.push_back(s->name);
    const bool shownNext = player.Play();
    if (GameManager::isEnding) {
      run.tally = g.gm().getedCoins;
      g.Frames(60);  // the way back appears
      run.won = true;
      run.endingID = g.story().endingID;
      return run;
    }
    if (over() || !shownNext) return run;
  }
  return run;
}

bool Has(const Played& r, const std::string& scene) {
  return std::find(r.path.begin(), r.path.end(), scene) != r.path.end();
}

// The ending screen credits the tally and 40 more, clears the run, and its
// button goes back (to the game level while this build has no menu).
void ExpectPaidAndBack(Game& g, const Played& run) {
  Prefs& p = g.engine->prefs();
  Object& screen = *g.engine->Find(endings::kEndingUI);
  EXPECT_EQ(screen.Find("Reward")->Get<Text>()->text, std::to_string(run.tally + 40));
  EXPECT_EQ(p.GetInt(keys::kCoins), run.tally + 40);
  EXPECT_EQ(p.GetInt(keys::kGetedCoins), 0);
  EXPECT_EQ(p.GetInt(keys::kGameStarted), keys::kNoRun);
  g.TapOn(*screen.Find(endings::kToMenu));
  g.Frames(2);
  const bool menu = g.engine->HasLevel("Menu");
  EXPECT_EQ(g.engine->levelName(), menu ? "Menu" : "SampleScene");
  if (!menu) {
    EXPECT_FALSE(GameManager::isEnding);  // a new game runs again
  }
  EXPECT_EQ(p.GetInt(keys::kCoins), run.tally + 40);
}

TEST(StoryScenario, RunsReachGateBThroughTheTerminalAndTheWarheadAGateAEndingAndTheDoorEnding) {
  // Each seed is one run on a fresh store; the story's picks are random, so
  // a handful of runs meets every ending.
  bool gateB = false, gateA = false, door = false, levelThree = false;
  int deaths = 0, seedsPlayed = 0;
  for (std::uint64_t seed = 1; seed <= 150 && !(gateB && gateA && door); ++seed) {
    SCOPED_TRACE(seed);
    ++seedsPlayed;
    Game g(seed);
    const Played run = Play(g, seed % 2 == 0);
    ASSERT_FALSE(run.path.empty());
    // A facility room may still kill a careful player (a power room whose
    // levers cannot open the door): that run is over, the next seed plays.
    if (!run.won && run.died) {
      std::cerr << "seed " << seed << " died in " << run.path.back() << "\n";
      ++deaths;
      continue;
    }
    ASSERT_TRUE(run.won) << "run of seed " << seed << " ended in " << run.path.back();
    EXPECT_EQ(run.path.front(), "StartScene");
    // The story began at qor-079's terminal, however the player got there.
    ASSERT_TRUE(Has(run, "Terminal079"));
    // The way down to level 3, unless the side door took its step.
    levelThree = levelThree || Has(run, "LevelThreeEntrance");
    const std::string& last = run.path.back();
    if (last == "GateBSequence") {
      EXPECT_EQ(run.endingID, g.story().alpha == 1 ? 2 : 3);
      if (Has(run, "WarheadRoom") && Has(run, "GateBEntrance")) gateB = true;
    } else if (last.rfind("GateAEnding", 0) == 0) {
      EXPECT_FALSE(g.engine->Find("Inventory"));
      EXPECT_EQ(g.scene()->Find(std::string("Narration/") + endings::kNarrative)->Get<Text>()->text,
                last == "GateAEnding0"   ? "Perhaps you will survive."
                : last == "GateAEnding1" ? "You'll probably survive."
                                         : "You've turned to ash.");
      gateA = true;
    } else {
      ASSERT_EQ(last, "DoorEnding");
      const bool snow = g.scene()->Find("Winter")->activeSelf();
      EXPECT_EQ(g.scene()->Find(std::string("Narration/") + endings::kNarrative)->Get<Text>()->text,
                snow ? "The chance of survival, incredibly small." : "Where are you?");
      door = true;
    }
    ExpectPaidAndBack(g, run);
  }
  // Counted with the restarts from the death screen, which used to pass for
  // runs that went on; the stalker chases still catch this player now and
  // then.
  EXPECT_LE(deaths * 3, seedsPlayed);
  EXPECT_TRUE(gateB);
  EXPECT_TRUE(gateA);
  EXPECT_TRUE(door);
  EXPECT_TRUE(levelThree);
}

// The side door stands for one visit to qor-079 at either step it may
// replace: it moves the story on once and leads to the terminal, which
// leaves the story where it is.
TEST(StoryLine, TheSideDoorAtSteps1And2LeadsToTheTerminalAndRaisesTheStoryOnce) {
  for (int step : {1, 2}) {
    SCOPED_TRACE(step);
    Game g(3);
    g.StartGameLevel();
    ASSERT_TRUE(g.NextSceneWithin(400));
    g.story().Story1Status = step;
    g.gm().StartSceneNS(g.story().doorScene);
    ASSERT_TRUE(g.NextSceneWithin(400));
    g.TapOn(*g.scene()->Find(rooms::kProp));
    ASSERT_TRUE(g.NextSceneWithin(800));
    EXPECT_EQ(g.scene()->name, "Terminal079");
    ASSERT_TRUE(g.NextSceneWithin(60 * 25));
    EXPECT_EQ(g.story().Story1Status, step + 1);
  }
}

}  // namespace
}  // namespace fr
