// The input path every source shares: keys held by name, every event seen
// with its frame, and a feed that alone gives the input while it is set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"

namespace fr {
namespace {

TEST(Input, EventsAreSeenWithTheirFrameAndAFeedReplacesTheBackend) {
  Engine e;
  e.RegisterLevel("Fixture", [](Engine& en) {
    Object& b = en.Create("Button");
    b.Add<PointerHandler>().size = {100, 100};
  });
  e.LoadLevelNow("Fixture");
  int clicks = 0;
  e.Find("Button")->Get<PointerHandler>()->onClick = [&](const PointerEvent&) { ++clicks; };
  std::vector<std::string> seen;
  e.SetInputObserver([&](std::uint64_t frame, const InputEvent& in) {
    seen.push_back(std::to_string(frame) + (in.key.empty() ? " pointer" : " " + in.key));
  });

  e.KeyDown("Left Shift");
  e.StepFrame();
  EXPECT_TRUE(e.keyHeld("Left Shift"));
  EXPECT_FALSE(e.keyHeld("Left"));
  e.KeyUp("Left Shift");
  e.Tap({10, 10});
  e.StepFrame();
  EXPECT_FALSE(e.keyHeld("Left Shift"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"1 Left Shift", "2 Left Shift", "2 pointer", "2 pointer"}));

  // While fed, what the backend queues is dropped; the feed's taps count.
  e.SetInputFeed([](Engine& en) {
    if (en.frameCount() == 4) en.Tap({0, 0});
  });
  for (int i = 0; i < 3; ++i) {
    e.Tap({10, 10});
    e.StepFrame();
  }
  EXPECT_EQ(clicks, 2);
  e.SetInputFeed(nullptr);
  e.Tap({10, 10});
  e.StepFrame();
  EXPECT_EQ(clicks, 3);
}

}  // namespace
}  // namespace fr
