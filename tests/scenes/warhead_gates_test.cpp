// The warhead room, the gate B entrance and sequence, the ending screen's
// switch and the tesla gate, on show in the director's level.
#include <gtest/gtest.h>

#include "platform/box2d/box2d_physics.h"
#include "scenes/alpha_controller.h"
#include "scenes/gate_a.h"
#include "scenes/gate_b.h"
#include "scenes/start_ending_ui.h"
#include "scenes/tesla_gate.h"
#include "tests/scenes/scene_fixture.h"

namespace fr {
namespace {

using test::Clip;
using test::OnShow;

// Builds the room with its Unlocked child hidden. The tests unlock the room by showing that child,
// which the room picks up on a following tick. Each lever carries its own Animator and Text, so
// the lever objects serve both references.
TemplateRef WarheadRoom() {
  return MakeTemplate("alpha", [](Object& root) {
    root.Add<AudioSource>();
    root.Add<GetManager>();
    auto& room = root.Add<Alpha_controller>();
    Object& unlocked = root.engine().Create("Unlocked", &root);
    unlocked.SetActive(false);
    room.Interacted = unlocked.ref();
    room.turnSound = Clip("turn");
    // Both levers use this one controller. It has a single state and no transitions, so a lever's
    // position shows only in its Turned parameter, never in a change of state.
    auto ctl = std::make_shared<AnimController>();
    ctl->params = {{AnimController::Param::Type::Bool, "Turned", 0}};
    ctl->states = {{"Idle", nullptr, 1}};
    Object& l1 = root.engine().Create("Lever1", &root);
    Object& l2 = root.engine().Create("Lever2", &root);
    l1.Add<Animator>().controller = ctl;
    l2.Add<Animator>().controller = ctl;
    room.turn1_anim = RefOf<Animator>(&l1);
    room.turn2_anim = RefOf<Animator>(&l2);
    room.turn1Text = RefOf<Text>(&l1.Add<Text>().gameObject());
    room.turn2Text = RefOf<Text>(&l2.Add<Text>().gameObject());
  });
}

TEST(WarheadRoom, LockedUntilUnlockedThenArmsLaunchesOnceAndDisarms) {
  OnShow s(WarheadRoom());
  auto& room = s.Get<Alpha_controller>();
  StoryManager& story = s.story();
  EXPECT_EQ(room.turn1Text->text, "Enabled(Locked)");
  EXPECT_EQ(room.turn2Text->text, "Turn to launch(Locked)");
  // The story is armed at this point, so a Turn1 that got through the lock would disarm it and
  // bring alpha to 0. Alpha still being 1 and the turn sound not having played show that both
  // levers were refused.
  room.Turn1();
  room.Turn2();
  EXPECT_EQ(s.Played("turn"), 0);
  EXPECT_EQ(story.alpha, 1);

  room.Interacted->SetActive(true);
  s.Ticks(1);
  EXPECT_EQ(story.alphaAccess, 1);
  EXPECT_EQ(room.turn1Text->text, "Enabled(Locked)");  // the first refresh came before the unlock
  s.Ticks(1);
  EXPECT_EQ(room.turn1Text->text, "Enabled");

  room.Turn2();
  EXPECT_EQ(story.alphaLaunched, 1);
  EXPECT_EQ(room.status->NuclearStatus, 0);  // the radiation has begun
  // Starting the radiation puts the status at 0. Moving it to 1 by hand lets the second Turn2 be
  // judged: a restart would bring it back to 0, while a refused launch leaves 1.
  room.status->NuclearStatus = 1;            // a scene later
  room.Turn2();  // launched already: no sound, and the radiation does not start over
  EXPECT_EQ(s.Played("turn"), 1);
  EXPECT_EQ(room.status->NuclearStatus, 1);
  EXPECT_TRUE(room.turn2_anim->GetBool("Turned"));
  EXPECT_EQ(room.turn2Text->text, "Launched!");

  room.Turn1();  // disarming after launch keeps it launched
  EXPECT_EQ(story.alpha, 0);
  EXPECT_EQ(story.alphaLaunched, 1);
  EXPECT_FALSE(room.turn1_anim->GetBool("Turned"));
  EXPECT_EQ(room.turn1Text->text, "Disabled");
  EXPECT_EQ(room.turn2Text->text, "Launched!");
  room.Turn2();  // disarmed: nothing but the idle count
  // The two sounds are the launch and the disarming. The locked attempts, the repeated launch and
  // this last pull added none.
  EXPECT_EQ(s.Played("turn"), 2);
}

TEST(WarheadRoom, TheDisarmedLeverSaysSwitchedOffLockedOrNot) {
  // Chinese, German and Portuguese once read "people with disabilities".
  const struct {
    int language;
    const char* locked;
    const char* unlocked;
  } cases[] = {{3, "禁用(锁定)", "禁用"},
               {4, "Deaktiviert(Gesperrt)", "Deaktiviert"},
               {8, "Desactivado(Bloqueado)", "Desactivado"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    OnShow s(WarheadRoom(), 1, c.language);
    auto& room = s.Get<Alpha_controller>();
    // The room is already on show with its armed texts when alpha changes, so UpdateTurns has to
    // be called to redraw the labels.
    s.story().alpha = 0;  // disarmed in an earlier visit
    room.UpdateTurns();
    EXPECT_EQ(room.turn1Text->text, c.locked);
    room.Interacted->SetActive(true);
    // Two ticks are needed: on the first the labels are refreshed before the unlock is noticed, so
    // only the second drops the part in brackets.
    s.Ticks(2);
    EXPECT_EQ(room.turn1Text->text, c.unlocked);
  }
}

// Tells two possible resets apart. The unlock after 200 ticks must leave the idle count running,
// and a pulled lever must start it again.
TEST(WarheadRoom, EndsAfter450IdleFramesCountedFromTheLastLeverNotFromTheUnlock) {
  OnShow s(WarheadRoom(), 1, 1);
  auto& room = s.Get<Alpha_controller>();
  EXPECT_EQ(room.turn1Text->text, "Включено (заблокировано)");
  s.Ticks(200);
  room.Interacted->SetActive(true);
  s.Ticks(100);
  // 200 and 100 ticks plus one frame counted before them make 301. Had the unlock reset the count,
  // it would stand near 100.
  EXPECT_EQ(room.time, 301);
  EXPECT_EQ(room.turn2Text->text, "Повернуть для запуска");
  room.Turn1();
  // Without a reset by Turn1 the count would go from 301 to 751 here and the scene would be long
  // over. Instead it lasts 450 more ticks and ends on the 451st.
  s.Ticks(450);
  EXPECT_FALSE(s.ended());
  s.Ticks(1);
  EXPECT_TRUE(s.ended());
}

// Puts the sequence and the ending switch on one root, so messages sent to the root reach both.
// The animator leaves B1 only through the ToB2 trigger, which makes its state a record of whether
// the armed variant ran.
TemplateRef GateBSequence() {
  return MakeTemplate("gateb", [](Object& root) {
    root.Add<GetManager>();
    auto& seq = root.Add<GateB_Nuclear>();
    auto ctl = std::make_shared<AnimController>();
    ctl->params = {{AnimController::Param::Type::Trigger, "ToB2", 0}};
    ctl->states = {{"B1", nullptr, 1}, {"B2", nullptr, 1}};
    ctl->transitions = {{"B1", "B2", {{"ToB2", AnimController::Condition::Op::Trigger}}, -1}};
    auto& anim = root.Add<Animator>();
    anim.controller = ctl;
    seq.edAnim = anim.ref(&anim);
    for (const char* name : {"NoEx", "Ex", "Hide"}) root.engine().Create(name, &root).SetActive(false);
    seq.objectToActivateNoEx = root.Find("NoEx")->ref();
    seq.objectToActivateEx = root.Find("Ex")->ref();
    // The loop above hid all three children. This one must start visible, or the check that the
    // ending hides it would prove nothing.
    root.Find("Hide")->SetActive(true);
    root.Add<StartEndingUI>().objectToDeactive = root.Find("Hide")->ref();
  });
}

// Runs the whole sequence once armed and once disarmed, driving it by message name in order:
// start, end of the radiation, object switch, ending. Armed gives ending 2, the Ex object and
// state B2; disarmed gives ending 3 and stays in B1.
TEST(GateBSequence, ArmedAndDisarmedVariantsAndTheEndingPays) {
  for (int alpha : {1, 0}) {
    SCOPED_TRACE(alpha);
    OnShow s(GateBSequence());
    s.story().alpha = alpha;
    s.engine->prefs().SetInt(keys::kGetedCoins, 7);
    PlayerStats& stats = *s.engine->Find("PlayerStatus")->Get<PlayerStats>();
    stats.SetNuclear();  // a radiation from earlier is cleared either way
    // A status of 1 differs from both the 0 of a fresh start and the -1 of a cleared one, so each
    // later check can tell which of them happened.
    stats.NuclearStatus = 1;
    auto& seq = s.Get<GateB_Nuclear>();
    ASSERT_TRUE(s.root().SendMessage("StartNuclear"));
    EXPECT_EQ(stats.NuclearStatus, alpha == 1 ? 0 : 1);  // armed: it starts anew
    ASSERT_TRUE(s.root().SendMessage("EdNuclear"));
    EXPECT_EQ(stats.NuclearStatus, -1);
    EXPECT_EQ(s.story().endingID, alpha == 1 ? 2 : 3);
    EXPECT_EQ(seq.objectToActivateEx->activeSelf(), alpha == 1);
    // The animator's state is read only after a frame has passed, so that a trigger set by
    // EdNuclear has been taken up.
    s.Ticks(1);
    EXPECT_EQ(seq.edAnim->state(), alpha == 1 ? "B2" : "B1");
    ASSERT_TRUE(s.root().SendMessage("ActivateObjectNoEx"));
    EXPECT_TRUE(seq.objectToActivateNoEx->activeSelf());
    ASSERT_TRUE(s.root().SendMessage("EdEnabling"));
    EXPECT_TRUE(GameManager::isEnding);
    // The total is the same 47 for both variants, so the payment does not depend on alpha.
    EXPECT_EQ(s.engine->prefs().GetInt(keys::kCoins), 47);
    EXPECT_FALSE(s.root().Find("Hide")->activeSelf());
  }
}

TemplateRef GateBEntrance(const TemplateRef& next) {
  return MakeTemplate("gatebentrance", [next](Object& root) {
    auto& bridge = root.Add<GetManager>();
    auto& gate = root.Add<GateBEnterance>();
    gate.GetManager = bridge.ref(&bridge);
    gate.NextScene = next;
    Object& in = root.engine().Create("Entered", &root);
    in.SetActive(false);
    gate.Iteracted = in.ref();
  });
}

TEST(GateBEntrance, Entering120FramesInAllMovesTheStoryOnAndPassingBy500EndsTheScene) {
  {
    OnShow s(GateBEntrance(test::Named("sequence")));
    s.story().Story1Status = 4;
    auto& gate = s.Get<GateBEnterance>();
    gate.Iteracted->SetActive(true);
    s.Ticks(119);
    gate.Iteracted->SetActive(false);  // stepped back: the count is kept
    // Time spent away neither adds to the 119 nor clears it, so a single further tick reaches 120.
    // All the ticks up to then, with the spawning frame, come to 421, short of the 500 that would
    // end the scene.
    s.Ticks(300);
    EXPECT_FALSE(gate.interacted);
    EXPECT_EQ(s.story().Story1Status, 4);
    gate.Iteracted->SetActive(true);
    s.Ticks(1);
    EXPECT_EQ(s.story().Story1Status, 5);
    // Leaves time for the change of scene; the tesla test below waits the same 252 ticks after
    // starting its scene.
    s.Ticks(252);
    EXPECT_EQ(s.scene(), "sequence");
  }
  {
    OnShow s(GateBEntrance(test::Named("sequence")));
    s.Ticks(498);  // the spawning frame was the first
    EXPECT_FALSE(s.ended());
    // 498 ticks and the spawning frame make 499, so this tick is the 500th.
    s.Ticks(1);
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.story().Story1Status, 0);
  }
}

TEST(GateA, TheSetUpHidesTheInventory) {
  auto t = MakeTemplate("gatea", [](Object& root) { root.Add<GateA_contoller>(); });
  OnShow s(t);
  EXPECT_FALSE(s.engine->Find("Inventory"));
}

// The tesla gate with real contacts: a walking player, the discharge in
// front of it and the exit behind.
struct TeslaScene {
  // Player, discharge and exit are 40 wide and centred at x -300, 0 and 300, so nothing touches at
  // the start: the player's box ends at -280 and the discharge's begins at -20. A contact happens
  // only when a test moves one of them or the player walks. The player alone has a rigid body.
  static TemplateRef Make() {
    return MakeTemplate("tesla", [](Object& root) {
      Engine& e = root.engine();
      root.Add<AudioSource>();
      auto& bridge = root.Add<GetManager>();
      auto& gate = root.Add<TeslaGateScene>();
      gate.speed = 100;
      gate.timer = 0;
      gate.impact = Clip("crackle");
      gate.impact1 = Clip("discharge");
      Object& player = e.Create("Player", &root);
      player.tag = "Player";
      player.localPosition = {-300, 0, 0};
      player.Add<BoxCollider2D>(Vec2{40, 80}, true).is3D = true;
      player.Add<Rigidbody2D>();
      player.Add<StrikeTrigger>().GetManager = bridge.ref(&bridge);
      Object& strike = e.Create("Strike", &root);
      strike.tag = "Strike";
      strike.Add<BoxCollider2D>(Vec2{40, 400}, true).is3D = true;
      strike.SetActive(false);
      Object& after = e.Create("AfterStrike", &root);
      after.SetActive(false);
      Object& exit = e.Create("Exit", &root);
      exit.tag = "Finish";
      exit.localPosition = {300, 0, 0};
      exit.Add<BoxCollider2D>(Vec2{40, 400}, true).is3D = true;
      gate.PlayerTransform = player.ref();
      gate.StrikeObject = strike.ref();
      gate.AfterStrike = after.ref();
      gate.ExitPose = exit.ref();
    });
  }
};

TEST(TeslaGate, WarnsOnTick100DischargesOnTick151AndTheWalkStopsOnRelease) {
  OnShow s(TeslaScene::Make());
  auto& gate = s.Get<TeslaGateScene>();
  s.Ticks(99);
  EXPECT_EQ(s.Played("crackle"), 0);
  s.Ticks(1);
  EXPECT_EQ(s.Played("crackle"), 1);
  s.Ticks(50);
  EXPECT_EQ(s.Played("discharge"), 0);
  s.Ticks(1);
  EXPECT_EQ(s.Played("discharge"), 1);
  EXPECT_TRUE(gate.StrikeObject->activeSelf());
  // The fixture has no animation to show this marker, so the test does it. The gate answers on the
  // next tick by hiding the discharge and the marker together, ready for another cycle.
  gate.AfterStrike->SetActive(true);  // the discharge's animation is over
  s.Ticks(1);
  EXPECT_FALSE(gate.StrikeObject->activeSelf());
  EXPECT_FALSE(gate.AfterStrike->activeSelf());
  // The next cycle: warning 100 ticks after the discharge, 51 before the next.
  s.Ticks(98);
  EXPECT_EQ(s.Played("crackle"), 1);
  s.Ticks(1);
  EXPECT_EQ(s.Played("crackle"), 2);

  const float x0 = gate.PlayerTransform->position().x;
  s.root().SendMessage("WalkingEnable");
  s.Ticks(10);
  // Ten ticks of 0.02 seconds at speed 100 make 20 units, which takes the player from -300 to
  // -280, still well clear of the discharge's place.
  EXPECT_NEAR(gate.PlayerTransform->position().x - x0, 10 * 100 * 0.02f, 0.01f);
  s.root().SendMessage("WalkingDisable");
  const float x1 = gate.PlayerTransform->position().x;
  s.Ticks(10);
  EXPECT_EQ(gate.PlayerTransform->position().x, x1);
}

TEST(TeslaGate, ADischargeOnThePlayerKillsAndTheExitEndsTheScene) {
  for (bool reachExit : {false, true}) {
    SCOPED_TRACE(reachExit);
    // Contacts are what decide this test, so the director is built with physics switched on.
    test::Director d(1, nullptr, /*physics=*/true);
    d.engine->prefs().SetInt(keys::kIsGameStarted, 1);
    d.Load();
    d.gm().StartSceneNS(TeslaScene::Make());
    d.Ticks(252);
    Object& root = *d.gm().CurrentSceneObject;
    auto& gate = *root.Get<TeslaGateScene>();
    if (reachExit) {
      // At 295 the player's box covers 275 to 315 and overlaps the exit's 280 to 320, while the
      // discharge stays far off at 0.
      gate.PlayerTransform->SetPosition({295, 0, 0});
    } else {
      // The discharge is moved to the player, not the other way round, which keeps the player away
      // from the exit. It is still hidden here, so nothing happens until the gate fires.
      gate.StrikeObject->SetPosition(gate.PlayerTransform->position());
    }
    // Long enough to take in the discharge on the gate's tick 151 and the contact that follows it.
    d.Ticks(152);
    EXPECT_EQ(d.gm().IsDead, !reachExit);
    // A missing scene object alone does not prove the exit was reached, so the check also requires
    // that the player is not dead.
    EXPECT_EQ(!d.gm().CurrentSceneObject && !d.gm().IsDead, reachExit);
  }
}

}  // namespace
}  // namespace fr
