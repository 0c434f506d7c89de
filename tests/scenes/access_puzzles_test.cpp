// The code door, the card reader and the wire box, on show in the
// director's level, driven the way their buttons and slider drive them.
#include <gtest/gtest.h>

#include "scenes/card_swipe.h"
#include "scenes/code_door.h"
#include "scenes/wire_cut.h"
#include "tests/scenes/scene_fixture.h"

namespace fr {
namespace {

using test::Clip;
using test::OnShow;

TemplateRef CodeDoor() {
  return MakeTemplate("codedoor", [](Object& root) {
    root.Add<AudioSource>();
    auto& bridge = root.Add<GetManager>();
    auto& door = root.Add<CodeDoor_Controller>();
    door.manager = bridge.ref(&bridge);
    door.interactClip = Clip("press");
    door.deniedClip = Clip("denied");
    door.accessClip = Clip("access");
    Object& display = root.engine().Create("Display", &root);
    door.displayText = RefOf<Text>(&display.Add<Text>().gameObject());
    auto ctl = std::make_shared<AnimController>();
    ctl->params = {{AnimController::Param::Type::Trigger, "interact", 0}};
    ctl->states = {{"Idle", nullptr, 1}};
    for (int i = 0; i < 10; ++i) {
      auto& a = root.engine().Create("Button" + std::to_string(i), &root).Add<Animator>();
      a.controller = ctl;
      door.buttonInteractAnim[std::size_t(i)] = a.ref(&a);
    }
  });
}

// Counts the flashes of each button: a trigger stays set until consumed,
// and these buttons have no transition that consumes it.
int Flashes(const CodeDoor_Controller& door, int digit) {
  return door.buttonInteractAnim[std::size_t(digit)]->GetBool("interact") ? 1 : 0;
}

TEST(CodeDoor, FlashesTheCodeEvery50TicksThenGives400TicksToType) {
  OnShow s(CodeDoor(), 3);
  auto& door = s.Get<CodeDoor_Controller>();
  for (int digit : door.rndCode) EXPECT_TRUE(digit >= 0 && digit <= 9);
  for (int flash = 1; flash <= 5; ++flash) {
    s.Ticks(49);
    EXPECT_EQ(s.Played("press"), flash - 1) << "before tick " << flash * 50;
    // Digits pressed while the code is being shown are ignored.
    door.Writte_Value(1);
    EXPECT_EQ(door.writtenCodeString[0], "");
    s.Ticks(1);
    EXPECT_EQ(s.Played("press"), flash);
    EXPECT_EQ(Flashes(door, door.rndCode[std::size_t(flash - 1)]), 1);
  }
  EXPECT_TRUE(door.codeShowed);  // on the tick of the fifth flash
  EXPECT_EQ(door.wStep, 0);
  s.Ticks(200);
  // A wrong try halfway gives no extra time.
  for (int d : door.rndCode) door.Writte_Value((d + 1) % 10);
  door.Writte_Code();
  EXPECT_EQ(door.displayText->text, "-----");
  s.Ticks(200);
  EXPECT_FALSE(s.died());
  s.Ticks(1);
  EXPECT_TRUE(s.died());
}

TEST(CodeDoor, AWrongEntryClearsToDashesWithoutExtraTimeAndTheRightOneIsGranted) {
  OnShow s(CodeDoor(), 11);
  auto& door = s.Get<CodeDoor_Controller>();
  s.Ticks(250);
  ASSERT_TRUE(door.codeShowed);
  const auto code = door.rndCode;
  // Before any clear only the typed digits show; and an entry cut short is
  // refused even when the places left empty would match the code.
  door.rndCode = {4, 7, 0, 0, 0};
  door.Writte_Value(4);
  door.Writte_Value(7);
  EXPECT_EQ(door.displayText->text, "47");
  door.Writte_Code();
  EXPECT_FALSE(door.codeWritten);
  EXPECT_EQ(s.Played("denied"), 1);
  door.rndCode = code;
  EXPECT_EQ(door.displayText->text, "-----");
  door.Writte_Value(4);
  door.Writte_Value(7);
  EXPECT_EQ(door.displayText->text, "47---");
  door.Clear_Code();
  const int wrong = (door.rndCode[0] + 1) % 10;
  for (int d : {wrong, 1, 2, 3, 4}) door.Writte_Value(d);
  door.Writte_Value(9);  // a sixth digit is ignored
  EXPECT_EQ(door.wStep, 5);
  door.Writte_Code();
  EXPECT_EQ(door.displayText->text, "-----");
  EXPECT_EQ(door.wStep, 0);
  s.Ticks(100);  // 100 of the 400 ticks are gone
  for (int d : door.rndCode) door.Writte_Value(d);
  door.Writte_Code();
  EXPECT_TRUE(door.codeWritten);
  EXPECT_EQ(door.displayText->text, "Granted");
  EXPECT_EQ(door.displayText->fontSize, 51);
  EXPECT_EQ(s.Played("access"), 1);
  door.Clear_Code();  // nothing changes once granted
  EXPECT_EQ(door.displayText->text, "Granted");
  s.Ticks(80);
  EXPECT_FALSE(s.ended());
  s.Ticks(1);
  EXPECT_TRUE(s.ended());
}

TemplateRef CardReader() {
  return MakeTemplate("card", [](Object& root) {
    root.Add<AudioSource>();
    auto& bridge = root.Add<GetManager>();
    auto& card = root.Add<CardSwipe>();
    card.GetManager = bridge.ref(&bridge);
    card.min = 10;
    card.max = 40;
    card.y = Clip("yes");
    card.n = Clip("no");
    auto& slider = root.engine().Create("Slider", &root).Add<Slider>();
    card.slider = slider.ref(&slider);
  });
}

// Holds the card for `ticks` fixed ticks with the slider at `at`, then lets go.
void Swipe(const OnShow& s, CardSwipe& card, int ticks, float at) {
  card.CardDown();
  card.slider->value = at;
  s.Ticks(ticks);
  card.CardUp();
}

TEST(CardReader, AcceptsASwipeBeyond08WithinTheDurationWindow) {
  struct Case {
    int ticks;
    float at;
    bool accepted;
  };
  const Case cases[] = {
      {20, 0.8f, false}, {20, 0.81f, true}, {10, 0.9f, false},
      {11, 0.9f, true},  {39, 0.9f, true},  {40, 0.9f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ticks << " ticks at " << c.at);
    OnShow s(CardReader());
    auto& card = s.Get<CardSwipe>();
    Swipe(s, card, c.ticks, c.at);
    EXPECT_EQ(card.isEnd, c.accepted);
    EXPECT_EQ(s.Played(c.accepted ? "yes" : "no"), 1);
    EXPECT_EQ(card.slider->value, 0);
    EXPECT_EQ(card.timer, 0);
    if (c.accepted) {
      card.CardDown();  // the card is no longer taken
      EXPECT_FALSE(card.isCard);
      s.Ticks(149);
      EXPECT_FALSE(s.ended());
      s.Ticks(1);
      EXPECT_TRUE(s.ended());
    }
  }
}

TEST(CardReader, RefusalSoundsOncePer50TicksAndTimeRunsOutAt700) {
  OnShow s(CardReader());
  auto& card = s.Get<CardSwipe>();
  Swipe(s, card, 5, 0.5f);
  Swipe(s, card, 5, 0.5f);
  EXPECT_EQ(s.Played("no"), 1);
  s.Ticks(40);
  Swipe(s, card, 5, 0.5f);
  EXPECT_EQ(s.Played("no"), 2);
  // The end of the slider while held lets go at once.
  card.CardDown();
  card.slider->value = 1;
  s.Ticks(1);
  EXPECT_FALSE(card.isCard);
  EXPECT_EQ(card.slider->value, 0);
  ASSERT_EQ(card.dieTimer, 56);
  s.Ticks(700 - 56 - 1);
  EXPECT_FALSE(s.died());
  s.Ticks(1);
  EXPECT_TRUE(s.died());
}

TemplateRef WireBox() {
  return MakeTemplate("wires", [](Object& root) {
    root.Add<AudioSource>();
    auto& bridge = root.Add<GetManager>();
    auto& box = root.Add<Wire_cut>();
    box.manager = bridge.ref(&bridge);
    box.cutClip = Clip("cut");
    box.openClip = Clip("open");
    box.blockClip = Clip("block");
    box.sceneText = RefOf<Text>(&root.engine().Create("Text", &root).Add<Text>().gameObject());
    for (int i = 0; i < 3; ++i) {
      box.wires[std::size_t(i)] = root.engine().Create("Wire" + std::to_string(i), &root).ref();
      Object& cut = root.engine().Create("Cut" + std::to_string(i), &root);
      cut.SetActive(false);
      box.cutedWires[std::size_t(i)] = cut.ref();
    }
  });
}

TEST(WireBox, TheThirdWireOpensTheOthersKill151TicksAfterTheCut) {
  struct Case {
    int wire;
    int language;
    const char* text;
    const char* sound;
  };
  const Case cases[] = {
      {0, 0, "Door is blocked!", "block"},
      {1, 3, "门被堵住了!", "block"},
      {2, 0, "Door is open", "open"},
      {2, 7, "La puerta está abierta", "open"},
      {0, 12, "", "block"},  // an unknown language leaves the text alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "wire " << c.wire << " language " << c.language);
    OnShow s(WireBox(), 1, c.language);
    auto& box = s.Get<Wire_cut>();
    s.Ticks(100);
    box.Cut_Wire(c.wire);
    box.Cut_Wire((c.wire + 1) % 3);  // a second cut does nothing
    EXPECT_EQ(s.Played("cut"), 1);
    EXPECT_EQ(s.Played(c.sound), 1);
    EXPECT_EQ(box.sceneText->text, c.text);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(box.wires[std::size_t(i)]->activeSelf(), i != c.wire);
      EXPECT_EQ(box.cutedWires[std::size_t(i)]->activeSelf(), i == c.wire);
    }
    s.Ticks(150);
    EXPECT_FALSE(s.ended() || s.died());
    s.Ticks(1);
    EXPECT_EQ(s.ended(), c.wire == 2);
    EXPECT_EQ(s.died(), c.wire != 2);
  }
}

TEST(WireBox, NoCutKillsAfter601Ticks) {
  OnShow s(WireBox());
  s.Ticks(600);
  EXPECT_FALSE(s.died());
  s.Ticks(1);
  EXPECT_TRUE(s.died());
}

}  // namespace
}  // namespace fr
