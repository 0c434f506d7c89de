// The first-run hints: each comes up once, when its thing first matters,
// goes at the next press, and is never shown again, not after a restart.
#include <gtest/gtest.h>

#include "run/first_hints.h"
#include "run/keys.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

struct Hints {
  explicit Hints(const test::Game& game) : g(game), h(*g.engine->Find("HintCanvas")->Get<FirstHints>()) {}
  bool On(FirstHints::Hint which) const {
    return h.showing() == which && h.plates[std::size_t(which)]->activeInHierarchy();
  }
  // A press and a release on an empty stretch of the screen.
  void Press() const {
    g.engine->PointerDown({0, 120});
    g.Frames(1);
    g.engine->PointerUp({0, 120});
    g.Frames(1);
  }
  const test::Game& g;
  FirstHints& h;
};

TEST(FirstHints, EachComesUpWhenItsThingFirstMattersOnceAndGoesAtAPress) {
  auto store = std::make_unique<MemoryPrefs>();
  MemoryPrefs* prefs = store.get();
  test::Game g(4, std::move(store));
  g.Frames(300);
  Hints hints(g);
  EXPECT_EQ(hints.h.showing(), FirstHints::kCount) << "nothing found yet, nothing to say";

  inventoryController& inv = g.inventory();
  inv.GiveItem(inv.GetObjectID());
  g.Frames(2);
  ASSERT_TRUE(hints.On(FirstHints::Gift));
  EXPECT_TRUE(hints.h.Seen(FirstHints::Gift));
  // Another matter waits while one hint is up, and the press puts it away.
  inv.AddItem(inv.GetObjectID());
  g.Frames(30);
  EXPECT_TRUE(hints.On(FirstHints::Gift));
  hints.Press();
  EXPECT_FALSE(hints.h.plates[FirstHints::Gift]->activeSelf());
  g.Frames(1);
  ASSERT_TRUE(hints.On(FirstHints::Slots));
  hints.Press();
  g.Frames(1);
  inv.close();
  g.Frames(2);
  ASSERT_TRUE(hints.On(FirstHints::Bag));
  hints.Press();
  // A second gift, slots open and shut again: nothing is said twice.
  inv.open();
  inv.GiveItem(inv.GetObjectID());
  inv.close();
  g.Frames(10);
  EXPECT_EQ(hints.h.showing(), FirstHints::kCount);

  // A new start on the same store: what was seen stays seen.
  const int seen = prefs->GetInt(keys::kHintsSeen);
  auto again = std::make_unique<MemoryPrefs>();
  again->SetInt(keys::kHintsSeen, seen);
  test::Game next(4, std::move(again));
  next.Frames(300);
  Hints later(next);
  next.inventory().GiveItem(next.inventory().GetObjectID());
  next.inventory().AddItem(next.inventory().GetObjectID());
  next.Frames(2);
  EXPECT_EQ(later.h.showing(), FirstHints::kCount);
  EXPECT_FALSE(later.h.Seen(FirstHints::Bin)) << "no drag yet: the bin's hint is still to come";
}

}  // namespace
}  // namespace fr
