// The refining machine: its recipe table cell by cell, and a machine fed
// through the inventory HUD by a real drag, its sliders, its waits and its end.
#include "items/up_machine_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/random.h"
#include "run/get_manager.h"
#include "tests/items/items_fixture.h"

namespace fr {
namespace {

using test::Hud;
using test::HudSetup;

// The table as the game's designers wrote it down: per input item, for
// modes 0, 1, 3 and 4, results with the rolls that give them ("27" alone:
// every roll).
const char* const kWritten[] = {
    "| 1 | 15 (0–29), 13 (30–49), 2 (50–79), 3 (80–99) | 14 (0–9), 13 (10–19), 2 (20–99) | 14 (0–9), 13 "
    "(10–19), 1 (20–99) | 14 (0–9), 18 (10–19), 1 (20–99) |",
    "| 2 | 15 (0–29), 13 (30–59), 3 (60–84), 4 (85–99) | 15 (0–9), 1 (10–19), 3 (20–99) | 15 (0–9), 1 "
    "(10–99) | 15 (0–9), 1 (10–19), 18 (20–99) |",
    "| 3 | 15 (0–29), 13 (30–69), 4 (70–94), 5 (95–99) | 15 (0–19), 2 (20–39), 4 (40–99) | 15 (0–19), 2 "
    "(20–99) | 18 (0–19), 2 (20–39), 1 (40–99) |",
    "| 4 | 15 (0–29), 13 (30–84), 5 (85–94), 6 (95–99) | 15 (0–14), 4 (15–29), 5 (30–94), 4 (95–99) | 15 "
    "(0–14), 4 (15–29), 3 (30–94), 4 (95–99) | 15 (0–14), 2 (15–29), 3 (30–94), 4 (95–99) |",
    "| 5 | 15 (0–29), 13 (30–94), 6 (95–97), 27 (98–99) | 6 (0–49), 27 (50–99) | 4 (0–49), 18 (50–99) | 3 "
    "(0–49), 18 (50–99) |",
    "| 6 | 15 (0–29), 13 (30–49), 27 (50–99) | 27 | 5 | 4 |",
    "| 7 | 19 (0–29), 18 (30–59), 26 (60–84), 25 (85–99) | 19 | 19 | 19 |",
    "| 8 | 12 (0–69), 10 (70–99) | 12 (0–49), 10 (50–99) | 12 (0–49), 18 (50–99) | 12 (0–49), 18 (50–99) |",
    "| 9 | 13 (0–69), 7 (70–99) | 13 (0–79), 7 (80–99) | 13 (0–79), 18 (80–99) | 13 (0–79), 18 (80–99) |",
    "| 10 | 12 (0–69), 11 (70–99) | 12 (0–69), 11 (70–99) | 12 (0–69), 18 (70–99) | 12 (0–69), 18 (70–99) |",
    "| 11 | 12 (0–69), 11 (70–99) | 12 (0–69), 10 (70–99) | 10 (0–69), 18 (70–99) | 10 (0–69), 18 (70–99) |",
    "| 12 | 12 (0–69), 10 (70–87), 11 (88–99) | 12 (0–49), 10 (50–99) | 12 (0–49), 18 (50–99) | 12 (0–49), "
    "18 (50–99) |",
    "| 13 | 18 (0–69), 2 (70–99) | 18 (0–29), 1 (30–99) | 18 (0–29), 14 (30–99) | 18 (0–29), 14 (30–99) |",
    "| 14 | 13 (0–69), 2 (70–99) | 13 (0–29), 1 (30–99) | 13 (0–29), 15 (30–99) | 13 (0–29), 18 (30–99) |",
    "| 15 | 13 (0–69), 2 (70–99) | 13 (0–29), 1 (30–99) | 13 (0–29), 14 (30–99) | 18 (0–29), 14 (30–99) |",
    "| 16 | 12 (0–69), 10 (70–99) | 12 (0–69), 10 (70–99) | 12 (0–69), 18 (70–99) | 12 (0–69), 18 (70–99) |",
    "| 17 | 18 | 18 | 18 | 18 |",
    "| 18 | 12 (0–69), 8 (70–99) | 12 (0–69), 8 (70–99) | 12 (0–69), 13 (70–99) | 12 (0–69), 18 (70–99) |",
    "| 19 | 26 (0–69), 7 (70–99) | 26 (0–69), 7 (70–99) | 26 (0–69), 25 (70–99) | 18 (0–69), 25 (70–99) |",
    "| 20 | 26 (0–69), 19 (70–99) | 26 (0–69), 19 (70–99) | 26 (0–69), 19 (70–99) | 18 (0–69), 19 (70–99) |",
    "| 21 | 18 (0–69), 19 (70–99) | 18 (0–49), 26 (50–99) | 18 (0–49), 26 (50–99) | 18 (0–49), 26 (50–99) |",
    "| 22 | 12 (0–69), 8 (70–99) | 12 (0–49), 8 (50–99) | 12 (0–49), 8 (50–99) | 12 (0–49), 18 (50–99) |",
    "| 23 | 18 (0–69), 24 (70–99) | 18 (0–69), 24 (70–99) | 18 (0–69), 24 (70–99) | 18 (0–69), 24 (70–99) |",
    "| 24 | 18 (0–69), 25 (70–99) | 18 (0–69), 25 (70–99) | 18 (0–69), 25 (70–99) | 18 (0–69), 25 (70–99) |",
    "| 25 | 19 (0–69), 7 (70–99) | 26 (0–49), 19 (50–99) | 18 (0–49), 13 (50–99) | 18 (0–49), 13 (50–99) |",
    "| 26 | 18 (0–69), 19 (70–99) | 18 (0–69), 19 (70–99) | 18 (0–69), 25 (70–99) | 18 (0–69), 25 (70–99) |",
    "| 27 | 4 (0–69), 6 (70–99) | 5 (0–49), 6 (50–99) | 4 (0–49), 5 (50–99) | 4 (0–49), 18 (50–99) |",
};

// (input, mode) -> result for each roll 0..99.
std::map<std::pair<int, int>, std::vector<int>> ParseWritten() {
  // Cuts each row at the bars and each cell at the commas, then spreads every band over a vector
  // indexed by roll. The cell "12 (0–69), 10 (70–99)" becomes 70 entries of 12 followed by 30 of
  // 10.
  std::map<std::pair<int, int>, std::vector<int>> out;
  const int modes[] = {0, 1, 3, 4};
  for (const char* row : kWritten) {
    std::vector<std::string> cells;
    std::stringstream ss(row);
    std::string cell;
    while (std::getline(ss, cell, '|')) cells.push_back(cell);
    // "", input, four cells, trailing blank.
    const int input = std::stoi(cells[1]);
    // The cells follow the order of modes, so column m stands for modes[m]; mode 2 has no column
    // and gets no key in the map.
    for (int m = 0; m < 4; ++m) {
      // -1 marks a roll that no band covers, which the test checks for before it uses the table.
      std::vector<int> byRoll(100, -1);
      std::stringstream bands(cells[std::size_t(2 + m)]);
      std::string band;
      while (std::getline(bands, band, ',')) {
        const int result = std::stoi(band);
        const std::size_t open = band.find('(');
        if (open == std::string::npos) {
          byRoll.assign(100, result);
          break;
        }
        const int lo = std::stoi(band.substr(open + 1));
        // The en dash takes three bytes in UTF-8, hence the + 3; searching from the parenthesis
        // on, "(30–49)" gives lo 30 and hi 49.
        const int hi = std::stoi(band.substr(band.find("\u2013", open) + 3));
        for (int r = lo; r <= hi; ++r) byRoll[std::size_t(r)] = result;
      }
      out[{input, modes[m]}] = byRoll;
    }
  }
  return out;
}

TEST(upMachineController, EveryCellOfTheRecipeTableDrawsOnceAndGivesItsResult) {
  const auto written = ParseWritten();
  ASSERT_EQ(written.size(), 27u * 4u);
  for (const auto& [key, byRoll] : written)
    for (int r = 0; r < 100; ++r)
      ASSERT_NE(byRoll[std::size_t(r)], -1) << key.first << "/" << key.second << " roll " << r;

  Hud h;
  upMachineController& m = h.machine();
  // A twin of the game's generator says which roll each call drew; a cell
  // that did not draw would put the two out of step for good.
  Random twin(0);
  for (const auto& [key, byRoll] : written) {
    SCOPED_TRACE("item " + std::to_string(key.first) + " mode " + std::to_string(key.second));
    std::set<int> rolls;
    // Rolls are sampled until all 100 have come up. That takes about 520 draws on average, so the
    // cap of 3000 is there to end the loop if some roll never appears, and the check after it then
    // fails.
    for (int n = 0; n < 3000 && rolls.size() < 100; ++n) {
      // Both generators are seeded with the same fresh number, so they start each round in step.
      const std::uint64_t state = h.engine().random().Next();
      h.engine().random().Seed(state);
      twin.Seed(state);
      // The machine draws first and the twin repeats the draw with the same inclusive range 0 to
      // 99, which reveals the roll behind the result.
      const int got = m.UpgradeItem(key.first, key.second);
      const int r = twin.Range(0, 99);
      rolls.insert(r);
      ASSERT_EQ(got, byRoll[std::size_t(r)]) << "roll " << r;
      // If the machine had drawn twice or not at all, its next number would differ from the
      // twin's.
      ASSERT_EQ(h.engine().random().Next(), twin.Next()) << "one draw per call";
    }
    EXPECT_EQ(rolls.size(), 100u);
  }
}

TEST(upMachineController, WhatIsNotRefinedComesBackAsItWasWithoutADraw) {
  struct Case {
    int item, mode;
  };
  // Three reasons for no change: mode 2, an item outside 1 to 27 (28 and 0), and a mode outside 0
  // to 4 (5 and -1).
  const Case cases[] = {{1, 2},  {27, 2}, {17, 2}, {28, 0}, {28, 1},
                        {28, 3}, {28, 4}, {0, 0},  {5, 5},  {5, -1}};
  Hud h;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + "/" + std::to_string(c.mode));
    Random twin(0);
    const std::uint64_t state = h.engine().random().Next();
    h.engine().random().Seed(state);
    twin.Seed(state);
    EXPECT_EQ(h.machine().UpgradeItem(c.item, c.mode), c.item);
    EXPECT_EQ(h.engine().random().Next(), twin.Next());
  }
  // Item 17 becomes 18 in every mode but 2.
  for (int mode : {0, 1, 3, 4}) EXPECT_EQ(h.machine().UpgradeItem(17, mode), 18);
}

// The HUD's machine given the scene parts the content gives it.
struct Machine {
  // h has to be declared before m: members are initialised in declaration order, and m refers to
  // an object inside the level that h loads. The raw pointers lead into the same engine and hold
  // only as long as h lives.
  Hud h;
  upMachineController& m;
  Object *change, *upgrade, *pointer, *title;
  Slider *modes, *start;
  Animator* anim;

  explicit Machine(HudSetup setup = Start()) : h(std::move(setup)), m(h.machine()) {
    Engine& e = h.engine();
    Object& root = m.gameObject();
    change = &e.Create("ChangeObject", &root);
    modes = &change->Add<Slider>();
    upgrade = &e.Create("UpgradeObject", &root);
    start = &upgrade->Add<Slider>();
    pointer = &e.Create("Trigger", &root);
    title = &e.Create("Title", &root);
    anim = &root.Add<Animator>();
    m.ChangeSlider = modes->ref(modes);
    m.UpgradeSlider = start->ref(start);
    m.ChangeObject = change->ref();
    m.UpgradeObject = upgrade->ref();
    m.Trigger = pointer->ref();
    auto& text = title->Add<Text>();
    m.SceneTitle = text.ref(&text);
    m.upMAnim = anim->ref(anim);
    // The machine gets the HUD's own target and marker, so a drag onto the target reaches this
    // machine and it can hide the very object that took the item.
    m.interact1 = h.target().gameObject().ref();
    m.interacted = h.target().Interacted;
    auto& bridge = root.Add<GetManager>();
    m.GetManager = bridge.ref(&bridge);
    // The first letter picks the field: d for door, b for button, anything else for item.
    for (const char* n : {"door", "button", "item"}) {
      auto c = std::make_shared<SoundClip>();
      c->name = n;
      (n[0] == 'd' ? m.door : n[0] == 'b' ? m.button : m.item) = c;
    }
    m.Start();  // its creation ran before these parts were given
    h.Frames(1);
  }
  // Item 6 in slot 0 gives 27 on every roll in mode 1, so a test can name the result whatever the
  // seed.
  static HudSetup Start() {
    HudSetup s;
    s.table = {6, 2, 0, 0, 0, 0, 0};
    s.targetType = Interact::kMachine;
    return s;
  }
  std::string text() const { return m.SceneTitle->text; }
  bool ended() const { return h.Count("NoGift") > 0; }
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    for (auto& p : h.sounds()) out.push_back(p.clip);
    return out;
  }
};

TEST(upMachineController, ModeSliderBands) {
  struct Case {
    float v;
    int mode;
    float tilt;
  };
  // Each mode covers a fifth of the slider, and the upper edge belongs to the lower mode: 0.2 is
  // still mode 0, 0.21 is mode 1.
  const Case cases[] = {{0, 0, -18},     {0.2f, 0, -18},   {0.21f, 1, -65}, {0.4f, 1, -65},   {0.5f, 2, -110},
                        {0.6f, 2, -110}, {0.61f, 3, -157}, {0.8f, 3, -157}, {0.81f, 4, -200}, {1, 4, -200}};
  Machine x;
  x.h.Drag(0, Hud::kTarget);
  x.h.Frames(1);
  ASSERT_EQ(x.m.status, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    x.modes->SetValue(c.v);
    x.h.Frames(1);
    EXPECT_EQ(x.m.UpgradeType, c.mode);
    EXPECT_EQ(x.pointer->localEulerAngles, (Vec3{c.tilt, -90, 0}));
  }
}

TEST(upMachineController, DropChooseStartTakeAndTheSceneEnds) {
  Machine x;
  EXPECT_EQ(x.text(), "Drop item to refine");
  EXPECT_FALSE(x.change->activeSelf());
  EXPECT_FALSE(x.upgrade->activeSelf());
  x.h.Drag(0, Hud::kTarget);
  x.h.Frames(1);
  // Taken: the target goes, the sliders come, the title asks for a mode.
  EXPECT_EQ(x.m.UpgradeItemID, 6);
  EXPECT_EQ(x.h.table()[0], 0);
  EXPECT_EQ(x.m.status, 1);
  EXPECT_FALSE(x.h.target().gameObject().activeSelf());
  EXPECT_TRUE(x.change->activeSelf() && x.upgrade->activeSelf());
  EXPECT_EQ(x.text(), "Choose refine mode");
  EXPECT_EQ(x.anim->GetInteger("cameraStatus"), 1);
  // The timer stands still while a mode is chosen.
  x.h.Frames(800);
  // 800 ticks are more than the 700 that end the scene when no item comes, so a running timer
  // would show.
  EXPECT_EQ(x.m.timer, 0);
  EXPECT_FALSE(x.ended());
  x.modes->SetValue(0.3f);  // mode 1: item 6 always becomes 27
  // The sounds so far are counted so that the two played by the start can be found right behind
  // them.
  const std::size_t before = x.h.sounds().size();
  x.start->SetValue(1);
  x.h.Frames(1);
  EXPECT_EQ(x.m.status, 2);
  EXPECT_EQ(x.start->value, 0);  // springs back, so it advances once
  EXPECT_FALSE(x.change->activeSelf());
  EXPECT_EQ(x.text(), "Take your item");
  ASSERT_GE(x.h.sounds().size(), before + 2);
  EXPECT_EQ(x.h.sounds()[before].clip, "door");
  EXPECT_EQ(x.h.sounds()[before + 1].clip, "button");
  // 50 ticks of an empty gift slot later the result waits as the gift.
  x.h.Frames(48);
  // One tick had passed since the start before these 48, so the slot is checked at tick 49 and
  // again at tick 51, on both sides of the 50.
  EXPECT_EQ(x.h.table()[6], 0);
  x.h.Frames(2);
  EXPECT_EQ(x.h.table()[6], 27);
  EXPECT_EQ(x.m.status, 3);
  EXPECT_EQ(x.anim->GetInteger("cameraStatus"), 3);
  // While it waits nothing ends, however long.
  x.h.Frames(1000);
  EXPECT_FALSE(x.ended());
  // Claimed: 200 ticks later the scene ends, once.
  x.h.Drag(6, Hud::SlotAt(2));
  // The drag itself runs 3 ticks after the release, so the next check falls at about 193 ticks and
  // the last one at 213, around the limit of 200.
  ASSERT_EQ(x.h.table()[2], 27);
  x.h.Frames(190);
  EXPECT_FALSE(x.ended());
  x.h.Frames(20);
  EXPECT_EQ(x.h.Count("NoGift"), 1);
}

TEST(upMachineController, AnUnclaimedGiftHoldsTheMachine) {
  HudSetup s = Machine::Start();
  s.table[6] = 9;
  Machine x(s);
  x.h.Drag(0, Hud::kTarget);
  x.h.Frames(1);
  x.modes->SetValue(0.5f);  // mode 2: back as it was
  // Both sliders are set before the next tick; the result further down shows that mode 2 was in
  // force when the machine started.
  x.start->SetValue(1);
  x.h.Frames(300);
  // 300 ticks are six times the usual wait; the count runs only while the gift slot is empty.
  EXPECT_EQ(x.m.status, 2);
  EXPECT_EQ(x.h.table()[6], 9);
  x.h.Drag(6, Hud::SlotAt(3));
  ASSERT_EQ(x.h.table()[6], 0);
  x.h.Frames(40);
  // The 3 ticks after the release plus 40 are below the 50; 15 more make 58, and the item arrives.
  EXPECT_EQ(x.m.status, 2);
  x.h.Frames(15);
  EXPECT_EQ(x.m.status, 3);
  EXPECT_EQ(x.h.table()[6], 6);
}

TEST(upMachineController, NoItemInSevenHundredTicksEndsTheScene) {
  Machine x;
  x.h.Frames(690);
  // Setup adds at most 2 ticks, so the two checks stand near 692 and 712, on both sides of the
  // 700.
  EXPECT_FALSE(x.ended());
  x.h.Frames(20);
  EXPECT_TRUE(x.ended());
  EXPECT_EQ(x.m.status, 0);
}

TEST(upMachineController, TitlesFollowTheLanguageAndAnUnknownOneKeepsTheText) {
  for (int lang : {3, 42}) {
    SCOPED_TRACE(lang);
    Machine x;
    x.h.engine().prefs().SetInt("LanguageID", lang);
    x.m.SceneTitle->text = "as set";
    // Called directly, without a drop, to take the machine from waiting to choosing.
    x.m.NextStep();
    EXPECT_EQ(x.text(), lang == 3 ? "选择细化模式" : "as set");
    // The camera moves on even when no title fits the language.
    EXPECT_EQ(x.anim->GetInteger("cameraStatus"), 1);
  }
}

}  // namespace
}  // namespace fr
