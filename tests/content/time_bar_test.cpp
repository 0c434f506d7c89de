// The countdown bar of the scenes with a time limit: it follows the scene
// behaviour's own clock, and goes once the scene is decided.
#include <gtest/gtest.h>

#include "content/facility_scenes.h"
#include "content/puzzles.h"
#include "scenes/code_door.h"
#include "scenes/energy_controller.h"
#include "scenes/time_left.h"
#include "tests/scenes/scene_fixture.h"

namespace fr {
namespace {

using test::OnShow;

Object& Fill(const OnShow& s) { return *s.root().Find("TimeBar")->Find("Fill"); }

TEST(TimeBar, ReadsTheCounterItIsPointedAt) {
  // A bare bar over a counter of its own: the share left at each count.
  OnShow s(MakeTemplate("clock", [](Object&) {}));
  Object& host = s.engine->Create("Host");
  int ticks = 0;
  bool running = false, decided = false;
  auto& bar = host.Add<TimeLeft>();
  bar.owner = host.ref();
  bar.elapsed = &ticks;
  bar.limit = 400;
  struct Case {
    int ticks;
    bool running, decided;
    float fraction;
    bool shown;
  };
  for (const Case& c :
       {Case{0, false, false, 1, false}, Case{0, true, false, 1, true}, Case{100, true, false, 0.75f, true},
        Case{400, true, false, 0, true}, Case{900, true, false, 0, true}, Case{-50, true, false, 1, true},
        Case{100, true, true, 0.75f, false}}) {
    ticks = c.ticks;
    bar.counting = &running;
    bar.decided = &decided;
    running = c.running;
    decided = c.decided;
    EXPECT_FLOAT_EQ(bar.Fraction(), c.fraction) << c.ticks;
    EXPECT_EQ(bar.Running(), c.shown) << c.ticks << c.running << c.decided;
  }
  // A counter of ticks left: full at the limit, empty at 0.
  bar.countsDown = true;
  decided = false;
  for (auto [left, fraction] : {std::pair{400, 1.f}, {100, 0.25f}, {0, 0.f}, {-3, 0.f}}) {
    ticks = left;
    EXPECT_FLOAT_EQ(bar.Fraction(), fraction) << left;
  }
  // Nothing to read: nothing on show, and no share left to claim.
  bar.limit = 0;
  EXPECT_FALSE(bar.Running());
  EXPECT_FLOAT_EQ(bar.Fraction(), 0);
}

TEST(TimeBar, TheCodeDoorShowsItsTypingTimeRunningOutUntilGranted) {
  OnShow s(puzzles::CodeDoor(), 3);
  auto& door = s.Get<CodeDoor_Controller>();
  auto& bar = s.Get<TimeLeft>();
  // While the keys flash, the clock for typing has not started.
  EXPECT_FALSE(door.codeShowed);
  EXPECT_FALSE(Fill(s).activeInHierarchy());
  while (!door.codeShowed) s.Ticks(1);
  s.Ticks(1);
  ASSERT_TRUE(Fill(s).activeInHierarchy());
  const float full = Fill(s).Get<Image>()->size.x;
  s.Ticks(199);
  EXPECT_NEAR(bar.Fraction(), 0.5f, 0.01f);
  EXPECT_NEAR(Fill(s).Get<Image>()->size.x, full / 2, full * 0.01f);
  // Typed right: the door opens and the bar goes.
  for (int digit : door.rndCode) door.Writte_Value(digit);
  door.Writte_Code();
  s.Ticks(1);
  EXPECT_FALSE(Fill(s).activeInHierarchy());
}

TEST(TimeBar, ThePowerRoomsBarTurnsRedNearTheEnd) {
  OnShow s(facility::PowerRoom(), 3);
  auto& room = s.Get<Energy_controller>();
  const Image& fill = *Fill(s).Get<Image>();
  ASSERT_TRUE(Fill(s).activeInHierarchy());
  const Color early = fill.color;
  s.Ticks(Energy_controller::kTimeLimit - room.timer - 20);
  EXPECT_LT(s.Get<TimeLeft>().Fraction(), 0.05f);
  EXPECT_NE(fill.color.g, early.g);
}

}  // namespace
}  // namespace fr
