// Story progression: story picks, story steps in scenes, the checkpoint,
// the navigator and the ending's reward.
#include <gtest/gtest.h>

#include <map>

#include "run/keys.h"
#include "run/s_nav.h"
#include "run/story_scenes.h"
#include "tests/run/director_fixture.h"

namespace fr {
namespace {

using test::Director;

// Each row fixes the story step and draws many scenes from it. The door can stand in only for
// steps 1 and 2, the warhead only once the line is finished, and step 0 has no substitute.
TEST(StoryPick, DoorAndWarheadScenesReplaceStepsWithTheirChances) {
  struct Case {
    int step;
    std::map<std::string, double> share;  // expected share of each scene name
  };
  const Case cases[] = {
      {0, {{"story0", 1.0}}},
      {1, {{"door", 0.19}, {"story1", 0.81}}},
      {2, {{"door", 0.19}, {"story2", 0.81}}},
      {3, {{"alpha", 0.36}, {"ending0", 0.64}}},  // past the end of a three-step line
      {7, {{"alpha", 0.36}, {"ending0", 0.64}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Director d(99);
    d.Load();
    d.story().Story1Status = c.step;
    // With 20000 draws the standard deviation of a 0.36 share is about 0.0034, so the tolerance of
    // 0.015 is more than four deviations wide, yet narrow enough to notice a changed chance.
    const int n = 20000;
    std::map<std::string, int> count;
    for (int i = 0; i < n; ++i) ++count[d.story().GetScene()->name];
    // Checked before the shares are read, because count[name] inserts a missing name with 0 and
    // would alter the size. Equal sizes also rule out a scene name that is not in the row.
    EXPECT_EQ(count.size(), c.share.size());
    for (auto& [name, share] : c.share) EXPECT_NEAR(double(count[name]) / n, share, 0.015) << name;
    // Picking a scene must not move the story on; only finishing a step does that.
    EXPECT_EQ(d.story().Story1Status, c.step);
  }
}

// A story step scene: "Done" stands for the player's interaction.
template <class Step>
TemplateRef StepScene(TemplateRef next = nullptr) {
  // The step type is a template parameter. The if constexpr drops the NextScene assignment for the
  // other types, so they need no such member.
  return MakeTemplate("step", [next](Object& root) {
    root.Add<GetManager>();
    Object& done = root.engine().Create("Done", &root);
    done.SetActive(false);
    auto& s = root.Add<Step>();
    s.Interacted = done.ref();
    if constexpr (std::is_same_v<Step, Door_Scene_Controller>) s.NextScene = next;
  });
}

// Runs both step types with and without the interaction. Only the interaction raises Story1Status,
// from 1 to 2; a scene that times out leaves it at 1, so the same step is still to come.
TEST(StoryStep, EndsAfter501FramesAloneOr151FramesAfterTheInteraction) {
  for (bool interact : {false, true}) {
    for (bool door : {false, true}) {
      SCOPED_TRACE(testing::Message() << "interact " << interact << " door " << door);
      Director d;
      d.engine->prefs().SetInt(keys::kIsGameStarted, 1);
      d.Load();
      d.story().Story1Status = 1;
      d.gm().StartSceneNS(door ? StepScene<Door_Scene_Controller>(d.level.story[2]) : StepScene<AddStoryStatus>());
      d.Ticks(252);
      ASSERT_EQ(d.scene(), "step");
      // Shown only after the spawning frame, so the full 151 frames are still ahead. Without the
      // interaction one of the 501 is already used and 500 remain.
      if (interact) d.gm().CurrentSceneObject->Find("Done")->SetActive(true);
      // The frame that spawned the scene was its first with "Done" hidden.
      const int frames = interact ? 151 : 500;
      d.Ticks(frames - 1);
      EXPECT_EQ(d.scene(), "step");
      d.Ticks(1);
      EXPECT_EQ(d.scene(), "");
      EXPECT_EQ(d.story().Story1Status, interact ? 2 : 1);
      if (interact && door) {
        d.Ticks(252);  // the door leads straight to its story scene
        EXPECT_EQ(d.scene(), "story2");
      }
    }
  }
}

// The checkpoint copies the code, the coins and the alpha access into their saved keys when the
// break scene appears. After a revival the same scene must read them back and leave the saved
// copies alone.
TEST(BreakScene, TakesTheCheckpointOnceAndNotAgainAfterARevival) {
  Director d;
  Prefs& p = d.engine->prefs();
  p.SetInt(keys::kIsGameStarted, 1);
  p.SetInt(keys::kCode, 1);
  p.SetInt(keys::kGetedCoins, 5);
  d.Load();
  d.story().alphaAccess = 1;
  d.gm().StartSceneNS(d.level.breakScene);
  d.Ticks(252);
  ASSERT_EQ(d.scene(), "p1_break");
  EXPECT_EQ(p.GetInt(keys::kGameStarted), 1);
  EXPECT_EQ(p.GetInt(keys::kCodeSaved), 1);
  EXPECT_EQ(p.GetInt(keys::kGetedCoinsSave), 5);
  EXPECT_EQ(p.GetInt(keys::kAlphaAccess), 1);
  EXPECT_EQ(p.GetInt(keys::kAlpha), 1);

  // Leaving the break scene moves kGameStarted from 1 to 2, straight away and before any tick.
  d.gm().CurrentSceneObject->Get<BreakScene>()->NextScene();
  EXPECT_EQ(p.GetInt(keys::kGameStarted), 2);
  d.Ticks(252);
  // The run goes on, changes, dies, and is revived at the checkpoint.
  p.SetInt(keys::kCode, 0);
  // The live values now differ from the saved ones, 9 coins against 5 and code 0 against 1, so a
  // second write of the checkpoint would show in the saved keys.
  p.SetInt(keys::kGetedCoins, 9);
  d.story().alphaAccess = 0;
  d.gm().EndGame();
  d.gm().Load_Break();
  d.Ticks(252);
  ASSERT_EQ(d.scene(), "p1_break");
  EXPECT_EQ(p.GetInt(keys::kCodeSaved), 1);  // nothing written again
  EXPECT_EQ(p.GetInt(keys::kGetedCoinsSave), 5);
  EXPECT_EQ(p.GetInt(keys::kAlphaAccess), 1);
  EXPECT_EQ(d.story().alphaAccess, 1);  // read back from the checkpoint
  EXPECT_EQ(p.GetInt(keys::kCode), 1);
}

// Both buttons use up the charge, clear ToUnikal and set isNaved; they differ in the scene that
// follows and in the line they log.
TEST(Navigator, ItsButtonsPickAScheduledSceneOrTheStory) {
  auto navScene = [](Object& root) {
    auto& bridge = root.Add<GetManager>();
    auto& nav = root.Add<sNav>();
    nav.GetManager = bridge.ref(&bridge);
    for (int i = 0; i < 4; ++i) {
      Object& mark = root.engine().Create("Charge" + std::to_string(i), &root);
      nav.BatteryObject.push_back(mark.ref());
    }
  };
  for (bool story : {false, true}) {
    SCOPED_TRACE(story ? "story button" : "scene button");
    Director d;
    // The level's navigator is replaced before Load, so the director offers this small one with
    // its four charge marks.
    d.level.nav = MakeTemplate("nav", navScene);
    d.engine->prefs().SetInt(keys::kIsGameStarted, 1);
    d.Load();
    GameManager& gm = d.gm();
    // A status of 1 lights marks 0 and 1, so the marks are lit up to and including the index equal
    // to the status.
    gm.inventory->BatteryStatus = 1;
    gm.isNav = true;
    gm.ToShuzet = 5;
    gm.ToUnikal = 4;
    d.Ticks(252);
    ASSERT_EQ(d.scene(), "nav");
    Object& s = *gm.CurrentSceneObject;
    EXPECT_TRUE(s.Find("Charge0")->activeSelf());
    EXPECT_TRUE(s.Find("Charge1")->activeSelf());
    EXPECT_FALSE(s.Find("Charge2")->activeSelf());
    if (story)
      s.Get<sNav>()->NextStory();
    else
      s.Get<sNav>()->StartScene(d.level.pool1[4]);
    // Read before any further tick: the button has its effects at once, while the chosen scene
    // needs another 252 ticks to appear.
    EXPECT_TRUE(gm.isNaved);
    EXPECT_EQ(gm.ToUnikal, 0);
    EXPECT_EQ(gm.inventory->BatteryStatus, 0);
    EXPECT_EQ(d.engine->logLines().back(), story ? "NextStory" : "StartScene log");
    d.Ticks(252);
    // The story comes next without the navigator being offered again.
    EXPECT_EQ(d.scene(), story ? "story0" : "p1_4");
  }
}

// With 3 coins in hand and a tally of 6, the total becomes 3 + 6 + 40 = 49 and the label reads
// "46". With no tally it is 43 and "40": the label leaves out the coins held before.
TEST(Ending, PaysTheTallyAndFortyCoinsEvenForAnEmptyRun) {
  for (int tally : {0, 6}) {
    Director d;
    d.engine->prefs().SetInt(keys::kCoins, 3);
    // For a tally of 0 the key is not written at all, so the empty run also covers a missing
    // preference.
    if (tally) d.engine->prefs().SetInt(keys::kGetedCoins, tally);
    d.Load();
    Object& reward = d.engine->Create("Reward");
    d.story().rewardText = RefOf<Text>(&reward);
    reward.Add<Text>();
    d.story().rewardText = RefOf<Text>(&reward);
    d.story().Ending();
    EXPECT_EQ(d.engine->prefs().GetInt(keys::kCoins), 3 + tally + 40);
    EXPECT_EQ(reward.Get<Text>()->text, std::to_string(tally + 40));
    EXPECT_TRUE(GameManager::isEnding);
  }
}

}  // namespace
}  // namespace fr
