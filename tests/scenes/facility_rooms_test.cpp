// The facility rooms on the director's fixture level: the drink machine,
// the dark corridor, the candy bowl and the hole.
#include <gtest/gtest.h>

#include "scenes/candies_scripts.h"
#include "scenes/coffe_controller.h"
#include "scenes/corridor_controller.h"
#include "scenes/hole_script.h"
#include "tests/scenes/scene_rig.h"

namespace fr::test {
namespace {

// ---- drink machine

struct DrinkMachine {
  SceneRig rig;
  Coffe_controller* m = nullptr;
  Hand_to_zero* hand = nullptr;
  DrinkMachine() {
    rig.Show([&](Object& root) {
      Engine& e = root.engine();
      m = &root.Add<Coffe_controller>();
      m->manager = RefOf<GetManager>(&root);
      // The index is the drink's number throughout: Choose and the case table name drinks by it,
      // so a reordered list would change what the tests pour.
      m->drinkString = {"ACID", "COFFEE", "TEA", "ICE", "BROTH", "COCOA", "GLASS", "ЧАЙ"};
      for (const std::string& d : m->drinkString) m->drinkClip.push_back(NamedClip("pour " + d));
      m->clickClip = NamedClip("key");
      auto& display = e.Create("Display", &root).Add<Text>();
      m->enteredText = display.ref(&display);
      Object& arm = e.Create("Hand", &root);
      auto& a = arm.Add<Animator>();
      a.controller = std::make_shared<AnimController>(
          AnimController{{{AnimController::Param::Type::Int, "rnd", 0}}, {{"Rest", nullptr, 1}}, {}});
      m->coffeAnim = a.ref(&a);
      hand = &arm.Add<Hand_to_zero>();
      // The hand works on the machine's own animator, so Set_Zero clears the very rnd that
      // Click_Rnd wrote.
      hand->coffe_anim = m->coffeAnim;
    });
  }
  // The machine has chosen; a test picks the drink it pours.
  void Choose(int drink) {
    m->rndDrink = drink;
    // size() counts bytes, which equals the letters for the first seven names. ЧАЙ takes two bytes
    // a letter in UTF-8, so size() would give 6 steps where 3 are wanted.
    m->maxStep = drink == 7 ? 3 : int(m->drinkString[std::size_t(drink)].size());
  }
  // One accepted press and the 20 frames until its letter.
  void Press() {
    m->Click_Rnd();
    rig.Ticks(Coffe_controller::kLetterDelay);
  }
};

// Letters come one per accepted press, T, TE, TEA, and a press with the whole word on the display
// clears it, plays the drink's clip and sets goEnd.
TEST(DrinkMachine, EveryKeySpellsTheChosenDrinkAndTheNextPressServesIt) {
  DrinkMachine dm;
  EXPECT_GE(dm.m->rndDrink, 0);
  EXPECT_LT(dm.m->rndDrink, 8);
  dm.Choose(2);  // "TEA": served on the fourth accepted press
  dm.m->Click_Rnd();
  const int key = dm.m->coffeAnim->GetInteger("rnd");
  EXPECT_GE(key, 1);
  EXPECT_LE(key, 5);
  // Five presses three frames apart use up 15 of the 20 frames. The letter still arrives by the
  // 20th, so an ignored press neither adds a letter nor restarts the delay.
  for (int i = 0; i < 5; ++i) {
    dm.rig.Ticks(3);
    dm.m->Click_Rnd();  // during the delay: ignored
  }
  dm.rig.Ticks(Coffe_controller::kLetterDelay - 15);
  EXPECT_EQ(dm.m->enteredText->text, "T");
  dm.hand->Set_Zero();
  EXPECT_EQ(dm.m->coffeAnim->GetInteger("rnd"), 0);
  dm.Press();
  dm.Press();
  EXPECT_EQ(dm.m->enteredText->text, "TEA");
  EXPECT_FALSE(dm.m->goEnd);
  dm.Press();
  EXPECT_TRUE(dm.m->goEnd);
  EXPECT_EQ(dm.m->enteredText->text, "");
  EXPECT_EQ(dm.rig.Played("pour TEA"), 1);
  // One press before the loop, two more letters and the serving press make 4; the five presses
  // during the delay stayed silent.
  EXPECT_EQ(dm.rig.Played("key"), 4);
  dm.m->Click_Rnd();  // served: the keys are dead
  EXPECT_FALSE(dm.m->clicked);
  // 80 frames have gone by since the scene was shown, yet a full 301 remain, the same as for an
  // untouched machine: typing does not eat into the wait after serving.
  EXPECT_EQ(dm.rig.TicksUntilDecided(400), 301);
  EXPECT_EQ(dm.rig.outcome(), Outcome::Ended);
}

TEST(DrinkMachine, ANameInAnotherAlphabetIsSpelledLetterByLetter) {
  DrinkMachine dm;
  dm.rig.Ticks(1);
  dm.m->rndDrink = 7;
  dm.m->Start();  // chosen again, now "ЧАЙ"
  EXPECT_EQ(dm.m->maxStep, 3);
  dm.m->rndDrink = 7;
  dm.Press();
  // Each letter here is two bytes long, so a step has to add a whole UTF-8 character; one byte
  // would leave broken text.
  EXPECT_EQ(dm.m->enteredText->text, "Ч");
  dm.Press();
  dm.Press();
  EXPECT_EQ(dm.m->enteredText->text, "ЧАЙ");
}

TEST(DrinkMachine, WhatTheDrinksDo) {
  struct Case {
    int drink;
    bool illBefore;
    Outcome outcome;
    // -1 means the player is not ill or not bleeding, 0 that it has just begun.
    float cold, blood;
  };
  const Case cases[] = {
      {0, false, Outcome::Died, -1, -1},     // deadly at once
      {3, false, Outcome::Running, 0, -1},   // makes the player ill
      {4, true, Outcome::Running, -1, -1},   // cures the illness
      {6, false, Outcome::Running, -1, 0},   // cuts
      {1, false, Outcome::Running, -1, -1},  // just a drink
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.drink);
    DrinkMachine dm;
    // Without the illness first, a -1 after drink 4 would also be seen if it cured nothing.
    if (k.illBefore) dm.rig.stats().SetCold();
    dm.Choose(k.drink);
    // maxStep presses spell the name and one more serves it: 5 for ACID, 7 for COFFEE. Seven
    // presses take 140 frames, well inside the 301 after which an idle scene ends.
    for (int i = 0, n = dm.m->maxStep; i <= n; ++i) dm.Press();
    EXPECT_EQ(dm.rig.outcome(), k.outcome);
    if (k.outcome == Outcome::Running) {
      EXPECT_TRUE(dm.m->goEnd);  // the scene is still there to ask
    }
    EXPECT_EQ(dm.rig.stats().ColdStatus, k.cold);
    EXPECT_EQ(dm.rig.stats().BloodStatus, k.blood);
  }
}

TEST(DrinkMachine, LeftUntouchedTheSceneEndsAfter301Frames) {
  DrinkMachine dm;
  EXPECT_EQ(dm.rig.TicksUntilDecided(400), 301);
  EXPECT_EQ(dm.rig.outcome(), Outcome::Ended);
}

// ---- dark corridor

TEST(DarkCorridor, ThreeStepsBackSurviveTheEyesTwoDoNotAndClosingIsNoStep) {
  // The fourth press closes the door instead of stepping, so 4 presses give 3 steps and 6 give 5.
  // Three steps are enough to survive.
  struct Case {
    const char* what;
    int presses;
    int steps;
    bool closed;
    Outcome outcome;
  };
  const Case cases[] = {
      {"two steps", 2, 2, false, Outcome::Died},
      {"three steps", 3, 3, false, Outcome::Ended},
      {"three steps and the door", 4, 3, true, Outcome::Ended},
      {"steps after the door count again", 6, 5, true, Outcome::Ended},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SceneRig rig;
    Corridor_controller* c = nullptr;
    rig.Show([&](Object& root) {
      Engine& e = root.engine();
      c = &root.Add<Corridor_controller>();
      c->manager = RefOf<GetManager>(&root);
      c->stepClip = NamedClip("step");
      c->closeClip = NamedClip("close");
      c->clickClip = NamedClip("click");
      Object& eyes = e.Create("Eyes", &root);
      eyes.SetActive(false);
      c->eyes = eyes.ref();
      for (const char* n : {"Figure", "Door"}) {
        auto& a = e.Create(n, &root).Add<Animator>();
        a.controller = std::make_shared<AnimController>(
            AnimController{{{AnimController::Param::Type::Int, "Step", 0},
                            {AnimController::Param::Type::Trigger, "close", 0}},
                           {{"Idle", nullptr, 1}},
                           {}});
        (std::string(n) == "Door" ? c->doorAnim : c->stepAnim) = a.ref(&a);
      }
    });
    for (int i = 0; i < k.presses; ++i) c->stepBack();
    EXPECT_EQ(c->step, k.steps);
    EXPECT_EQ(c->stepAnim->GetInteger("Step"), k.steps);
    EXPECT_EQ(c->closed, k.closed);
    EXPECT_EQ(rig.Played("close"), k.closed ? 1 : 0);
    // Steps alone decide nothing: with the eyes hidden the scene runs on, and the step count is
    // judged on the first frame after they show.
    rig.Ticks(20);
    EXPECT_EQ(rig.outcome(), Outcome::Running);
    c->eyes->SetActive(true);
    EXPECT_EQ(rig.TicksUntilDecided(2), 1);
    EXPECT_EQ(rig.outcome(), k.outcome);
  }
}

// ---- candy bowl

CandiesScripts& Bowl(SceneRig& rig) {
  // The rig may be used for several bowls in turn: the scene is new each time, while inventory and
  // stats stay with the rig.
  CandiesScripts* bowl = nullptr;
  rig.Show([&](Object& root) {
    bowl = &root.Add<CandiesScripts>();
    bowl->GetManager = RefOf<GetManager>(&root);
    bowl->ItemSound = NamedClip("candy");
    bowl->BloodSound = NamedClip("blood");
    auto& t = root.engine().Create("Text", &root).Add<Text>();
    bowl->SceneText = t.ref(&t);
  });
  return *bowl;
}

TEST(CandyBowl, TheThirdCandyOfARunCutsEvenInAnotherBowl) {
  SceneRig rig;
  rig.Language(4);
  CandiesScripts* bowl = &Bowl(rig);
  bowl->CheckHole();
  EXPECT_EQ(bowl->SceneText->text, "Nimm die Bonbons");
  EXPECT_EQ(rig.inv().ItemIn(items::kGiftSlot), items::kCandy);
  bowl->CheckHole();  // the first still waits in the gift slot
  // isCandy is a count, not a flag. A full gift slot refuses the candy, so the count stays at 1.
  EXPECT_EQ(rig.inv().isCandy, 1);
  rig.inv().ClearGift();
  bowl->CheckHole();
  EXPECT_EQ(bowl->SceneText->text, "Nimm noch eins");
  EXPECT_EQ(rig.stats().BloodStatus, -1);
  EXPECT_EQ(rig.TicksUntilDecided(400), 250);  // 250 frames after the last candy
  EXPECT_EQ(rig.outcome(), Outcome::Ended);

  // The gift slot outlives the scene; left full, it would make the second bowl refuse the third
  // candy.
  rig.inv().ClearGift();
  bowl = &Bowl(rig);
  bowl->CheckHole();
  EXPECT_EQ(bowl->SceneText->text, "Nimm mehr!");
  // Two from the first bowl and one from this: the count is kept in the inventory, not in the
  // bowl.
  EXPECT_EQ(rig.inv().isCandy, 3);
  EXPECT_EQ(rig.stats().BloodStatus, 0);
  EXPECT_EQ(rig.Played("blood"), 1);
  EXPECT_EQ(rig.Played("candy"), 3);
}

TEST(CandyBowl, UntouchedItEnds350FramesAfterItWasShown) {
  SceneRig rig;
  Bowl(rig);
  EXPECT_EQ(rig.TicksUntilDecided(400), 350);
}

// ---- hole

HoleScript& Hole(SceneRig& rig) {
  HoleScript* hole = nullptr;
  rig.Show([&](Object& root) {
    hole = &root.Add<HoleScript>();
    hole->GetManager = RefOf<GetManager>(&root);
    hole->ItemSound = NamedClip("swallow");
    hole->BloodSound = NamedClip("bite");
    Object& blood = root.engine().Create("Blood", &root);
    blood.SetActive(false);
    hole->BloodSprite = blood.ref();
  });
  return *hole;
}

TEST(Hole, TakesTheFirstCarriedItemAndGivesAnother) {
  SceneRig rig;
  Lib& lib = *rig.inv().lib;
  // Slots are searched from the low end, so slot 2 is swallowed and slot 4 keeps its item.
  lib.itemID[2] = 11;
  lib.itemID[4] = 12;
  lib.itemID[items::kGiftSlot] = 13;  // not looked at
  HoleScript& hole = Hole(rig);
  hole.CheckHole();
  EXPECT_EQ(lib.itemID[2], items::kEmpty);
  EXPECT_EQ(lib.itemID[4], 12);
  EXPECT_NE(lib.itemID[items::kGiftSlot], items::kEmpty);
  EXPECT_EQ(rig.Played("swallow"), 1);
  EXPECT_EQ(rig.stats().BloodStatus, -1);
  hole.CheckHole();  // once only
  EXPECT_EQ(lib.itemID[4], 12);
  EXPECT_EQ(rig.TicksUntilDecided(400), 150);
  EXPECT_EQ(rig.outcome(), Outcome::Ended);
}

TEST(Hole, BitesEmptyHandsAndStillGives) {
  SceneRig rig;
  HoleScript& hole = Hole(rig);
  hole.CheckHole();
  EXPECT_EQ(rig.Played("bite"), 1);
  EXPECT_EQ(rig.stats().BloodStatus, 0);
  EXPECT_TRUE(hole.BloodSprite->activeSelf());
  // The slot starts empty on a new rig, so whatever is in it came from the hole.
  EXPECT_NE(rig.inv().ItemIn(items::kGiftSlot), items::kEmpty);
}

}  // namespace
}  // namespace fr::test
