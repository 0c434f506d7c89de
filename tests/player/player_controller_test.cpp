// Walking with the on-screen joystick: the pointer or the walking keys give
// the axes, the axes give the figure's velocity and facing.
#include "player/player_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/box2d/box2d_physics.h"
#include "platform/headless/headless.h"
#include "platform/joystick.h"
#include "scenes/minigame_units.h"

namespace fr {
namespace {

constexpr Vec2 kStick{-500, -200};  // the joystick's centre on the canvas
constexpr float kRadius = 80;
constexpr float kFull = 4 * kMinigameUnit;  // walkSpeed 4, in world units per second

struct Walk {
  // The physics has to be swapped in before the engine takes the services, hence the lambda that
  // is called on the spot.
  Engine e{[] {
    Services s = MakeHeadlessServices(3);
    s.physics = MakeBox2DPhysics();
    return s;
  }()};
  // These four are null until the level callback below fills them during LoadLevelNow.
  Joystick* stick = nullptr;
  PlayerController* walker = nullptr;
  Object* figure = nullptr;
  Object* look = nullptr;

  Walk() {
    // The callback keeps this, so a Walk must stay where it was built for as long as its level can
    // be loaded.
    e.RegisterLevel("Walk", [this](Engine& en) {
      Object& canvas = en.Create("Canvas");
      canvas.Add<Canvas>();
      Object& ring = en.Create("Joystick", &canvas);
      ring.localPosition = Vec3(kStick);
      ring.Add<Image>().size = {kRadius * 2, kRadius * 2};
      Object& knob = en.Create("Knob", &ring);
      knob.Add<Image>().size = {60, 60};
      stick = &ring.Add<Joystick>();
      stick->radius = kRadius;
      stick->handle = knob.ref();
      figure = &en.Create("Player");
      figure->tag = "Player";
      figure->Add<BoxCollider2D>(Vec2{kMinigameUnit, kMinigameUnit});
      figure->Add<Rigidbody2D>();
      // A child of the figure, so that turning it leaves the body and its collider unturned.
      look = &en.Create("Look", figure);
      walker = &figure->Add<PlayerController>();
      walker->walkSpeed = 4;
      walker->joystick = stick->ref(stick);
      walker->ObjectToRotate = look->ref();
    });
    e.LoadLevelNow("Walk");
  }
  Vec2 velocity() const { return figure->Get<Rigidbody2D>()->velocity; }
  // The turn about the y axis in degrees: 180 faces right, 0 faces left.
  float facing() const { return look->eulerAngles().y; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.StepFrame();
  }
};

TEST(Joystick, AxesFollowThePointerWithinTheUnitCircleAndRecentreOnRelease) {
  struct Case {
    const char* name;
    Vec2 to;  // from the centre, design pixels
    Vec2 axes;
  };
  // Each part of a unit vector at 45 degrees, about 0.707.
  const float d = std::sqrt(0.5f);
  const Case cases[] = {
      {"half right", {40, 0}, {0.5f, 0}},
      {"full up", {0, 80}, {0, 1}},
      {"far beyond the ring, clipped", {400, 0}, {1, 0}},
      {"diagonal beyond the ring", {200, -200}, {d, -d}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Walk w;
    w.e.PointerDown(kStick);
    w.Frames(1);
    // Two moves within one frame: the axes come from the last position measured from the centre,
    // not from a sum of moves. For half right that is 40 / 80 = 0.5, not (20 + 40) / 80.
    w.e.PointerMove(kStick + c.to * 0.5f);
    w.e.PointerMove(kStick + c.to);
    w.Frames(1);
    EXPECT_NEAR(w.stick->Horizontal(), c.axes.x, 1e-4);
    EXPECT_NEAR(w.stick->Vertical(), c.axes.y, 1e-4);
    // The small excess leaves room for float rounding on the clipped diagonal.
    EXPECT_LE(w.stick->Axes().Length(), 1.0001f);
    // The knob shows the deflection.
    EXPECT_NEAR(w.stick->handle->localPosition.x, c.axes.x * kRadius, 1e-3);
    // Released away from the centre, so zero axes prove a recentring and not merely a pointer that
    // came back.
    w.e.PointerUp(kStick + c.to);
    w.Frames(1);
    EXPECT_EQ(w.stick->Axes(), (Vec2{0, 0}));
    EXPECT_EQ(w.stick->handle->localPosition.x, 0);
  }
}

TEST(PlayerController, TheJoystickGivesVelocityAndFacing) {
  Walk w;
  // Half right: half speed, turned to face right.
  w.e.PointerDown(kStick + Vec2{40, 0});
  w.Frames(1);
  EXPECT_NEAR(w.velocity().x, 0.5f * kFull, 1e-3);
  EXPECT_NEAR(w.velocity().y, 0, 1e-4);
  EXPECT_EQ(w.facing(), 180);
  // Straight up faces left (unturned).
  w.e.PointerMove(kStick + Vec2{0, 80});
  w.Frames(1);
  EXPECT_NEAR(w.velocity().y, kFull, 1e-3);
  // The figure faced right before, so moving with no sideways part turns it back to 0; only
  // standing still keeps the last facing.
  EXPECT_EQ(w.facing(), 0);
  // Back right, then let go: it stands at once and keeps facing right.
  w.e.PointerMove(kStick + Vec2{80, 0});
  w.Frames(1);
  w.e.PointerUp(kStick + Vec2{80, 0});
  w.Frames(1);
  EXPECT_EQ(w.velocity(), (Vec2{0, 0}));
  EXPECT_EQ(w.facing(), 180);
  const float x = w.figure->position().x;
  w.Frames(10);
  // Exact equality is meant: the velocity is zero from the release frame on, so the figure does
  // not glide at all.
  EXPECT_EQ(w.figure->position().x, x);
}

// No pointer is used here; the keys alone must give what a fully deflected stick would.
TEST(PlayerController, WalkingKeysDriveTheSameAxes) {
  struct Case {
    const char* name;
    std::vector<Key> held;
    Vec2 axes;
    float facing;
  };
  const float d = std::sqrt(0.5f);
  const Case cases[] = {
      {"right", {Key::Right}, {1, 0}, 180},
      {"left", {Key::Left}, {-1, 0}, 0},
      {"down", {Key::Down}, {0, -1}, 0},
      {"up and right, no faster than straight", {Key::Up, Key::Right}, {d, d}, 180},
      {"left and right cancel", {Key::Left, Key::Right}, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Walk w;
    for (Key k : c.held) w.e.SetKeyHeld(k, true);
    w.Frames(1);
    // Up and right gives about 0.707 * 4 = 2.83 units per second on each axis, which together make
    // 4, the straight speed.
    EXPECT_NEAR(w.velocity().x, c.axes.x * kFull, 1e-3);
    EXPECT_NEAR(w.velocity().y, c.axes.y * kFull, 1e-3);
    // For the cancelling pair nothing moves, so the expected 0 is simply the facing the figure
    // starts with.
    EXPECT_EQ(w.facing(), c.facing);
    for (Key k : c.held) w.e.SetKeyHeld(k, false);
    w.Frames(1);
    // One frame after the keys are let go the velocity is exactly zero, with no slowing down in
    // between.
    EXPECT_EQ(w.velocity(), (Vec2{0, 0}));
  }
}

}  // namespace
}  // namespace fr
