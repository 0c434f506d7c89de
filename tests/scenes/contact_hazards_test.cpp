// The contact hazards on the director's fixture level: qor-012, qor-096,
// qor-409, the screamer and the gas corridor.
#include <gtest/gtest.h>

#include "scenes/controll096.h"
#include "scenes/controll409.h"
#include "scenes/gas_controller.h"
#include "scenes/qor012.h"
#include "scenes/screamer.h"
#include "tests/scenes/scene_rig.h"

namespace fr::test {
namespace {

using PT = AnimController::Param::Type;

// ---- qor-409

struct Room409 {
  SceneRig rig;
  // Points into the scene that the rig shows. It is set inside the Show callback and is usable
  // only while that scene exists.
  controll409* c = nullptr;
  explicit Room409(int countdown, int language = 0) {
    // The language has to be set before the scene is shown, because the prompt is already checked
    // right after construction, without a tick in between.
    rig.Language(language);
    rig.Show([&](Object& root) {
      Engine& e = root.engine();
      Object& die = e.Create("Die", &root);
      die.SetActive(false);
      Object& bar = e.Create("Bar", &root);
      auto& slider = bar.Add<Slider>();
      slider.maxValue = 120;
      c = &root.Add<controll409>();
      c->GetManager = RefOf<GetManager>(&root);
      c->anim = ShowsOn(root, "is409", PT::Trigger, "Die").ref(root.Get<Animator>());
      c->die = die.ref();
      c->timer = countdown;
      c->progressSlider = slider.ref(&slider);
      c->progressBarObject = bar.ref();
      for (int i = 0; i < 3; ++i) {
        Object& v = e.Create("Variant" + std::to_string(i), &root);
        v.SetActive(false);
        c->RndObject.push_back(v.ref());
      }
      Object& label = e.Create("Prompt", &root);
      auto& t = label.Add<Text>();
      c->iTxet = t.ref(&t);
    });
  }
  // Taps `n` times, `apart` fixed ticks from one to the next.
  void Taps(int n, int apart) {
    // The wait follows every tap, the last one included, so Taps(4, 1) takes four ticks and
    // Taps(12, 25) takes 300.
    for (int i = 0; i < n; ++i) {
      c->use409();
      rig.Ticks(apart);
    }
  }
};

// The meter drains between taps, so pace matters as much as number: twelve slow taps do nothing,
// while four quick ones fill it and make the next tap the fatal one. Whoever is not touched gets
// through when the countdown ends.
TEST(Qor409, QuickTapsFillTheMeterAndTheFifthIsTheTouch) {
  struct Case {
    const char* what;
    int taps, apart;
    Outcome outcome;
  };
  const Case cases[] = {
      {"four quick taps and a fifth", 5, 1, Outcome::Died},
      {"four quick taps and no fifth", 4, 1, Outcome::Ended},
      {"taps 25 ticks apart never fill the meter", 12, 25, Outcome::Ended},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Room409 room(400);
    room.Taps(k.taps, k.apart);
    // A positive result means the scene was decided within the limit. 500 ticks exceed the
    // countdown of 400, so even the cases that merely wait it out finish.
    EXPECT_EQ(room.rig.TicksUntilDecided(500) > 0, true);
    EXPECT_EQ(room.rig.outcome(), k.outcome);
  }
}

TEST(Qor409, FullMeterStopsDrainingAndHidesAndTapsAfterTheTouchDoNothing) {
  Room409 room(400);
  room.Taps(4, 1);
  // The fourth tap carries the meter past kFull and the surplus is kept, so the later checks
  // compare with this reading and not with the constant.
  const int full = room.c->clickTimer;
  EXPECT_GT(full, controll409::kFull);
  room.rig.Ticks(30);
  EXPECT_EQ(room.c->clickTimer, full);
  EXPECT_FALSE(room.c->progressBarObject->activeSelf());
  // The fifth tap, with two ticks for the animator to bring up "Die".
  room.Taps(1, 2);
  ASSERT_TRUE(room.c->die->activeInHierarchy());
  room.Taps(3, 1);
  EXPECT_EQ(room.c->clickTimer, full);
  // Only 4 + 30 + 2 + 3 = 39 of the 400 ticks have gone. The touch settles how the scene will end,
  // but the end itself waits for the countdown.
  EXPECT_EQ(room.rig.outcome(), Outcome::Running);  // the countdown decides
}

TEST(Qor409, OneVariantShowsAndThePromptFollowsTheLanguage) {
  Room409 room(400, 1);
  int shown = 0;
  // Which variant appears is drawn at random, so the visible ones are counted instead of naming
  // one.
  for (const Obj& v : room.c->RndObject) shown += v->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  // The isFreeze flag must be set exactly when the third variant is the one shown, whichever was
  // drawn.
  EXPECT_EQ(room.c->anim->GetBool("isFreeze"), room.c->RndObject[2]->activeSelf());
  EXPECT_EQ(room.c->iTxet->text, "Не дай дотронуться");
}

// ---- qor-096

struct Room096 {
  SceneRig rig;
  controll096* c = nullptr;
  explicit Room096(int countdown, int language = 0) {
    rig.Language(language);
    rig.Show([&](Object& root) {
      c = &root.Add<controll096>();
      c->GetManager = RefOf<GetManager>(&root);
      c->timer = countdown;
      c->end = NamedClip("096 face");
      c->anim = ShowsOn(root, "IsOpen", PT::Bool, "").ref(root.Get<Animator>());
      Object& label = root.engine().Create("Prompt", &root);
      auto& t = label.Add<Text>();
      // A text that no language supplies, so a prompt left untouched can be told from one that was
      // translated.
      t.text = "as set";
      c->iText = t.ref(&t);
    });
  }
};

// Once the eyes are open, death comes at its own time and the countdown no longer counts. With a
// countdown of 100, opening at tick 50 leaves about 51 ticks to go, yet the scene must run on for
// kToDeath + 1 more and end in death.
TEST(Qor096, LookingKills250TicksLaterWhateverTheCountdown) {
  for (int countdown : {100, 600}) {
    SCOPED_TRACE(countdown);
    Room096 room(countdown);
    room.rig.Ticks(50);
    room.c->open();
    // A second call while the eyes are open must not play the clip again.
    room.c->open();
    EXPECT_EQ(room.rig.Played("096 face"), 1);
    EXPECT_TRUE(room.c->anim->GetBool("IsOpen"));
    EXPECT_EQ(room.rig.TicksUntilDecided(1000), controll096::kToDeath + 1);
    EXPECT_EQ(room.rig.outcome(), Outcome::Died);
  }
}

TEST(Qor096, KeepingStillGetsThroughWhenTheCountdownEnds) {
  Room096 room(120, 3);
  EXPECT_EQ(room.c->iText->text, "触摸睁眼");
  // The countdown passes through 0 before the scene ends, so 120 takes 121 ticks.
  EXPECT_EQ(room.rig.TicksUntilDecided(1000), 121);
  EXPECT_EQ(room.rig.outcome(), Outcome::Ended);
}

TEST(Qor096, AnUnknownLanguageLeavesThePrompt) {
  Room096 room(120, 12);
  EXPECT_EQ(room.c->iText->text, "as set");
}

// ---- qor-012: the figure at 0, qor-012 at 200, the exit at -200.

struct Room012 {
  // The second argument is true for the rigs in these tests whose scenes are decided by trigger
  // contacts, as this one is.
  SceneRig rig{1, true};
  qor012* walker = nullptr;
  Room012() {
    rig.Show([&](Object& root) {
      Engine& e = root.engine();
      Object& thing = e.Create("qor012", &root);
      thing.localPosition = {200, 0, 0};
      thing.Add<BoxCollider2D>(Vec2{40, 40}, true).is3D = true;
      thing.Add<qor012die>().GetManager = RefOf<GetManager>(&root);
      Object& exit = e.Create("Exit", &root);
      exit.localPosition = {-200, 0, 0};
      exit.Add<BoxCollider2D>(Vec2{40, 40}, true).is3D = true;
      exit.Add<qor012win>().GetManager = RefOf<GetManager>(&root);
      Object& player = e.Create("Player", &root);
      player.tag = "Player";
      player.Add<BoxCollider2D>(Vec2{20, 20}, true).is3D = true;
      auto& sprite = player.Add<Image>();
      walker = &player.Add<qor012>();
      walker->pos012 = thing.ref();
      walker->posEnd = exit.ref();
      // At 50 frames a second the pull towards qor-012 moves the player 2 units a frame, and
      // backing away, at 150, moves 3. The exit can therefore be reached only by tapping often
      // enough.
      walker->speed = 100;
      walker->speedToEnd = 150;
      walker->PlayerObject = player.ref();
      walker->PlayerSprite = sprite.ref(&sprite);
      walker->playerAnim = ShowsOn(player, "isWalking", PT::Bool, "").ref(player.Get<Animator>());
    });
  }
  float x() const { return walker->gameObject().position().x; }
  // The sprite is turned by a negative x scale, so the sign alone tells which way it faces.
  bool mirrored() const { return walker->gameObject().localScale.x < 0; }
};

TEST(Qor012, WithoutTapsThePlayerIsDrawnToQor012) {
  Room012 room;
  EXPECT_TRUE(room.walker->playerAnim->GetBool("isWalking"));
  room.rig.Ticks(1);
  EXPECT_FALSE(room.mirrored());  // faces qor-012 on this side of the room
  room.rig.Ticks(9);
  EXPECT_NEAR(room.x(), 100 * 0.02f * 10, 0.01f);  // 100 units a second at 50 frames a second
  EXPECT_TRUE(room.mirrored());
  // Ten ticks have brought the player to x = 20, leaving 180 units. At 2 units a frame 200 ticks
  // would cover 400, so the limit is ample.
  EXPECT_GT(room.rig.TicksUntilDecided(200), 0);
  EXPECT_EQ(room.rig.outcome(), Outcome::Died);
}

// One tap buys ten frames of backing away, about 30 units, so tapping every ten frames leaves no
// frame for the pull. The 200 units to the exit take about seven taps; the loop allows twenty.
TEST(Qor012, ATapEveryTenFramesBacksAllTheWayToTheExit) {
  Room012 room;
  for (int i = 0; i < 20 && room.rig.outcome() == Outcome::Running; ++i) {
    room.walker->goEnd();
    room.rig.Ticks(1);
    EXPECT_TRUE(room.mirrored());
    EXPECT_LT(room.x(), 0);
    room.rig.Ticks(9);
  }
  EXPECT_EQ(room.rig.outcome(), Outcome::Ended);
}

// The second tap comes with five frames of the first left. If they were added, the player would
// back away for fifteen frames; instead the eleventh frame after the second tap already moves
// towards qor-012.
TEST(Qor012, ATapRestartsTheTenFramesRatherThanAdding) {
  Room012 room;
  room.walker->goEnd();
  room.rig.Ticks(5);
  room.walker->goEnd();
  EXPECT_EQ(room.walker->timer, qor012::kBackAway);
  room.rig.Ticks(10);
  const float back = room.x();
  room.rig.Ticks(1);
  EXPECT_GT(room.x(), back);  // drawn again
}

// ---- screamer

TEST(Screamer, MakesAHealthyPlayerIllAndGoesAfter51Ticks) {
  SceneRig rig;
  screamer* s = nullptr;
  rig.Show([&](Object& root) { s = &root.engine().Create("Scare", &root).Add<screamer>(); });
  EXPECT_EQ(rig.stats().ColdStatus, 0);
  rig.Ticks(50);
  EXPECT_TRUE(s->gameObject().activeSelf());
  rig.Ticks(1);
  EXPECT_FALSE(s->gameObject().activeSelf());
  // A player who is ill already dies when a scare appears, as the next test shows. Still running
  // after this second showing therefore proves that the effect is applied only once.
  s->gameObject().SetActive(true);  // shown again: no second illness
  rig.Ticks(20);
  EXPECT_EQ(rig.outcome(), Outcome::Running);
}

TEST(Screamer, KillsAPlayerWhoIsIllAlready) {
  SceneRig rig;
  // The illness is set before the scene is shown, and the outcome is read without a tick: the
  // death happens as the scare appears.
  rig.stats().SetCold();
  rig.Show([&](Object& root) { root.engine().Create("Scare", &root).Add<screamer>(); });
  EXPECT_EQ(rig.outcome(), Outcome::Died);
}

// ---- gas corridor: the eyelids close over 0.6 s after 0.6 s open, and stay shut.

struct GasRoom {
  SceneRig rig{1, true};
  GasController* g = nullptr;
  explicit GasRoom(int drops) {
    // The drops go into the inventory before the scene is shown, so the controller finds them
    // there from its start.
    rig.inv().Drops = drops;
    rig.Show([&](Object& root) {
      Engine& e = root.engine();
      Object& lids = e.Create("Lids", &root);
      Object& closing = e.Create("Closing", &lids);
      Object& closed = e.Create("Closed", &lids);
      closing.SetActive(false);
      closed.SetActive(false);
      using AC = AnimController;
      // Each clip keys both objects, the hidden one too. A state therefore fixes the whole look of
      // the lids and nothing stays visible from the state before it.
      auto clip = [](float length, bool closingShown, bool closedShown) {
        auto c = std::make_shared<Clip>();
        c->length = length;
        c->tracks = {{"Closing", Clip::Property::Shown, {{0, {closingShown ? 1.f : 0.f}}}},
                     {"Closed", Clip::Property::Shown, {{0, {closedShown ? 1.f : 0.f}}}}};
        return c;
      };
      auto ctl = std::make_shared<AC>();
      ctl->params = {{AC::Param::Type::Trigger, "Open", 0}};
      // Open passes to Closing after 0.6 s and Closing to Shut after another 0.6 s. The trigger
      // leads back to Open from the first two states only; no transition leaves Shut, so a tap
      // comes too late there.
      ctl->states = {{"Open", clip(0.6f, false, false), 1},
                     {"Closing", clip(0.6f, true, false), 1},
                     {"Shut", clip(0.1f, false, true), 1}};
      ctl->transitions = {{"Open", "Closing", {}, 1},
                          {"Closing", "Shut", {}, 1},
                          {"Closing", "Open", {{"Open", AC::Condition::Op::Trigger}}, -1},
                          {"Open", "Open", {{"Open", AC::Condition::Op::Trigger}}, -1}};
      auto& blink = lids.Add<Animator>();
      blink.controller = ctl;
      Object& finish = e.Create("Finish", &root);
      finish.tag = "Finish";
      finish.localPosition = {300, 0, 0};
      finish.Add<BoxCollider2D>(Vec2{20, 20}, true).is3D = true;
      Object& player = e.Create("Player", &root);
      player.tag = "Player";
      player.Add<BoxCollider2D>(Vec2{20, 20}, true).is3D = true;
      g = &player.Add<GasController>();
      g->BlincAinm = blink.ref(&blink);
      g->ClosingObject = closing.ref();
      g->ClosedObject = closed.ref();
      g->Finish = finish.ref();
      // The walk takes about 150 frames, while untouched lids are shut after 1.2 s, or about 60
      // frames. Without drops or taps the eyes therefore close well before the finish.
      g->speed = 100;  // three seconds to the end
      g->GetManager = RefOf<GetManager>(&root);
    });
  }
};

TEST(GasCorridor, ShutEyesKillUnlessDropsOrTapsKeepThemOpen) {
  struct Case {
    const char* what;
    int drops;
    bool tapWhileClosing;
    Outcome outcome;
  };
  const Case cases[] = {
      {"no drops, no taps", 0, false, Outcome::Died},
      {"eye drops", 2, false, Outcome::Ended},
      {"a tap each time the lids fall", 0, true, Outcome::Ended},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    GasRoom room(k.drops);
    for (int i = 0; i < 400 && room.rig.outcome() == Outcome::Running; ++i) {
      // Taps only while the lids are falling, the one moment when a tap helps. With drops that
      // moment must never come, which the next check holds for every frame.
      if (k.tapWhileClosing && room.g->ClosingObject->activeInHierarchy()) room.g->OpenEyes();
      EXPECT_FALSE(k.drops > 0 && room.g->ClosingObject->activeInHierarchy());
      room.rig.Ticks(1);
    }
    EXPECT_EQ(room.rig.outcome(), k.outcome);
  }
}

// Two early taps do not add to the time the eyes stay open, nor are they saved up for when the
// lids fall: the player still dies.
TEST(GasCorridor, ATapWhileTheEyesAreOpenDoesNothing) {
  GasRoom room(0);
  room.g->OpenEyes();
  room.rig.Ticks(1);
  room.g->OpenEyes();
  EXPECT_EQ(room.rig.TicksUntilDecided(400) > 0, true);
  EXPECT_EQ(room.rig.outcome(), Outcome::Died);
}

}  // namespace
}  // namespace fr::test
