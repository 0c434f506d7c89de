// Scene objects: finding them by name, their order among siblings, their
// components found by any of their bases, and positions under a parent.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"

namespace fr {
namespace {

TEST(Objects, FindSkipsHiddenObjectsAndHiddenSubtrees) {
  Engine e;
  Object& a = e.Create("target");
  a.SetActive(false);
  Object& box = e.Create("box");
  Object& b = e.Create("target", &box);
  EXPECT_EQ(e.Find("target").get(), &b);
  box.SetActive(false);
  EXPECT_FALSE(e.Find("target"));
  a.SetActive(true);
  EXPECT_EQ(e.Find("target").get(), &a);
}

TEST(Objects, ASiblingIndexPlacesAnObjectAmongItsSiblings) {
  Engine e;
  Object& canvas = e.Create("canvas");
  for (const char* n : {"a", "b", "c"}) e.Create(n, &canvas);
  auto order = [&] {
    std::string out;
    for (auto& c : canvas.children()) out += c->name;
    return out;
  };
  canvas.Find("a")->SetSiblingIndex(2);
  EXPECT_EQ(order(), "bca");
  canvas.Find("a")->SetSiblingIndex(0);
  EXPECT_EQ(order(), "abc");
  canvas.Find("b")->SetSiblingIndex(99);  // beyond: the last place
  EXPECT_EQ(order(), "acb");
  EXPECT_EQ(canvas.Find("b")->siblingIndex(), 2u);
}

// A second base that sits after Behaviour inside the component, so reaching
// it moves the pointer.
struct Marked {
  virtual ~Marked() = default;
  int mark = 7;
};
class MarkedProbe : public Behaviour, public Marked {};
class Unmarked : public Behaviour {};

// Asking an object for a kind of component gives what dynamic_cast gives,
// the first time a component's type is asked about and every time after
// (the answers are kept per type).
TEST(Objects, GetFindsAComponentByAnyOfItsBasesAgainAndAgain) {
  Engine e;
  Object& plain = e.Create("plain");
  plain.Add<Unmarked>();
  Object& both = e.Create("both");
  both.Add<Unmarked>();
  MarkedProbe& probe = both.Add<MarkedProbe>();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(plain.Get<Marked>(), nullptr);
    ASSERT_EQ(both.Get<Marked>(), static_cast<Marked*>(&probe));
    EXPECT_EQ(both.Get<Marked>()->mark, 7);
    EXPECT_EQ(both.Get<MarkedProbe>(), &probe);
    EXPECT_EQ(both.GetAll<Behaviour>().size(), 2u);
    EXPECT_EQ(both.GetAll<Marked>().size(), 1u);
  }
}

TEST(Objects, WorldAndLocalPositionsFollowTheParent) {
  Engine e;
  Object& parent = e.Create("parent");
  parent.localPosition = {100, 50};
  parent.localScale = {2, 2, 1};
  Object& child = e.Create("child", &parent);
  child.localPosition = {10, 0};
  EXPECT_FLOAT_EQ(child.position().x, 120);
  child.SetPosition({0, 0});
  EXPECT_FLOAT_EQ(child.localPosition.x, -50);
  EXPECT_FLOAT_EQ(child.localPosition.y, -25);
  child.SetParent(nullptr, true);
  EXPECT_FLOAT_EQ(child.position().x, 0);
  EXPECT_EQ(child.parent(), nullptr);
}

}  // namespace
}  // namespace fr
