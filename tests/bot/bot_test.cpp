// The bot plays whole runs headless from the menu: the same seed plays the
// same run, a run that reaches the story's end finishes it and is paid as
// the store says, what killed the player is named as the cause, the item
// rooms, the refining machine and the minigames are played as a player
// would, and a scene that never ends is reported instead of played for ever.
#include "bot/bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "bot/player.h"
#include "content/chases.h"
#include "content/endings.h"
#include "content/facility_scenes.h"
#include "content/item_rooms.h"
#include "content/refining.h"
#include "content/rooms.h"
#include "items/inventory_controller.h"
#include "player/player_stats.h"
#include "run/game_manager.h"
#include "run/keys.h"
#include "run/scene_catalogue.h"
#include "run/story_manager.h"

namespace fr::bot {
namespace {

StoryManager& Story(Engine& e) { return *e.Find("GameManager")->Get<StoryManager>(); }
PlayerStats& Stats(Engine& e) { return *e.Find("PlayerStatus")->Get<PlayerStats>(); }
inventoryController& Inventory(Engine& e) { return *e.Find("InventoryObj")->Get<inventoryController>(); }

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

// A fresh store starts at the menu: its consent panel is answered (no
// personalised ads) and its start button takes the bot into the game.
TEST(Bot, AFreshRunAnswersTheMenusConsentAndStartsTheGameFromIt) {
  RunHooks hooks;
  std::string levelAtStart;
  hooks.setup = [&levelAtStart](Engine& e) { levelAtStart = e.levelName(); };
  hooks.stopAfter = 1;
  hooks.after = [](Engine& e, const RunReport&) { EXPECT_EQ(e.prefs().GetInt(keys::kGdpr), 2); };
  const RunReport r = PlayRun(3, hooks);
  EXPECT_EQ(levelAtStart, "SampleScene");
  ASSERT_EQ(r.scenes.size(), 2u);
  EXPECT_EQ(r.scenes.front(), "StartScene");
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

// A room that kills a moment after it opens.
class Trap : public Behaviour {
 public:
  void FixedUpdate() override {
    if (++ticks_ == 100)
      if (Obj d = engine().Find("GameManager")) d->Get<GameManager>()->EndGame();
  }

 private:
  int ticks_ = 0;
};

TEST(Bot, TheCauseOfDeathIsWhatTheDeathScreenSays) {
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
      // A room that kills is named on the death screen, and so in the outcome.
      {"TrapRoom",
       [](Engine& e) {
         GameManager& gm = *e.Find("GameManager")->Get<GameManager>();
         for (auto* pool : {&gm.ScenePrefab1, &gm.ScenePrefab2})
           for (TemplateRef& t : *pool) t = MakeTemplate("TrapRoom", [](Object& root) { root.Add<Trap>(); });
       },
       {"StartScene", "TrapRoom"}},
      // Ill already, the player does not survive the scare of a screamer:
      // a second illness kills.
      {"illness",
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
    // Looked at as the second scene comes up: later rooms may hand out the
    // same remedy again.
    hooks.stopAfter = 1;
    const RunReport r = PlayRun(5, hooks);
    EXPECT_TRUE(usedUp);
    // Untreated, the affliction would have killed at the start scene's end.
    EXPECT_EQ(r.outcome.rfind("stopped: ", 0), 0u) << r.outcome;
  }
}

// Every room either pool can give is built as `room` is, each entry a
// template of its own (the director shows no template twice in a row).
void FillPools(Engine& e, const TemplateRef& room) {
  GameManager& gm = *e.Find("GameManager")->Get<GameManager>();
  for (auto* pool : {&gm.ScenePrefab1, &gm.ScenePrefab2})
    for (TemplateRef& t : *pool) t = MakeTemplate(room->name, room->build);
}

// The storeroom and the first-aid station end only once their find is
// claimed: five rooms in a row mean five searches and five claims. The
// first-aid station's kit cures a wound that would kill by the second room.
TEST(Bot, SearchesTheItemRoomsClaimsWhatTheyGiveAndUsesTheKit) {
  struct Case {
    const char* name;
    TemplateRef room;
    bool wounded;
  };
  for (const Case& c : {Case{"ItemRoom", item_rooms::ItemRoom(), false},
                        Case{"MedicalRoom", item_rooms::MedicalRoom(), true}}) {
    SCOPED_TRACE(c.name);
    RunHooks hooks;
    hooks.setup = [&c](Engine& e) {
      FillPools(e, c.room);
      if (c.wounded) Stats(e).BloodStatus = 0, Stats(e).MaxBlood = 2;
    };
    hooks.stopAfter = 6;
    int found = 0;
    bool bleeding = true;
    hooks.after = [&found, &bleeding](Engine& e, const RunReport&) {
      for (int i = 0; i < items::kRegularSlots; ++i) found += Inventory(e).ItemIn(i) != items::kEmpty ? 1 : 0;
      bleeding = Stats(e).BloodStatus >= 0;
    };
    const RunReport r = PlayRun(4, hooks);
    EXPECT_EQ(r.outcome, std::string("stopped: ") + c.name);
    EXPECT_EQ(std::count(r.scenes.begin(), r.scenes.end(), c.name), 6);
    EXPECT_FALSE(bleeding);
    // Every first-aid kit but the one used waits in a slot; the storeroom
    // gives something more often than not.
    if (c.wounded)
      EXPECT_EQ(found, 4);
    else
      EXPECT_GE(found, 1);
  }
}

// What the refining machine makes of an item depends on the mode the bot
// sets: a candy in mode 0 always comes out a first aid kit, the master card
// in mode 1 a level 5 or 6 card (in mode 0 mostly a level 4), a level 1
// card in mode 1 mostly a level 2.
TEST(Bot, FeedsTheRefiningMachineAndSetsTheModeThatPaysForWhatItCarries) {
  struct Case {
    int item;
    std::vector<int> results;
  };
  for (const Case& c :
       {Case{items::kCandy, {items::kMedkit, items::kMedicalKit}}, Case{27, {5, 6}}, Case{1, {14, 13, 2}}}) {
    for (std::uint64_t seed : {1, 2}) {
      SCOPED_TRACE(testing::Message() << c.item << " seed " << seed);
      RunHooks hooks;
      hooks.setup = [&c](Engine& e) {
        FillPools(e, refining::RefiningMachine());
        Inventory(e).GiveItem(c.item);
      };
      hooks.stopAfter = 2;
      std::vector<int> carried;
      hooks.after = [&carried](Engine& e, const RunReport&) {
        for (int i = 0; i < items::kRegularSlots; ++i)
          if (Inventory(e).ItemIn(i) != items::kEmpty) carried.push_back(Inventory(e).ItemIn(i));
      };
      const RunReport r = PlayRun(seed, hooks);
      ASSERT_EQ(r.scenes.size(), 3u) << r.outcome;
      EXPECT_EQ(r.scenes[1], "RefiningMachine");
      ASSERT_EQ(carried.size(), 1u);
      EXPECT_NE(std::find(c.results.begin(), c.results.end(), carried[0]), c.results.end()) << carried[0];
    }
  }
}

// The minigames are walked with the joystick to their way out: shown in
// place of the start scene, each is survived over a few seeds (standing
// still, the figure is caught or never leaves).
TEST(Bot, WalksTheChasesToTheirWayOutWithTheJoystick) {
  for (const char* name : {"Qor106Chase", "Qor049Chase", "Qor173Chase", "EyesScene"}) {
    int survived = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(testing::Message() << name << " seed " << seed);
      RunHooks hooks;
      hooks.setup = [name](Engine& e) {
        std::string error;
        ASSERT_TRUE(ShowScene(e, name, error)) << error;
      };
      hooks.stopAfter = 1;
      const RunReport r = PlayRun(seed, hooks);
      ASSERT_FALSE(r.scenes.empty());
      EXPECT_EQ(r.scenes[0], name);
      survived += r.outcome.rfind("stopped: ", 0) == 0 ? 1 : 0;
    }
    EXPECT_GE(survived, 2) << name;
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

// The player knows every scene the game has: each template the game level
// wires (what --list-scenes lists) and each one those lead to has its entry,
// and the library holds no entry for a scene the game no longer has.
TEST(Bot, ThePlayerHasAWayThroughEverySceneOfTheGame) {
  std::set<std::string> game = {"Terminal079", "GateBSequence", "PocketDimension"};
  RunHooks hooks;
  hooks.setup = [&game](Engine& e) {
    for (const SceneEntry& entry : LevelScenes(e)) game.insert(entry.scene->name);
  };
  hooks.stopAfter = 1;
  PlayRun(1, hooks);
  ASSERT_GT(game.size(), 30u);
  std::set<std::string> known;
  for (const auto& [name, play] : Player::Scenes()) {
    known.insert(name);
    EXPECT_TRUE(play.play) << name;
  }
  EXPECT_EQ(known, game);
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
