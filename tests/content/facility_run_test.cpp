// A whole run of the game level, headless with a seed: a scripted player
// plays forty scenes of the real pools in a row, and every scene must have
// ended by its own rule.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/chases.h"
#include "content/hud.h"
#include "content/puzzles.h"
#include "content/rooms.h"
#include "content/terminal.h"
#include "content/facility_scenes.h"
#include "run/clue.h"
#include "run/keys.h"
#include "run/story_scenes.h"
#include "scenes/candies_scripts.h"
#include "scenes/card_swipe.h"
#include "scenes/code_door.h"
#include "scenes/coffe_controller.h"
#include "scenes/controll096.h"
#include "scenes/controll173.h"
#include "items/item_ids.h"
#include "items/item_sources.h"
#include "items/up_machine_controller.h"
#include "scenes/controll409.h"
#include "scenes/corridor_controller.h"
#include "scenes/energy_controller.h"
#include "scenes/goven_controller.h"
#include "scenes/hole_script.h"
#include "scenes/minigame_units.h"
#include "scenes/rdc_controller.h"
#include "scenes/terminal_079.h"
#include "scenes/wire_cut.h"
#include "tests/content/scripted_player.h"

namespace fr::test {
namespace {

// Watches a scene from beside it (a scene that ended hears nothing more)
// and, registered after the scene's own behaviours, sees the very tick the
// scene ends: it keeps whether the scene's rule for that end held at that
// moment. It goes with the scene.
class EndWitness : public Behaviour {
 public:
  Obj scene;
  // Called at most once for a witness, with the scene's root object, on the first tick that finds
  // the scene over.
  std::function<bool(Object& scene)> rule;
  // Points to a string the test owns, which has to live as long as the witness may tick. Empty
  // means no end has been seen yet.
  std::string* verdict = nullptr;
  // Both kinds of tick look, because a scene may end in either one. Whichever first finds IsScene
  // false judges the state as that tick left it.
  void FixedUpdate() override { Look(); }
  void Update() override { Look(); }

  static EndWitness& On(Object& scene, std::function<bool(Object&)> rule, std::string* verdict) {
    auto& w = scene.engine().Create("EndWitness").Add<EndWitness>();
    w.scene = scene.ref();
    w.rule = std::move(rule);
    w.verdict = verdict;
    return w;
  }

 private:
  void Look() {
    if (!scene) {
      engine().Destroy(&gameObject());
      return;
    }
    Obj director = engine().Find("GameManager");
    auto* gm = director ? director->Get<GameManager>() : nullptr;
    if (!gm || gm->IsScene || !verdict->empty()) return;
    *verdict = rule(*scene) ? "by its rule" : "ended otherwise";
  }
};

// Both children must exist, since the results of Find are dereferenced unchecked. A rule about an
// object that may be absent has to look for it first.
float Apart(Object& s, const char* a, const char* b) {
  return Distance(s.Find(a)->position(), s.Find(b)->position());
}
// A missing object counts as not shown. Only the object's own active flag is read, so a hidden
// parent makes no difference.
bool Shown(Object& s, const char* what) { return s.Find(what) && s.Find(what)->activeSelf(); }
template <class T>
T& Of(Object& s) {
  // The scene must hold a T, in itself or below, because the pointer is dereferenced unchecked.
  // Rules are therefore looked up by scene name.
  return *s.GetInChildren<T>();
}

// Each scene's rule for ending well, and for ending the run.
const std::map<std::string, std::function<bool(Object&)>>& Rules() {
  static const std::map<std::string, std::function<bool(Object&)>> rules = {
      {"Qor012", [](Object& s) { return Apart(s, "Player", "Exit") < 100; }},
      // Touching the finish: half widths 40 and 50, and the contact's skin.
      {"GasCorridor", [](Object& s) { return Apart(s, "Player", "Finish") < 95; }},
      {"Qor096", [](Object& s) { return Of<controll096>(s).timer == 0 && !Of<controll096>(s).opened; }},
      {"Qor409", [](Object& s) { return Of<controll409>(s).timer == 0 && !Shown(s, "Die"); }},
      {"Screamer", [](Object& s) { return Shown(s, "Passed"); }},
      {"PowerRoom",
       [](Object& s) { return Of<Energy_controller>(s).isAccess && Of<Energy_controller>(s).timer > 550; }},
      {"CameraRoom",
       [](Object& s) { return Of<Goven_Controller>(s).cameraDisabled && Of<Goven_Controller>(s).step >= 2; }},
      {"DrinkMachine", [](Object& s) { return Of<Coffe_controller>(s).mainTimer > 300; }},
      {"Corridor", [](Object& s) { return Shown(s, "Eyes") && Of<Corridor_controller>(s).step >= 3; }},
      {"CandyBowl", [](Object& s) { return Of<CandiesScripts>(s).timer >= 350; }},
      {"Hole", [](Object& s) { return Of<HoleScript>(s).timer >= 350; }},
      {"RemoteDoorControl",
       [](Object& s) { return Of<RDCcontroller>(s).isChange && Of<RDCcontroller>(s).timer >= 250; }},
      {"SecureMinigame", [](Object& s) { return Apart(s, "Player", "Beacon") < 3 * kMinigameUnit; }},
      {"BreakScene",
       [](Object& s) { return s.engine().prefs().GetInt(keys::kGameStarted) == keys::kPastCheckpoint; }},
      // The item rooms, the refining machine and the minigames.
      {"ItemRoom", [](Object& s) { return Of<ItemRoomController>(s).timer >= -5; }},
      {"MedicalRoom", [](Object& s) { return Of<MedicalRoomController>(s).timer >= -5; }},
      {"RefiningMachine",
       [](Object& s) { return Of<upMachineController>(s).timer >= 700; }},
      {"EyesScene", [](Object& s) { return Of<controll173>(s).opened; }},
      {"Qor106Chase", [](Object& s) { return Apart(s, "Player", "Exit") < 3 * kMinigameUnit; }},
      {"Qor049Chase", [](Object& s) { return Apart(s, "Player", "Exit") < 3 * kMinigameUnit; }},
      {"Qor173Chase", [](Object& s) { return Apart(s, "Player", "Exit") < 3 * kMinigameUnit; }},
      // Taken by qor-106 into the pocket dimension, or out through its exit.
      {"Qor106Drag",
       [](Object& s) {
         return Apart(s, "Player", chases::kQor106) < 3 * kMinigameUnit ||
                (s.Find("Exit") && Apart(s, "Player", "Exit") < 3 * kMinigameUnit);
       }},
      // The access puzzles and qor-079's terminal.
      {"CodeDoor", [](Object& s) { return Of<CodeDoor_Controller>(s).codeWritten; }},
      {"CardReader", [](Object& s) { return Of<CardSwipe>(s).isEnd; }},
      {"WireBox", [](Object& s) { return Of<Wire_cut>(s).isCuted && Of<Wire_cut>(s).wireNumber == 2; }},
      {"Terminal079", [](Object& s) { return Of<dialog079>(s).Status > 5; }},
      {"StoryDoor", [](Object& s) { return Shown(s, "Interacted") || Of<AddStoryStatus>(s).time >= 500; }},
  };
  return rules;
}

struct Failure {
  const char* scene;
  // What the test arranges before the player's losing move.
  std::function<void(Game&)> arrange;
  std::function<bool(Object&)> rule;
};

const std::vector<Failure>& Failures() {
  static const std::vector<Failure> failures = {
      {"Qor012", nullptr, [](Object& s) { return Apart(s, "Player", "qor012") < 120; }},
      {"Qor096", nullptr, [](Object& s) { return Of<controll096>(s).opened; }},
      {"Qor409", nullptr, [](Object& s) { return Shown(s, "Die"); }},
      {"GasCorridor", nullptr, [](Object& s) { return Shown(s, "Eyelids/Closed"); }},
      {"PowerRoom", nullptr,
       [](Object& s) { return !Of<Energy_controller>(s).isAccess && Of<Energy_controller>(s).timer == 551; }},
      {"CameraRoom", nullptr,
       [](Object& s) {
         return !Of<Goven_Controller>(s).cameraDisabled && Of<Goven_Controller>(s).step == 2;
       }},
      {"Corridor", nullptr,
       [](Object& s) { return Shown(s, "Eyes") && Of<Corridor_controller>(s).step == 2; }},
      // The scare's own creation kills, after every other step of the frame.
      {"Screamer", [](Game& g) { g.stats().SetCold(); }, nullptr},
  };
  return failures;
}

TEST(FacilityRun, FortySceneEndsInARowEachByItsOwnRule) {
  Game g(14);
  g.Frames(2);
  ASSERT_EQ(g.scene()->name, "StartScene");
  g.TapOn(*g.scene()->Find(rooms::kProp));
  ASSERT_TRUE(g.NextSceneWithin(60 * 8));

  std::vector<std::string> pool1Names;
  for (auto& t : g.gm().ScenePrefab1) pool1Names.push_back(t->name);
  auto inPool1 = [&](const std::string& n) {
    return std::find(pool1Names.begin(), pool1Names.end(), n) != pool1Names.end();
  };

  ScriptedPlayer player(g);
  std::vector<std::string> seen, pool1Seen;
  std::map<std::string, int> count;
  while (seen.size() < 40) {
    Object* s = g.scene();
    ASSERT_TRUE(s);
    const std::string name = s->name;
    seen.push_back(name);
    ++count[name];
    if (inPool1(name)) pool1Seen.push_back(name);
    std::string verdict;
    auto rule = Rules().find(name);
    // The plain rooms end a while after their one thing was done.
    EndWitness::On(
        *s, rule != Rules().end() ? rule->second : [](Object& sc) { return Shown(sc, rooms::kInteracted); },
        &verdict);
    ASSERT_TRUE(player.Play()) << "stuck in " << name << " after " << seen.size() - 1 << " ends";
    ASSERT_FALSE(g.gm().IsDead) << "died in " << name;
    EXPECT_EQ(verdict, "by its rule") << name << ", end " << seen.size();
  }

  // Never a pool-1 scene that was among the five before it.
  for (std::size_t i = 0; i < pool1Seen.size(); ++i)
    for (std::size_t k = i + 1; k < pool1Seen.size() && k <= i + 5; ++k)
      EXPECT_NE(pool1Seen[i], pool1Seen[k]) << i << " and " << k;
  // The facility's own scenes make the run.
  for (const char* n : {"Qor012", "Qor096", "Qor409", "GasCorridor", "PowerRoom", "CameraRoom",
                        "DrinkMachine", "Corridor", "CandyBowl", "Hole", "BreakScene"})
    EXPECT_GT(count[n], 0) << n;

  // The log and the store: one start, the interstitial opportunities, the
  // coin tally of every 13th ordinary scene, the checkpoint passed.
  EXPECT_EQ(g.Count("Started"), 1);
  EXPECT_GE(g.Count("Ads must show"), 1);
  Prefs& prefs = g.engine->prefs();
  EXPECT_GT(g.gm().getedCoins, 0);
  EXPECT_EQ(prefs.GetInt(keys::kGetedCoins), g.gm().getedCoins);
  EXPECT_EQ(prefs.GetInt(keys::kIsGameStarted), 1);
  EXPECT_EQ(prefs.GetInt(keys::kGameStarted),
            g.scene()->name == "BreakScene" ? keys::kAtCheckpoint : keys::kPastCheckpoint);
  if (count["Screamer"] > 0) {
    EXPECT_GT(player.treatments, 0);
  }
}

TEST(FacilityRun, EveryDangerousRoomKillsByItsOwnRule) {
  for (const Failure& f : Failures()) {
    SCOPED_TRACE(f.scene);
    Game g(7);
    ASSERT_TRUE(g.EnterPool1(f.scene, 60 * 8));
    std::string verdict;
    if (f.rule) EndWitness::On(*g.scene(), f.rule, &verdict);
    g.Frames(1);
    if (f.arrange) f.arrange(g);
    if (g.scene()) bot::Player(*g.engine, 7).Lose(*g.scene());
    for (int i = 0; i < 60 * 20 && !g.gm().IsDead; ++i) g.Frames(1);
    EXPECT_TRUE(g.gm().IsDead);
    EXPECT_TRUE(g.gm().DeathUI->activeSelf());
    if (f.rule) {
      EXPECT_EQ(verdict, "by its rule");
    }
  }
}

// The wire box shows where its wires run: the cable of the one that opens
// the door leads into the door's frame, the other two go up to the
// ceiling; a player who follows it gets through, one who cuts another dies,
// and the player goes by the cables it sees, not by knowing the answer.
TEST(FacilityRun, TheWireBoxShowsWhichWireRunsToTheDoor) {
  enum Play { kFollow, kLose, kMisled };
  for (Play play : {kFollow, kLose, kMisled}) {
    SCOPED_TRACE(play);
    const bool follow = play == kFollow;
    Game g(11);
    ASSERT_TRUE(g.EnterPool1("WireBox", 60 * 8));
    Object& box = *g.scene();
    const float doorLeft = box.Find("Door")->position().x - 110;
    std::vector<int> toTheDoor;
    for (int i = 0; i < 3; ++i) {
      const Object* cable = box.Find(std::string(puzzles::kWireCable) + std::to_string(i));
      ASSERT_TRUE(cable && cable->activeInHierarchy()) << i;
      float right = -1e9f;
      for (const auto& run : cable->children())
        right = std::max(right, run->position().x + run->Get<Image>()->size.x / 2);
      if (right > doorLeft) toTheDoor.push_back(i);
    }
    EXPECT_EQ(toTheDoor, std::vector<int>{Wire_cut::kOpeningWire});
    // A find waiting in the gift frame (top right) hides no stretch of cable.
    g.inventory().GiveItem(1);
    g.Frames(1);
    const Object& gift = *g.engine->Find("UI")->Find(hud::kGift);
    ASSERT_TRUE(gift.activeInHierarchy());
    const Vec2 giftAt = g.Screen(gift), giftHalf = gift.Get<Image>()->size * 0.5f;
    for (int i = 0; i < 3; ++i)
      for (const auto& run : box.Find(std::string(puzzles::kWireCable) + std::to_string(i))->children()) {
        const Vec2 at = g.Screen(*run), half = run->Get<Image>()->size * 0.5f * g.engine->ActiveCamera()->zoom;
        EXPECT_FALSE(std::abs(at.x - giftAt.x) < half.x + giftHalf.x && std::abs(at.y - giftAt.y) < half.y + giftHalf.y)
            << "the gift frame hides cable " << i << " " << run->name;
      }
    const Obj shown = box.ref();
    const Ref<Wire_cut> wires = RefOf<Wire_cut>(&box);
    bot::Player hand(*g.engine, 11);
    if (play == kMisled) {
      // A box whose first wire seems to run to the door.
      box.Find(std::string(puzzles::kWireCable) + "0")->name = "Elsewhere";
      box.Find(std::string(puzzles::kWireCable) + std::to_string(Wire_cut::kOpeningWire))->name =
          std::string(puzzles::kWireCable) + "0";
    }
    if (play == kLose)
      hand.Lose(box);
    else
      hand.Play(box);
    ASSERT_TRUE(wires && wires->isCuted);
    EXPECT_EQ(wires->wireNumber == Wire_cut::kOpeningWire, follow);
    // What the door does is said clear of every cable, and of the find that
    // still waits (the frame has no cause to move).
    g.Frames(1);
    const Object& said = *box.Find("BoxText");
    ASSERT_FALSE(said.Get<Text>()->text.empty());
    const Vec2 saidAt = g.Screen(said), saidHalf = said.Get<Text>()->size * 0.5f * g.engine->ActiveCamera()->zoom;
    for (const auto& part : box.children()) {
      if (!part->Get<Clue>()) continue;
      for (const auto& run : part->children()) {
        const Vec2 at = g.Screen(*run), half = run->Get<Image>()->size * 0.5f * g.engine->ActiveCamera()->zoom;
        EXPECT_FALSE(std::abs(at.x - saidAt.x) < half.x + saidHalf.x && std::abs(at.y - saidAt.y) < half.y + saidHalf.y)
            << "the door's word hides " << part->name << " " << run->name;
      }
    }
    EXPECT_FALSE(std::abs(saidAt.x - giftAt.x) < saidHalf.x + giftHalf.x &&
                 std::abs(saidAt.y - giftAt.y) < saidHalf.y + giftHalf.y);
    EXPECT_EQ(g.Screen(gift), giftAt) << "the gift frame stays where it was";
    for (int i = 0; i < 60 * 6 && shown; ++i) g.Frames(1);
    EXPECT_FALSE(shown);
    EXPECT_EQ(g.gm().IsDead, !follow);
  }
}

// The camera room's scare fills the middle of the screen for a second, over
// the switch: a tap on the switch meanwhile still turns the camera off, and
// the player gets through at the next step.
TEST(FacilityRun, ATapOnTheCameraSwitchGoesThroughTheScare) {
  Game g(5);
  ASSERT_TRUE(g.EnterPool1("CameraRoom", 60 * 8));
  Object& room = *g.scene();
  const Ref<Goven_Controller> camera = RefOf<Goven_Controller>(&room);
  const Object& scare = *room.Find("Screamer");
  for (int i = 0; i < 60 * 5 && !scare.activeInHierarchy(); ++i) g.Frames(1);
  ASSERT_TRUE(scare.activeInHierarchy());
  g.TapOn(*room.Find("Switch"));
  ASSERT_TRUE(camera);
  EXPECT_TRUE(camera->cameraDisabled);
  const Obj shown = room.ref();
  for (int i = 0; i < 60 * 6 && shown; ++i) g.Frames(1);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(g.gm().IsDead);
}

// Every power room can be opened, and the player opens each from what its
// board shows: the amounts written over the levers (rounded down), the way
// each lever stands, and the meters.
TEST(FacilityRun, ThePlayerOpensEveryPowerRoomFromWhatItsBoardShows) {
  int shut = 0;
  for (std::uint64_t seed = 1; seed <= 80; ++seed) {
    Game g(seed);
    ASSERT_TRUE(g.EnterPool1("PowerRoom", 400));
    const Ref<Energy_controller> room = RefOf<Energy_controller>(g.scene());
    bot::Player(*g.engine, seed).Play(*g.scene());
    if (!room || !room->isAccess) {
      ++shut;
      ADD_FAILURE() << "seed " << seed << ": the door stayed shut";
    }
  }
  EXPECT_EQ(shut, 0);
}

// A player who comes to the code door late, the first key's flash missed,
// tries each digit in its place and gets through; one who sees them all
// types them at once.
TEST(FacilityRun, ThePlayerGetsThroughTheCodeDoorHavingMissedTheFirstFlash) {
  for (int late : {0, 75}) {
    SCOPED_TRACE(late);
    Game g(21);
    ASSERT_TRUE(g.EnterPool1("CodeDoor", 400));
    const Ref<CodeDoor_Controller> door = RefOf<CodeDoor_Controller>(g.scene());
    g.Frames(late);
    ASSERT_EQ(door->wStep, late ? 1 : 0);
    bot::Player(*g.engine, 21).Play(*g.scene());
    ASSERT_TRUE(door);
    EXPECT_TRUE(door->codeWritten);
  }
}

// The vent's loose grate gives by itself: the player waits for it instead
// of squeezing past the sharp edges.
TEST(FacilityRun, ThePlayerWaitsForTheVentsLooseGrate) {
  Game g(22);
  ASSERT_TRUE(g.EnterPool1("VentGrate", 400));
  bot::Player(*g.engine, 22).Play(*g.scene());
  ASSERT_TRUE(g.NextSceneWithin(60 * 20));
  EXPECT_FALSE(g.gm().IsDead);
  EXPECT_LT(g.stats().BloodStatus, 0);
}

// The player carries a level 3 card through the way down to level 3: the
// door looks at it and the story moves on.
TEST(FacilityRun, ThePlayerShowsTheLevelThreeEntranceACardThatFits) {
  Game g(9);
  g.StartGameLevel();
  const TemplateRef next = g.story().Story1[2];
  ASSERT_TRUE(g.Enter(facility::LevelThreeEntrance(next), 400));
  bot::Player hand(*g.engine, 9);
  g.inventory().GiveItem(3);
  hand.LookAfterYourself();
  const int step = g.story().Story1Status;
  hand.Play(*g.scene());
  ASSERT_TRUE(g.NextSceneWithin(60 * 12));
  EXPECT_EQ(g.scene()->name, next->name);
  EXPECT_EQ(g.story().Story1Status, step + 1);
}

// The warhead room as the player reads it: locked, it takes a card and the
// armed lever is pulled; met again unlocked, no card goes and the lever is
// pulled only while it stands armed; a player who means to leave it armed
// spends nothing.
TEST(FacilityRun, ThePlayerDisarmsTheWarheadByWhatItsLabelAndLeverShow) {
  struct Case {
    bool disarm, unlockedBefore;
    int alphaBefore;
    int cardsAfter, alphaAfter;
  };
  for (const Case& c : {Case{true, false, 1, 0, 0}, Case{true, true, 1, 1, 0}, Case{true, true, 0, 1, 0},
                        Case{false, false, 1, 1, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.disarm << c.unlockedBefore << c.alphaBefore);
    Game g(12);
    g.StartGameLevel();
    g.story().alphaAccess = c.unlockedBefore ? 1 : 0;
    g.story().alpha = c.alphaBefore;
    g.gm().StartSceneNS(g.story().alphaScene);
    ASSERT_TRUE(g.NextSceneWithin(400));
    bot::Player hand(*g.engine, 12);
    hand.choices.disarm = c.disarm;
    g.inventory().GiveItem(5);
    hand.LookAfterYourself();
    hand.Play(*g.scene());
    g.Frames(10);
    int cards = 0;
    for (int i = 0; i < items::kRegularSlots; ++i) cards += g.inventory().ItemIn(i) == 5 ? 1 : 0;
    EXPECT_EQ(cards, c.cardsAfter);
    EXPECT_EQ(g.story().alpha, c.alphaAfter);
    EXPECT_EQ(g.story().alphaAccess, c.disarm || c.unlockedBefore ? 1 : 0);
  }
}

TEST(FacilityRun, TheLevelThreeEntranceOpensForACardOfLevelThreeAndLeadsOnInTheStory) {
  for (int card : {2, 3}) {
    SCOPED_TRACE(card);
    Game g(9);
    g.StartGameLevel();
    const TemplateRef next = g.story().Story1[2];
    ASSERT_TRUE(g.Enter(facility::LevelThreeEntrance(next), 400));
    EXPECT_EQ(g.scene()->Find("SignText")->Get<Text>()->text, "Level 3");
    g.inventory().GiveItem(card);
    g.DragFromTo(g.Gift(), hud::SlotAt(0));
    g.DragFromTo(hud::SlotAt(0), g.Screen(*g.scene()->Find("Door")));
    const int step = g.story().Story1Status;
    ASSERT_TRUE(g.NextSceneWithin(60 * 12));
    EXPECT_EQ(g.inventory().ItemIn(0), card);  // a card is shown, not given up
    if (card == 3) {
      EXPECT_EQ(g.scene()->name, next->name);
      EXPECT_EQ(g.story().Story1Status, step + 1);
      EXPECT_EQ(g.Count("1"), 1);
    } else {
      EXPECT_EQ(g.story().Story1Status, step);
      EXPECT_EQ(g.Count("2"), 1);
    }
  }
}

TEST(FacilityRun, TheShutDoorOfQor079GivesTheCardBack) {
  // At the story's first step the door reads a level 3 card and shuts before
  // the player is through: the card is still the player's for the next try.
  Game g(9);
  g.StartGameLevel();
  g.story().Story1Status = 1;
  g.gm().StartSceneNS(terminal::Door(terminal::Dialog()));
  ASSERT_TRUE(g.NextSceneWithin(400));
  g.inventory().GiveItem(3);
  g.DragFromTo(g.Gift(), hud::SlotAt(0));
  g.DragFromTo(hud::SlotAt(0), g.Screen(*g.scene()->Find(rooms::kProp)));
  ASSERT_TRUE(g.NextSceneWithin(60 * 12));
  EXPECT_EQ(g.story().Story1Status, 2);
  EXPECT_EQ(g.inventory().ItemIn(0), 3);
}

TEST(FacilityRun, TheCameraRoomsScareStartlesButDoesNotSicken) {
  Game g(9);
  ASSERT_TRUE(g.EnterPool1("CameraRoom", 400));
  g.Frames(200);  // past the first step: the scare is up
  ASSERT_TRUE(g.scene()->Find("Screamer")->activeSelf());
  EXPECT_EQ(g.stats().ColdStatus, -1);
  // A player who is ill already survives it too, and the room ends the run
  // only by its camera, at the second step.
  g.stats().SetCold();
  g.Frames(70);  // the scare has gone again
  g.TapOn(*g.scene()->Find("Switch"));
  ASSERT_TRUE(g.NextSceneWithin(60 * 12));
  EXPECT_FALSE(g.gm().IsDead);
}

TEST(FacilityRun, TheVentGrateLeftAloneComesOffWithoutACut) {
  // A bleeding player would die of the vent's edges: waiting is the way on.
  Game g(9);
  g.StartGameLevel();
  g.stats().SetBlood();
  const float blood = g.stats().BloodStatus;
  g.gm().StartSceneNS(g.Pool1Named("VentGrate"));
  ASSERT_TRUE(g.NextSceneWithin(400));
  ASSERT_TRUE(g.NextSceneWithin(60 * 25));
  EXPECT_FALSE(g.gm().IsDead);
  EXPECT_EQ(g.stats().BloodStatus, blood + 1);  // the scene's end, not a wound
}

}  // namespace
}  // namespace fr::test
