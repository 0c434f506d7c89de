// Contacts and bodies through the real engine on the Box2D backend: triggers
// that meet once, walls that stop a walking body, 2D and 3D layers, and
// objects hidden, removed or turned off while touching.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/box2d/box2d_physics.h"
#include "platform/engine.h"

namespace fr {
namespace {

using Seen = std::vector<std::string>;

// Writes every contact callback it gets, with the other object's tag, into a
// journal that outlives the object.
class Recorder : public Behaviour {
 public:
  explicit Recorder(Seen* seen) : seen_(seen) {}
  void OnTriggerEnter2D(Collider2D& o) override { seen_->push_back("enter:" + o.gameObject().tag); }
  void OnTriggerExit2D(Collider2D& o) override { seen_->push_back("exit:" + o.gameObject().tag); }
  void OnTriggerEnter(Collider2D& o) override { seen_->push_back("enter3d:" + o.gameObject().tag); }
  void OnCollisionEnter2D(Collider2D& o) override { seen_->push_back("hit:" + o.gameObject().tag); }

 private:
  Seen* seen_;
};

Services WithBox2D() {
  Services s;
  s.physics = MakeBox2DPhysics();
  return s;
}

struct World {
  Engine engine{WithBox2D()};

  Object& Make(const std::string& tag, Vec3 at, Object* parent = nullptr) {
    Object& o = engine.Create(tag, parent);
    o.tag = tag;
    o.localPosition = at;
    return o;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.StepFrame();
  }
};

// The other thing a mover crosses, built around the world origin.
struct Crossed {
  const char* name;
  std::function<Object&(World&)> build;
};

void PrintTo(const Crossed& c, std::ostream* os) { *os << c.name; }

class TriggerCrossing : public testing::TestWithParam<Crossed> {};

// A 40 px trigger (a dragged icon, moved by setting its position) crosses
// the thing from x = -300 to x = 300 along y = 0.
TEST_P(TriggerCrossing, EnterAndExitArriveOnceEachWithTheOtherTag) {
  World w;
  Object& other = GetParam().build(w);
  Seen otherSeen;
  other.Add<Recorder>(&otherSeen);
  Object& icon = w.Make("icon", {-300, 0});
  icon.Add<BoxCollider2D>(Vec2{40, 40}, true);
  Seen iconSeen;
  icon.Add<Recorder>(&iconSeen);

  for (float x = -300; x <= 300; x += 10) {
    icon.localPosition.x = x;
    w.Frames(1);
  }
  w.Frames(5);
  EXPECT_EQ(iconSeen, (Seen{"enter:other", "exit:other"}));
  EXPECT_EQ(otherSeen, (Seen{"enter:icon", "exit:icon"}));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TriggerCrossing,
    testing::Values(Crossed{"TriggerSlot",
                            [](World& w) -> Object& {
                              Object& o = w.Make("other", {0, 0});
                              o.Add<BoxCollider2D>(Vec2{100, 100}, true);
                              return o;
                            }},
                    Crossed{"SolidWallWithoutBody",
                            [](World& w) -> Object& {
                              Object& o = w.Make("other", {0, 0});
                              o.Add<BoxCollider2D>(Vec2{100, 100}, false);
                              return o;
                            }},
                    Crossed{"UnitBoxScaledUp",
                            [](World& w) -> Object& {
                              Object& o = w.Make("other", {0, 0});
                              o.localScale = {100, 100, 1};
                              o.Add<BoxCollider2D>(Vec2{1, 1}, true);
                              return o;
                            }},
                    Crossed{"Circle",
                            [](World& w) -> Object& {
                              Object& o = w.Make("other", {0, 0});
                              o.Add<CircleCollider2D>(50.0f, true);
                              return o;
                            }},
                    // The collider's offset turns with the object: (100, 0) turned by
                    // 90 degrees from (0, -100) lands on the origin.
                    Crossed{"OffsetOnTurnedObject",
                            [](World& w) -> Object& {
                              Object& o = w.Make("other", {0, -100});
                              o.localEulerAngles = {0, 0, 90};
                              o.Add<BoxCollider2D>(Vec2{60, 60}, true).offset = {100, 0};
                              return o;
                            }},
                    // A mirrored object turns its collider's offset around: on a plain
                    // half turn the offset (0, 100) from (0, -100) would land at y = -200.
                    Crossed{"OffsetOnMirroredObject",
                            [](World& w) -> Object& {
                              Object& o = w.Make("other", {0, -100});
                              o.localScale = {-1, 1, 1};
                              o.Add<BoxCollider2D>(Vec2{60, 60}, true).offset = {0, 100};
                              return o;
                            }},
                    Crossed{"ChildOfAMovedParent",
                            [](World& w) -> Object& {
                              Object& parent = w.Make("parent", {-1000, 0});
                              Object& o = w.Make("other", {1000, 0}, &parent);
                              o.Add<BoxCollider2D>(Vec2{100, 100}, true);
                              return o;
                            }},
                    // A body at rest is met like anything else.
                    Crossed{"RestingBody",
                            [](World& w) -> Object& {
                              Object& o = w.Make("other", {0, 0});
                              o.Add<BoxCollider2D>(Vec2{100, 100});
                              o.Add<Rigidbody2D>();
                              return o;
                            }}),
    [](const testing::TestParamInfo<Crossed>& p) { return std::string(p.param.name); });

// A walking figure crosses a trigger zone on its way, then meets a wall.
TEST(Bodies, AWallStopsAMovingBody) {
  struct Case {
    float speed, wallThickness;
  };
  // A walk, and a dash that covers more than the wall's thickness per tick.
  for (Case c : {Case{300, 20}, Case{6000, 10}}) {
    SCOPED_TRACE(c.speed);
    World w;
    Object& wall = w.Make("wall", {200, 0});
    wall.Add<BoxCollider2D>(Vec2{c.wallThickness, 400});
    Object& zone = w.Make("zone", {80, 0});
    zone.Add<BoxCollider2D>(Vec2{60, 400}, true);
    Object& walker = w.Make("walker", {0, 0});
    walker.Add<BoxCollider2D>(Vec2{40, 40});
    auto& body = walker.Add<Rigidbody2D>();
    Seen seen;
    walker.Add<Recorder>(&seen);
    body.velocity = {c.speed, 0};

    w.Frames(120);
    const float wallFace = 200 - c.wallThickness / 2;
    EXPECT_LE(walker.position().x + 20, wallFace + 1.5f);  // Box2D keeps a skin of about a pixel
    EXPECT_GT(walker.position().x + 20, wallFace - 5);     // it did get there
    EXPECT_NEAR(walker.position().y, 0, 0.01f);
    EXPECT_LT(body.velocity.x, 1);
    EXPECT_EQ(wall.position(), (Vec3{200, 0}));
    // A dash may reach the wall in the tick it leaves the zone.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (Seen{"enter:zone", "exit:zone", "hit:wall"}));
  }
}

// A trigger-only object without a body that gets a solid collider while
// touching becomes a wall: its touching pair is not new (no second enter),
// and a pair that walls cannot have any more ends.
TEST(Bodies, ChangingKindKeepsTouchingPairs) {
  struct Case {
    const char* name;
    bool otherSolid;
    Seen expected;  // of the other object, through the change and after
  };
  const Case cases[] = {
      {"trigger stays touching", false, {"enter:sign", "exit:sign"}},
      {"two walls do not meet", true, {"enter:sign", "exit:sign"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Object& sign = w.Make("sign", {0, 0});
    sign.Add<BoxCollider2D>(Vec2{60, 60}, true);
    Object& other = w.Make("other", {0, 0});
    other.Add<BoxCollider2D>(Vec2{40, 40}, !c.otherSolid);
    Seen seen;
    other.Add<Recorder>(&seen);
    w.Frames(5);
    ASSERT_EQ(seen, (Seen{"enter:sign"}));
    sign.Add<BoxCollider2D>(Vec2{10, 10}).offset = {500, 0};  // out of reach
    w.Frames(5);
    if (!c.otherSolid) {
      EXPECT_EQ(seen, (Seen{"enter:sign"}));
      other.localPosition.x = -300;
      w.Frames(5);
    }
    EXPECT_EQ(seen, c.expected);
  }
}

TEST(Bodies, ABodyCanBeMadeKinematicAndBackOrAddedLater) {
  World w;
  Object& zone = w.Make("zone", {0, 0});
  zone.Add<BoxCollider2D>(Vec2{200, 200}, true);
  Object& player = w.Make("player", {0, 0});
  player.Add<BoxCollider2D>(Vec2{20, 20});
  auto& body = player.Add<Rigidbody2D>();
  Seen seen;
  player.Add<Recorder>(&seen);
  w.Frames(10);
  ASSERT_EQ(seen, (Seen{"enter:zone"}));
  body.kinematic = true;  // still inside: no exit, no second enter
  w.Frames(10);
  body.kinematic = false;
  w.Frames(10);
  EXPECT_EQ(seen, (Seen{"enter:zone"}));

  // A wall that gets a body once it is in the world starts moving.
  Object& crate = w.Make("crate", {0, -300});
  crate.Add<BoxCollider2D>(Vec2{20, 20});
  w.Frames(3);
  crate.Add<Rigidbody2D>().velocity = {100, 0};
  w.Frames(60);
  EXPECT_GT(crate.position().x, 50);
}

TEST(Bodies, SettingThePositionOfABodyMovesIt) {
  World w;
  Object& walker = w.Make("walker", {0, 0, 5});
  walker.Add<BoxCollider2D>(Vec2{40, 40});
  auto& body = walker.Add<Rigidbody2D>();
  body.velocity = {100, 0};
  w.Frames(30);
  EXPECT_NEAR(walker.position().x, 50, 3);
  EXPECT_EQ(walker.position().z, 5);  // the depth is the game's, not Box2D's

  walker.SetPosition({-500, 300, 5});  // a respawn
  body.velocity = {};
  w.Frames(10);
  EXPECT_EQ(walker.position(), (Vec3{-500, 300, 5}));
}

// A trigger that grows (an animated scale) touches what was out of reach,
// and lets go when it shrinks back.
TEST(Bodies, ScalingAColliderReshapesIt) {
  World w;
  Object& zone = w.Make("zone", {0, 0});
  zone.Add<BoxCollider2D>(Vec2{100, 100}, true);
  Object& icon = w.Make("icon", {150, 0});
  icon.Add<BoxCollider2D>(Vec2{20, 20}, true);
  Seen seen;
  icon.Add<Recorder>(&seen);
  w.Frames(5);
  EXPECT_TRUE(seen.empty());
  zone.localScale = {3, 3, 1};
  w.Frames(5);
  EXPECT_EQ(seen, (Seen{"enter:zone"}));
  zone.localScale = {1, 1, 1};
  w.Frames(5);
  EXPECT_EQ(seen, (Seen{"enter:zone", "exit:zone"}));
}

// Still things fall asleep in Box2D after half a second; whatever changes
// around them must still be noticed. The icon (a trigger) and everything
// else sit still for two seconds before the change.
TEST(Sleep, ChangesAroundStillThingsAreNoticed) {
  struct Case {
    const char* name;
    Vec3 wallAt;
    bool wallHidden;
    std::function<void(Object& wall, Object& icon)> change;
    Seen expected;
  };
  const Case cases[] = {
      {"icon moved onto a wall",
       {300, 0},
       false,
       [](Object&, Object& icon) { icon.localPosition.x = 300; },
       {"enter:wall"}},
      {"wall shown over the icon",
       {0, 0},
       true,
       [](Object& wall, Object&) { wall.SetActive(true); },
       {"enter:wall"}},
      {"wall moved onto the icon",
       {300, 0},
       false,
       [](Object& wall, Object&) { wall.localPosition.x = 0; },
       {"enter:wall"}},
      {"wall moved off the icon",
       {0, 0},
       false,
       [](Object& wall, Object&) { wall.localPosition.x = 300; },
       {"enter:wall", "exit:wall"}},
      {"wall grown onto the icon",
       {150, 0},
       false,
       [](Object& wall, Object&) {
         wall.localScale = {4, 4, 1};
       },
       {"enter:wall"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Object& wall = w.Make("wall", c.wallAt);
    wall.Add<BoxCollider2D>(Vec2{100, 100});
    wall.SetActive(!c.wallHidden);
    Object& icon = w.Make("icon", {0, 0});
    icon.Add<BoxCollider2D>(Vec2{40, 40}, true);
    Seen seen;
    icon.Add<Recorder>(&seen);
    w.Frames(120);
    c.change(wall, icon);
    w.Frames(3);
    EXPECT_EQ(seen, c.expected);
  }
}

// A body that came to rest sleeps; a new velocity, gravity or a wall moves
// it again.
TEST(Sleep, ARestingBodyWakes) {
  struct Case {
    const char* name;
    std::function<void(World&, Rigidbody2D&)> change;
    Vec2 moved;  // which way it must go
  };
  const Case cases[] = {
      {"velocity",
       [](World&, Rigidbody2D& b) {
         b.velocity = {-200, 0};
       },
       {-1, 0}},
      {"gravity", [](World&, Rigidbody2D& b) { b.gravityScale = 1; }, {0, -1}},
      // A wall that appears overlapping it pushes it out.
      {"wall appears over it",
       [](World& w, Rigidbody2D&) {
         w.Make("wall", {-40, 0}).Add<BoxCollider2D>(Vec2{100, 100});
       },
       {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Object& crate = w.Make("crate", {0, 0});
    crate.Add<BoxCollider2D>(Vec2{40, 40});
    auto& body = crate.Add<Rigidbody2D>();
    body.velocity = {50, 0};
    w.Frames(10);
    body.velocity = {};
    w.Frames(120);
    const Vec3 before = crate.position();
    c.change(w, body);
    w.Frames(15);
    const Vec3 d = crate.position() - before;
    EXPECT_GT(d.x * c.moved.x + d.y * c.moved.y, 5) << d.x << ", " << d.y;
  }
}

// A mover is put onto a still thing after a few frames, then taken away.
TEST(Layers, WhoMeetsWhom) {
  struct Case {
    const char* name;
    bool mover3D, still3D;
    // What happens to the still thing, and when: before the mover arrives,
    // or while they touch.
    enum { Nothing, HideBefore, HideWhileTouching } hide;
    Seen expected;
  };
  const Case cases[] = {
      {"2D pair", false, false, Case::Nothing, {"enter:still", "exit:still"}},
      {"3D pair", true, true, Case::Nothing, {"enter3d:still"}},
      {"2D mover, 3D still", false, true, Case::Nothing, {}},
      {"3D mover, 2D still", true, false, Case::Nothing, {}},
      {"hidden before", false, false, Case::HideBefore, {}},
      {"hidden while touching", false, false, Case::HideWhileTouching, {"enter:still", "exit:still"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Object& still = w.Make("still", {0, 0});
    still.Add<BoxCollider2D>(Vec2{100, 100}, true).is3D = c.still3D;
    Object& mover = w.Make("mover", {-400, 0});
    mover.Add<BoxCollider2D>(Vec2{40, 40}, true).is3D = c.mover3D;
    Seen seen;
    mover.Add<Recorder>(&seen);
    w.Frames(3);
    if (c.hide == Case::HideBefore) still.SetActive(false);
    mover.localPosition.x = 0;
    w.Frames(3);
    if (c.hide == Case::HideWhileTouching) still.SetActive(false);
    w.Frames(3);
    mover.localPosition.x = 400;
    w.Frames(3);
    EXPECT_EQ(seen, c.expected);
  }
}

// Picks up whatever it touches, as an item pickup does.
class Collector : public Recorder {
 public:
  using Recorder::Recorder;
  void OnTriggerEnter2D(Collider2D& o) override {
    Recorder::OnTriggerEnter2D(o);
    engine().Destroy(&o.gameObject());
  }
};

TEST(Removal, RemovingATouchingObjectTellsWhatStaysItsExitOnceAndTheOneThatGoesNothingMore) {
  World w;
  Object& player = w.Make("player", {0, 0});
  player.Add<BoxCollider2D>(Vec2{40, 40}, true);
  Seen seen;
  player.Add<Collector>(&seen);
  // An item with a solid and a trigger collider (one static body, two
  // fixtures, so two pairs with the player), and a crawling body: both are
  // picked up while touching.
  Object& coin = w.Make("coin", {10, 0});
  coin.Add<BoxCollider2D>(Vec2{20, 20});
  coin.Add<CircleCollider2D>(15.0f, true);
  Seen coinSeen;
  coin.Add<Recorder>(&coinSeen);
  Object& bug = w.Make("bug", {-22, 0});
  bug.Add<BoxCollider2D>(Vec2{10, 10});
  bug.Add<Rigidbody2D>().velocity = {0, 5};
  w.Frames(10);
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (Seen{"enter:bug", "enter:coin", "enter:coin", "exit:bug", "exit:coin", "exit:coin"}));
  // The coin is asked to go at the first of its touches: it may have heard
  // that one, and nothing after it, not its other fixture's, no exit.
  EXPECT_LE(coinSeen.size(), 1u);
  EXPECT_EQ(std::count(coinSeen.begin(), coinSeen.end(), "exit:player"), 0);
  EXPECT_FALSE(w.engine.Find("coin"));
  EXPECT_FALSE(w.engine.Find("bug"));
  player.localPosition.x = 500;
  w.Frames(10);
  EXPECT_EQ(seen.size(), 6u);  // nothing more once they are gone
}

// Hidden, removed, or turned off while touching: what stays gets one exit,
// a thing hidden or turned off too, and nothing is told twice, not when the
// thing that left is then removed or shown again elsewhere, nor when both
// sides leave together. A thing on its way out hears nothing more.
TEST(Removal, WhatLeavesTheWorldEndsItsContactsOnce) {
  struct Case {
    const char* name;
    std::function<void(World&, Object& zone, Object& icon)> leave;
    std::function<void(World&, Object& zone, Object& icon)> after;
    bool zoneGoes = false, iconGoes = false;  // removed at the frame's end
  };
  auto hide = [](World&, Object& zone, Object&) { zone.SetActive(false); };
  auto removeZone = [](World& w, Object& zone, Object&) { w.engine.Destroy(&zone); };
  auto turnOff = [](World&, Object& zone, Object&) { zone.Get<Collider2D>()->enabled = false; };
  auto nothing = [](World&, Object&, Object&) {};
  const Case cases[] = {
      {"hidden", hide, nothing},
      {"hidden, then removed", hide, removeZone},
      {"hidden, then shown away from it",
       hide,
       [](World&, Object& zone, Object&) {
         zone.localPosition.x = 600;
         zone.SetActive(true);
       }},
      {"removed", removeZone, nothing, true},
      {"turned off", turnOff, nothing},
      {"turned off, then hidden", turnOff, hide},
      {"removed with its parent", [](World& w, Object& zone, Object&) { w.engine.Destroy(zone.parent()); },
       nothing, true},
      {"both removed together",
       [](World& w, Object& zone, Object& icon) {
         w.engine.Destroy(&zone);
         w.engine.Destroy(&icon);
       },
       nothing, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Object& holder = w.Make("holder", {0, 0});
    Object& zone = w.Make("zone", {0, 0}, &holder);
    zone.Add<BoxCollider2D>(Vec2{100, 100}, true);
    Seen zoneSeen;
    zone.Add<Recorder>(&zoneSeen);
    Object& icon = w.Make("icon", {0, 0});
    icon.Add<BoxCollider2D>(Vec2{40, 40});
    Seen iconSeen;
    icon.Add<Recorder>(&iconSeen);
    w.Frames(3);
    ASSERT_EQ(iconSeen, (Seen{"enter:zone"}));
    c.leave(w, zone, icon);
    w.Frames(3);
    c.after(w, zone, icon);
    w.Frames(3);
    EXPECT_EQ(iconSeen, (c.iconGoes ? Seen{"enter:zone"} : Seen{"enter:zone", "exit:zone"}));
    EXPECT_EQ(zoneSeen, (c.zoneGoes ? Seen{"enter:icon"} : Seen{"enter:icon", "exit:icon"}));
  }
}

}  // namespace
}  // namespace fr
