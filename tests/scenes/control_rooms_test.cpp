// The power and control rooms on the director's fixture level: the power
// room, the remote door switch, the camera room, the secure minigame and the
// level 3 entrance.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "run/story_manager.h"
#include "scenes/energy_controller.h"
#include "scenes/enterence.h"
#include "scenes/goven_controller.h"
#include "scenes/minigame_units.h"
#include "scenes/rdc_controller.h"
#include "scenes/secure_minigame.h"
#include "tests/scenes/scene_rig.h"

namespace fr::test {
namespace {

// ---- power room

struct PowerRoom {
  SceneRig rig;
  Energy_controller* p = nullptr;
  explicit PowerRoom(std::uint64_t seed) : rig(seed) {
    rig.Show([&](Object& root) {
      Engine& e = root.engine();
      p = &root.Add<Energy_controller>();
      // Show puts an AudioSource and a GetManager on the root before it calls this builder, so the
      // ref can already be taken here.
      p->manager = RefOf<GetManager>(&root);
      p->clickClip = NamedClip("lever");
      p->shockClip = NamedClip("shock");
      p->openClip = NamedClip("open");
      for (std::size_t k = 0; k < 3; ++k) {
        Object& lever = e.Create("Lever" + std::to_string(k), &root);
        auto& a = lever.Add<Animator>();
        a.controller = std::make_shared<AnimController>(
            AnimController{{{AnimController::Param::Type::Bool, "isLeft", 0}}, {{"Idle", nullptr, 1}}, {}});
        // turnAnimDF and numberText are filled in on-screen order, while turnAnim, which the
        // set-up test reads, goes by power line.
        p->turnAnimDF[k] = a.ref(&a);
        auto& t = lever.Add<Text>();
        p->numberText[k] = t.ref(&t);
      }
      Object& door = e.Create("DoorOpen", &root);
      // Starts hidden, so that finding it active later proves the controller opened the door.
      door.SetActive(false);
      p->end = door.ref();
    });
  }
  // The on-screen lever of power line j.
  int Lever(int line) const {
    // valuesNumbers leads from an on-screen lever to its line, so the way back is a search: with
    // {2, 0, 1}, Lever(0) is 1 and Lever(1) is 2. The tests hand the result straight to
    // Turn_Energy, -1 included, so they rely on the three values being a permutation.
    for (int k = 0; k < 3; ++k)
      if (p->valuesNumbers[std::size_t(k)] == line) return k;
    return -1;
  }
  // A turn moves power between the two sides, so this sum must come out the same before and after
  // it.
  float total() const { return p->doorValue + p->otherValue; }
};

TEST(PowerRoom, SetUpDrawsAPermutationAndTheRangesTheOrderReliesOn) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    PowerRoom room(seed);
    const auto& v = room.p->valuesNumbers;
    // A set drops duplicates, so a size of 3 means the three levers hold three different lines.
    EXPECT_EQ(std::set<int>(v.begin(), v.end()).size(), 3u);
    EXPECT_EQ(room.p->isLeft[0], 1);  // line 0 starts left
    EXPECT_EQ(room.p->isLeft[1], 0);  // line 1 starts right
    const float total = room.total();
    EXPECT_GE(total, 1.10f - 1e-4f);
    EXPECT_LE(total, 1.68f + 1e-4f);
    // The label is the ZN value of the lever's line in hundredths, cut and not rounded: 0.295
    // reads 29. The expectation uses the same cast so that both sides cut alike.
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(room.p->numberText[std::size_t(k)]->text,
                std::to_string(int(room.p->ZN[std::size_t(room.p->valuesNumbers[std::size_t(k)])] * 100)));
    // The levers' animations follow their lines.
    for (std::size_t j = 0; j < 3; ++j)
      EXPECT_EQ(room.p->turnAnim[j]->GetBool("isLeft"), room.p->isLeft[j] == 0);
  }
}

TEST(PowerRoom, LineOneThenLineZeroBringsTheDoorUpAndTheTotalStays) {
  int opened = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    PowerRoom room(seed);
    const float total = room.total();
    room.p->Turn_Energy(room.Lever(1));
    EXPECT_NEAR(room.p->doorValue, room.p->defaultDoor - room.p->ZN[1], 1e-5f);
    EXPECT_GE(room.p->doorValue, 0.41f - 1e-4f);
    EXPECT_LE(room.p->doorValue, 0.45f + 1e-4f);
    EXPECT_NEAR(room.total(), total, 1e-5f);
    room.p->Turn_Energy(room.Lever(0));
    EXPECT_NEAR(room.total(), total, 1e-5f);
    EXPECT_GE(room.p->otherValue, 0.33f - 1e-4f);
    EXPECT_LE(room.p->otherValue, 0.39f + 1e-4f);
    // With a total of 1.10 to 1.68 and the other side left at 0.33 to 0.39, the door can end
    // anywhere from 0.71 to 1.35. Access is therefore checked against the threshold and not
    // demanded of every seed.
    EXPECT_EQ(room.p->isAccess, room.p->doorValue >= Energy_controller::kOpens);
    if (!room.p->isAccess) continue;
    ++opened;
    EXPECT_TRUE(room.p->end->activeSelf());
    EXPECT_EQ(room.rig.Played("open"), 1);
    room.p->Turn_Energy(room.Lever(2));  // the levers are dead now
    EXPECT_EQ(room.rig.Played("lever"), 2);
    // TicksUntilDecided counts from 1 and gives -1 when its cap runs out, so this pins the end to
    // the 51st tick after the door opened.
    EXPECT_EQ(room.rig.TicksUntilDecided(100), 51);
    EXPECT_EQ(room.rig.outcome(), Outcome::Ended);
  }
  // The loop skips rooms that these two turns leave shut, so without this floor it could pass with
  // no door ever opened. At least 11 of the 40 seeds must open.
  EXPECT_GT(opened, 10);
}

TEST(PowerRoom, LineZeroFirstOverloadsAndResetsAndALeverBackUndoesItself) {
  PowerRoom room(3);
  const float door = room.p->doorValue, other = room.p->otherValue;
  const auto left = room.p->isLeft;
  room.p->Turn_Energy(room.Lever(0));
  EXPECT_EQ(room.rig.Played("shock"), 1);
  EXPECT_EQ(room.p->doorValue, room.p->defaultDoor);
  EXPECT_EQ(room.p->otherValue, room.p->defaultOther);
  EXPECT_EQ(room.p->isLeft, left);
  EXPECT_FALSE(room.p->isAccess);
  room.p->Turn_Energy(room.Lever(1));
  room.p->Turn_Energy(room.Lever(1));
  // Taking a float off and adding it back can lose the last bits, hence NEAR here where the reset
  // above is compared exactly.
  EXPECT_NEAR(room.p->doorValue, door, 1e-5f);
  EXPECT_NEAR(room.p->otherValue, other, 1e-5f);
  EXPECT_EQ(room.rig.Played("shock"), 1);
}

// Whether some order of the levers opens the door: every lever position
// the player can reach, tried with the room's own levers.
bool SomeOrderOpens(PowerRoom& room) {
  Energy_controller& p = *room.p;
  struct State {
    std::array<int, 3> left;
    float door, other;
  };
  // A breadth-first search in which the list is both queue and record of visited positions. Three
  // levers with two positions each give at most 8 entries, so it ends. The outer loop goes by
  // index because push_back may move the elements.
  std::vector<State> seen{{p.isLeft, p.doorValue, p.otherValue}};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    for (int lever = 0; lever < 3; ++lever) {
      // Turn_Energy changes the live controller, so the position under study is put back before
      // each lever is tried. isAccess needs no such care, as the search stops the first time it is
      // set.
      p.isLeft = seen[i].left;
      p.doorValue = seen[i].door;
      p.otherValue = seen[i].other;
      p.Turn_Energy(lever);
      if (p.isAccess) return true;
      // Positions are told apart by the levers alone. That holds because turning a lever back
      // restores the values, and an overload returns to the starting position, which is already in
      // the list.
      if (std::none_of(seen.begin(), seen.end(), [&](const State& s) { return s.left == p.isLeft; }))
        seen.push_back({p.isLeft, p.doorValue, p.otherValue});
    }
  }
  return false;
}

TEST(PowerRoom, EveryRoomDrawnHasAnOrderThatOpensTheDoor) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    PowerRoom room(seed);
    EXPECT_TRUE(SomeOrderOpens(room));
  }
}

TEST(PowerRoom, LeftAloneTheRunEndsOnThe551stTick) {
  PowerRoom room(5);
  // The tick that reaches the limit still passes; the one after it kills.
  EXPECT_EQ(room.rig.TicksUntilDecided(600), Energy_controller::kTimeLimit + 1);
  EXPECT_EQ(room.rig.outcome(), Outcome::Died);
}

// ---- remote door switch

TEST(RemoteDoorSwitch, FlipsTheStorysSwitchOnceEitherWayAndEnds250FramesLater) {
  for (bool before : {false, true}) {
    SCOPED_TRACE(before);
    SceneRig rig;
    rig.Language(2);
    rig.d.story().RemoteDoor = before;
    RDCcontroller* r = nullptr;
    rig.Show([&](Object& root) {
      r = &root.Add<RDCcontroller>();
      r->GetManager = RefOf<GetManager>(&root);
      auto& t = root.engine().Create("Label", &root).Add<Text>();
      r->text = t.ref(&t);
    });
    rig.Ticks(1);
    EXPECT_EQ(r->text->text, before ? "Włączone" : "Wyłączone");
    r->RDCChange();
    // A second flip would bring the switch back to where it began, so the expectation below fails
    // unless the repeat is ignored.
    r->RDCChange();
    EXPECT_EQ(rig.d.story().RemoteDoor, !before);
    rig.Ticks(1);
    EXPECT_EQ(r->text->text, before ? "Wyłączone" : "Włączone");
    // The tick that refreshed the label is not in this count, so the end comes kToEnd + 1 ticks
    // after the change.
    EXPECT_EQ(rig.TicksUntilDecided(400), RDCcontroller::kToEnd);
    EXPECT_EQ(rig.outcome(), Outcome::Ended);
  }
}

TEST(Switches, TheOffLabelSaysSwitchedOffInEveryLanguage) {
  // The words the warhead's arming lever uses: switched off, not a word for
  // people with disabilities.
  const char* const off[9] = {"Disabled",  "Отключено",   "Wyłączone",   "禁用",       "Deaktiviert",
                              "Désactivé", "Disattivato", "Desactivado", "Desactivado"};
  for (int language = 0; language < 9; ++language) {
    SCOPED_TRACE(language);
    SceneRig rig;
    rig.Language(language);
    RDCcontroller* r = nullptr;
    Goven_Controller* g = nullptr;
    rig.Show([&](Object& root) {
      r = &root.Add<RDCcontroller>();
      r->GetManager = RefOf<GetManager>(&root);
      r->text = RefOf<Text>(&root.engine().Create("RemoteLabel", &root).Add<Text>().gameObject());
      g = &root.Add<Goven_Controller>();
      g->manager = RefOf<GetManager>(&root);
      g->govenImage = root.engine().Create("CameraPicture", &root).ref();
      g->turnText = RefOf<Text>(&root.engine().Create("CameraLabel", &root).Add<Text>().gameObject());
    });
    // The remote switch's label needs a tick to be written and relies on RemoteDoor starting
    // false. The camera starts switched on, and its label changes within the Disabler call itself.
    rig.Ticks(1);
    EXPECT_EQ(r->text->text, off[language]);
    g->Disabler();
    EXPECT_EQ(g->turnText->text, off[language]);
  }
}

// ---- camera room

struct CameraRoom {
  SceneRig rig;
  Goven_Controller* g = nullptr;
  // Kept as a member so that a test can compare the director's next scene with this very template.
  // It is initialised before the constructor body, which hands it to the controller.
  TemplateRef behind = Named("behind the door");
  CameraRoom() {
    rig.Show([&](Object& root) {
      Engine& e = root.engine();
      g = &root.Add<Goven_Controller>();
      g->manager = RefOf<GetManager>(&root);
      g->screamerClip = NamedClip("scream");
      g->turnClip = NamedClip("turn");
      Object& scare = e.Create("Screamer", &root);
      scare.SetActive(false);
      g->screamer = scare.ref();
      g->govenImage = e.Create("CameraPicture", &root).ref();
      g->Scene = behind;
      auto& t = e.Create("Label", &root).Add<Text>();
      g->turnText = t.ref(&t);
    });
  }
};

TEST(CameraRoom, ACameraLeftOnScaresTwiceAndKillsAtTheSecondStep) {
  CameraRoom room;
  room.rig.Ticks(151);
  EXPECT_EQ(room.rig.Played("scream"), 1);
  EXPECT_TRUE(room.g->screamer->activeSelf());
  // The second step comes as long after the first as that came after the start, on tick 302 in
  // all.
  EXPECT_EQ(room.rig.TicksUntilDecided(200), 151);
  EXPECT_EQ(room.rig.Played("scream"), 2);
  EXPECT_EQ(room.rig.outcome(), Outcome::Died);
}

TEST(CameraRoom, SwitchedOffAfterTheFirstScareThePlayerGetsThrough) {
  CameraRoom room;
  room.rig.Ticks(160);
  room.g->Disabler();
  EXPECT_FALSE(room.g->govenImage->activeSelf());
  EXPECT_EQ(room.g->turnText->text, "Disabled");
  EXPECT_EQ(room.rig.Played("turn"), 1);
  // Switching off does not restart the steps: the scene is still decided on tick 302, with 142
  // left after the 160 already run.
  EXPECT_EQ(room.rig.TicksUntilDecided(200), 302 - 160);
  EXPECT_EQ(room.rig.Played("scream"), 1);
  EXPECT_EQ(room.rig.outcome(), Outcome::Ended);
}

TEST(CameraRoom, TheDoorLeadsToTheSceneBehindIt) {
  CameraRoom room;
  room.g->Disabler();
  room.g->Disabler();
  EXPECT_TRUE(room.g->govenImage->activeSelf());
  EXPECT_EQ(room.g->turnText->text, "Enabled");
  // Two calls to Disabler have left the camera on again, so the door works without it being off.
  room.g->GoDoor();
  EXPECT_EQ(room.rig.gm().SpawnPrefabNS, room.behind);
  room.rig.Ticks(252);
  EXPECT_EQ(room.rig.d.scene(), "behind the door");
}

// ---- secure minigame

struct SecureRoom {
  SceneRig rig;
  SecureMinigame* s = nullptr;
  Object* player = nullptr;
  Object* guard = nullptr;
  // The second argument turns physics on, which the guard and the goal need to notice the player
  // through their colliders.
  SecureRoom() : rig(4, true) {
    rig.Show([&](Object& root) {
      Engine& e = root.engine();
      guard = &e.Create("Guard", &root);
      // The picture is a child of its own, so it can be turned to face the way he walks without
      // turning the guard and his collider.
      Object& look = e.Create("Visual", guard);
      guard->Add<BoxCollider2D>(Vec2{20, 60}, true);
      guard->Add<SecureGuard>().GetManager = RefOf<GetManager>(&root);
      Object& goal = e.Create("Goal", &root);
      goal.localPosition = InUnits(12, 7);
      goal.Add<BoxCollider2D>(Vec2{40, 40}, true);
      s = &goal.Add<SecureMinigame>();
      const Vec2 points[4] = {{-3, -2}, {3, -2}, {3, 2}, {-3, 2}};
      for (std::size_t i = 0; i < 4; ++i) {
        Object& p = e.Create("Point" + std::to_string(i), &root);
        p.localPosition = InUnits(points[i].x, points[i].y);
        s->pos[i] = p.ref();
      }
      s->npc = guard->ref();
      s->ObjectToRotate = look.ref();
      s->speed = 1.8f;  // units per second
      s->GetManager = RefOf<GetManager>(&root);
      player = &e.Create("Player", &root);
      player->tag = "Player";
      // The player waits in the corner opposite the goal, well outside the guard's rectangle, so
      // nothing is decided until a test moves him.
      player->localPosition = InUnits(-12, -7);
      player->Add<BoxCollider2D>(Vec2{20, 20}, true);
    });
  }
};

TEST(SecureMinigame, TheGuardMakesHisRoundsAtEveryFrameRateAndTheBeaconIsReachedByThePlayer) {
  // Points 4 and 6 units apart at 1.8 units a second: a round in 20 seconds
  // reaches a new point every few seconds, at a phone's 20 frames a second
  // as at 60.
  for (int fps : {60, 30, 20}) {
    SCOPED_TRACE(fps);
    SecureRoom room;
    SecureMinigame* s = room.s;
    std::vector<int> visits;
    // The number of frames grows with the rate, so each pass covers the same 20 seconds: 1200
    // steps at 60, 400 at 20.
    for (int i = 0; i < 20 * fps; ++i) {
      const int before = s->CurrentPos;
      room.rig.engine().StepFrameSeconds(1.0 / fps);
      if (s->CurrentPos != before) visits.push_back(s->CurrentPos);
    }
    // In 20 seconds he walks 36 units. The longest way between two points, the diagonal, is about
    // 7.2, so four new targets are reached even at worst.
    EXPECT_GE(visits.size(), 4u);
    for (std::size_t i = 1; i < visits.size(); ++i) EXPECT_NE(visits[i], visits[i - 1]);
    const Vec3 to = s->pos[std::size_t(s->CurrentPos)]->position();
    // The picture is turned to 180 when the next point lies to the right, and stays at 0 when it
    // lies to the left or straight up or down.
    EXPECT_EQ(s->ObjectToRotate->eulerAngles().y, s->npc->position().x < to.x ? 180 : 0);
    EXPECT_EQ(room.rig.outcome(), Outcome::Running);
    room.player->SetPosition(s->gameObject().position());
    EXPECT_EQ(room.rig.TicksUntilDecided(3), 1);
    EXPECT_EQ(room.rig.outcome(), Outcome::Ended);
  }
}

TEST(SecureMinigame, TheGuardCatchesAPlayerHeTouches) {
  SecureRoom room;
  room.rig.Ticks(30);
  // Shows that the guard had not touched the player before the move, so the death below comes from
  // that contact.
  ASSERT_EQ(room.rig.outcome(), Outcome::Running);
  room.player->SetPosition(room.guard->position());
  room.rig.Ticks(5);
  EXPECT_EQ(room.rig.outcome(), Outcome::Died);
}

// ---- level 3 entrance

struct Entrance {
  SceneRig rig;
  Enterence* door = nullptr;
  TemplateRef next = Named("next story scene");
  explicit Entrance(int language = 0) {
    // Set before the scene is built, because the tests read the label straight after construction
    // without a tick.
    rig.Language(language);
    rig.Show([&](Object& root) {
      Engine& e = root.engine();
      Object& opened = e.Create("Interacted", &root);
      opened.SetActive(false);
      door = &root.Add<Enterence>();
      door->Interacted = opened.ref();
      door->NextScene = next;
      auto& t = e.Create("Label", &root).Add<Text>();
      door->textInteract = t.ref(&t);
    });
  }
};

TEST(LevelThreeEntrance, OpenedItMovesTheStoryOnAndLeadsToTheNextStoryScene) {
  Entrance room(8);
  EXPECT_EQ(room.door->textInteract->text, "Nível 3");
  room.rig.Ticks(30);
  // The active object is itself the sign that the entrance was opened, so the test sets it
  // directly.
  room.door->Interacted->SetActive(true);
  const int status = room.rig.d.story().Story1Status;
  EXPECT_EQ(room.rig.TicksUntilDecided(400), 151);
  EXPECT_EQ(room.rig.d.story().Story1Status, status + 1);
  // The last log line tells the two ends apart: "1" when opened, "2" when left shut.
  EXPECT_EQ(room.rig.engine().logLines().back(), "1");
  // The story has moved on, but the next scene still needs these ticks to take the place of this
  // one.
  room.rig.Ticks(252);
  EXPECT_EQ(room.rig.d.scene(), "next story scene");
}

TEST(LevelThreeEntrance, LeftShutTheSceneEndsAfter500FramesWithTheStoryAsItWas) {
  Entrance room;
  EXPECT_EQ(room.door->textInteract->text, "Level 3");
  // All 500 frames may pass undecided; the next one ends the scene without harm to the player.
  EXPECT_EQ(room.rig.TicksUntilDecided(600), 501);
  EXPECT_EQ(room.rig.outcome(), Outcome::Ended);
  EXPECT_EQ(room.rig.d.story().Story1Status, 0);
  EXPECT_EQ(room.rig.engine().logLines().back(), "2");
}

}  // namespace
}  // namespace fr::test
