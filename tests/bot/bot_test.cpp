// The bot plays whole runs of the game level headless: the same seed plays
// the same run, a run that reaches the story's end finishes it and is paid
// as the store says, what killed the player is named as the cause, and
// a scene that never ends is reported instead of played for ever.
#include "bot/bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/endings.h"
#include "content/facility_scenes.h"
#include "content/rooms.h"
#include "items/inventory_controller.h"
#include "player/player_stats.h"
#include "run/game_manager.h"
#include "run/keys.h"
#include "run/story_manager.h"

namespace fr::bot {
namespace {

StoryManager& Story(Engine& e) { return *e.Find("GameManager")->Get<StoryManager>(); }
PlayerStats& Stats(Engine& e) { return *e.Find("PlayerStatus")->Get<PlayerStats>(); }

TEST(Bot, TheSameSeedPlaysTheSameRunAndOtherSeedsOthers) {
  const std::string a = FormatRun(0, PlayRun(11));
  EXPECT_EQ(a, FormatRun(0, PlayRun(11)));
  bool differs = false;
  for (std::uint64_t seed = 12; seed < 16 && !differs; ++seed) differs = FormatRun(0, PlayRun(seed)) != a;
  EXPECT_TRUE(differs);
  // Every run starts in the start scene and ends with an outcome.
  const RunReport r = PlayRun(11);
  ASSERT_FALSE(r.scenes.empty());
  EXPECT_EQ(r.scenes.front(), "StartScene");
  EXPECT_GT(r.ticks, 0u);
  EXPECT_TRUE(r.outcome.rfind("died: ", 0) == 0 || r.outcome.rfind("ending: ", 0) == 0) << r.outcome;
}

// From a fresh store an ending takes remedies and a level 3 keycard found
// on the way: the first seed of a short series that reaches one is looked
// for here, so that the test follows the content as it changes.
TEST(Bot, AFreshRunPlayedThroughTheStoryReachesAnEndingAndIsPaidForIt) {
  bool found = false;
  for (std::uint64_t seed = 1; seed <= 60 && !found; ++seed) {
    SCOPED_TRACE(seed);
    RunHooks hooks;
    hooks.after = [&found](Engine& e, const RunReport& r) {
      if (r.outcome.rfind("ending: ", 0) != 0) return;
      found = true;
      Prefs& p = e.prefs();
      EXPECT_EQ(r.coins, p.GetInt(keys::kCoins));
      EXPECT_GE(r.coins, 40);
      EXPECT_EQ(p.GetInt(keys::kGetedCoins), 0);
      // The story was taken on to its end: qor-079's terminal came.
      EXPECT_GE(Story(e).Story1Status, 3);
      EXPECT_NE(std::find(r.scenes.begin(), r.scenes.end(), "Terminal079"), r.scenes.end());
    };
    PlayRun(seed, hooks);
  }
  EXPECT_TRUE(found);
}

// Runs whose story stands at its last step: the next story scene is the
// warhead room or an ending, which the bot plays to its end. A short series
// reaches several endings, gate B among them.
TEST(Bot, RunsAtTheStorysEndReachEndingsAndThePrintedOutcomeIsWhatTheStoreHolds) {
  int endings = 0;
  bool gateB = false;
  for (std::uint64_t seed = 1; seed <= 40 && (endings < 3 || !gateB); ++seed) {
    SCOPED_TRACE(seed);
    RunHooks hooks;
    // A level 5 card waits in the gift frame: it opens gate B or the
    // warhead's lock.
    hooks.setup = [](Engine& e) {
      Story(e).Story1Status = 3;
      e.Find("InventoryObj")->Get<inventoryController>()->GiveItem(5);
    };
    hooks.after = [&endings, &gateB](Engine& e, const RunReport& r) {
      Prefs& p = e.prefs();
      EXPECT_EQ(r.coins, p.GetInt(keys::kCoins));
      if (r.outcome.rfind("ending: ", 0) != 0) return;
      ++endings;
      gateB = gateB || r.outcome.rfind("ending: gate B", 0) == 0;
      // The ending screen shows what was credited: the tally and 40 more.
      Obj screen = e.Find(endings::kEndingUI);
      ASSERT_TRUE(screen);
      EXPECT_EQ(screen->Find("Reward")->Get<Text>()->text, std::to_string(r.coins));
      EXPECT_GE(r.coins, 40);
      EXPECT_EQ(p.GetInt(keys::kGetedCoins), 0);
      EXPECT_EQ(p.GetInt(keys::kGameStarted), keys::kNoRun);
      // The outcome names the ending on show.
      const GameManager& gm = *e.Find("GameManager")->Get<GameManager>();
      ASSERT_TRUE(gm.CurrentSceneObject);
      const std::string scene = gm.CurrentSceneObject->name;
      const std::string want = scene == "DoorEnding"                ? "ending: door"
                               : scene.rfind("GateAEnding", 0) == 0 ? "ending: gate A " + scene.substr(11)
                               : Story(e).alpha == 1                ? "ending: gate B armed"
                                                                    : "ending: gate B disarmed";
      EXPECT_EQ(r.outcome, want);
    };
    const RunReport r = PlayRun(seed, hooks);
    EXPECT_EQ(r.outcome.rfind("stuck: ", 0), std::string::npos) << r.outcome;
  }
  EXPECT_GE(endings, 3);
  EXPECT_TRUE(gateB);
}

TEST(Bot, TheCauseOfDeathIsTheAfflictionThatRanOutOrTheSceneThatKilled) {
  struct Case {
    const char* cause;
    void (*give)(Engine&);
    std::vector<std::string> scenes;
  };
  const Case cases[] = {
      // The start scene ends, and with it the player.
      {"bleeding", [](Engine& e) { Stats(e).BloodStatus = 0, Stats(e).MaxBlood = 1; }, {"StartScene"}},
      {"illness", [](Engine& e) { Stats(e).ColdStatus = 0, Stats(e).MaxCold = 1; }, {"StartScene"}},
      {"radiation", [](Engine& e) { Stats(e).NuclearStatus = 0, Stats(e).MaxNuclear = 1; }, {"StartScene"}},
      // Ill already, the player does not survive the scare of a screamer.
      {"Screamer",
       [](Engine& e) {
         Stats(e).ColdStatus = 0, Stats(e).MaxCold = 50;
         GameManager& gm = *e.Find("GameManager")->Get<GameManager>();
         for (auto* pool : {&gm.ScenePrefab1, &gm.ScenePrefab2})
           for (TemplateRef& t : *pool) t = facility::Screamer();
       },
       {"StartScene", "Screamer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    RunHooks hooks;
    hooks.setup = c.give;
    const RunReport r = PlayRun(5, hooks);
    EXPECT_EQ(r.outcome, std::string("died: ") + c.cause);
    EXPECT_EQ(r.scenes, c.scenes);
  }
}

// A find in the gift frame is claimed into a slot and, being a remedy for
// what ails the player, used from there with the Use button.
TEST(Bot, ClaimsARemedyFromTheGiftFrameAndUsesItBeforeTheAfflictionRunsOut) {
  struct Case {
    int remedy;
    bool ill;
  };
  for (const Case c :
       {Case{items::kMedkit, false}, Case{items::kBandage, false}, Case{items::kMedicalKit, true}}) {
    SCOPED_TRACE(c.remedy);
    RunHooks hooks;
    hooks.setup = [c](Engine& e) {
      PlayerStats& st = Stats(e);
      (c.ill ? st.ColdStatus : st.BloodStatus) = 0;
      (c.ill ? st.MaxCold : st.MaxBlood) = 1;
      e.Find("InventoryObj")->Get<inventoryController>()->GiveItem(c.remedy);
    };
    bool usedUp = false;
    hooks.after = [&usedUp, c](Engine& e, const RunReport&) {
      const inventoryController& inv = *e.Find("InventoryObj")->Get<inventoryController>();
      usedUp = true;
      for (int i = 0; i < items::kEntries; ++i) usedUp = usedUp && inv.ItemIn(i) != c.remedy;
    };
    const RunReport r = PlayRun(5, hooks);
    EXPECT_TRUE(usedUp);
    // Untreated, the affliction would have killed at the start scene's end.
    EXPECT_GT(r.scenes.size(), 1u) << r.outcome;
  }
}

// Every room the director can pick after the start scene is one the bot has
// no entry for.
void FillPools(Engine& e, const rooms::InteractRoom& room) {
  GameManager& gm = *e.Find("GameManager")->Get<GameManager>();
  for (auto* pool : {&gm.ScenePrefab1, &gm.ScenePrefab2})
    for (TemplateRef& t : *pool) t = rooms::Interact(room);  // each one its own template
}

// Rooms the bot does not know: it taps the thing on show, or drops a
// carried item that fits it; finds go into the slots.
TEST(Bot, InARoomItDoesNotKnowTheBotTapsTheThingOnShowOrDropsTheItemThatFits) {
  constexpr int kFound = 13;
  rooms::InteractRoom locker;
  locker.name = "Locker";
  locker.background = "bg_lab";
  locker.closedArt = "door_closed";
  locker.openArt = "door_open";
  locker.at = {250, -110};
  locker.size = {220, 340};
  locker.prompt = {"Open it."};
  locker.gift = kFound;
  rooms::InteractRoom lockbox = locker;
  lockbox.name = "Lockbox";
  lockbox.gift = 0;
  lockbox.needs = {kFound};
  struct Case {
    rooms::InteractRoom room;
    bool carried;  // the item that fits waits in the gift frame
    int rooms;     // scene ends the bleeding allows after the start scene
    int found;     // finds left in the slots
  };
  for (const Case& c : {Case{locker, false, 3, 3}, Case{lockbox, true, 1, 0}}) {
    SCOPED_TRACE(c.room.name);
    RunHooks hooks;
    hooks.setup = [&c](Engine& e) {
      FillPools(e, c.room);
      Stats(e).BloodStatus = 0;
      Stats(e).MaxBlood = float(c.rooms + 1);
      if (c.carried) e.Find("InventoryObj")->Get<inventoryController>()->GiveItem(kFound);
    };
    int found = -1;
    hooks.after = [&found](Engine& e, const RunReport&) {
      const inventoryController& inv = *e.Find("InventoryObj")->Get<inventoryController>();
      found = 0;
      for (int i = 0; i < items::kEntries; ++i) found += inv.ItemIn(i) == kFound ? 1 : 0;
    };
    const RunReport r = PlayRun(9, hooks);
    // Each room ended by the bot's hand: a room left alone never ends.
    EXPECT_EQ(r.outcome, "died: bleeding");
    std::vector<std::string> want = {"StartScene"};
    want.insert(want.end(), std::size_t(c.rooms), c.room.name);
    EXPECT_EQ(r.scenes, want);
    EXPECT_EQ(found, c.found);
  }
}

TEST(Bot, ASceneThatNeverEndsIsReportedAsStuck) {
  RunHooks hooks;
  // Every room the director can pick after the start scene is one where
  // nothing happens and nothing ends it.
  hooks.setup = [](Engine& e) {
    GameManager& gm = *e.Find("GameManager")->Get<GameManager>();
    for (auto* pool : {&gm.ScenePrefab1, &gm.ScenePrefab2})
      for (TemplateRef& t : *pool) t = MakeTemplate("EmptyRoom", [](Object&) {});
  };
  const RunReport r = PlayRun(5, hooks);
  EXPECT_EQ(r.outcome, "stuck: EmptyRoom");
  EXPECT_EQ(r.scenes.back(), "EmptyRoom");
}

}  // namespace
}  // namespace fr::bot
