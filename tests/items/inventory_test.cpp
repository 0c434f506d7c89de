// The inventory and its catalogue: using items, the gift slot, the random
// item draw and the details panel, on the HUD fixture.
#include <gtest/gtest.h>

#include <map>

#include "player/player_stats.h"
#include "tests/items/items_fixture.h"

namespace fr {
namespace {

using test::Hud;
using test::HudSetup;

TEST(inventoryController, UsingAnItemAppliesItsEffectPlaysItsSoundAndConsumesIt) {
  struct Case {
    int id;
    int uses;
    float bloodAfter, coldAfter;
    int batteryAfter, dropsAfter;
  };
  // Before: bleeding for 3 scenes, ill for 2, battery 1, drops 2.
  for (const Case& c : {
           Case{7, 1, -1, -1, 1, 2}, Case{19, 1, -1, -1, 1, 2}, Case{26, 1, -1, 2, 1, 2},
           Case{8, 2, 3, 2, 4, 2},    // set, not added
           Case{20, 2, 3, 2, 1, 16},  // added: two uses give 14
           Case{13, 1, 3, 2, 1, 2},   // no effect, still used up
       }) {
    SCOPED_TRACE("item " + std::to_string(c.id));
    HudSetup setup;
    for (int k = 0; k < c.uses; ++k) setup.table[std::size_t(k) + 2] = c.id;
    setup.table[0] = 1;
    Hud h(setup);
    PlayerStats& stats = h.stats();
    stats.BloodStatus = 3;
    stats.MaxBlood = 9;
    stats.ColdStatus = 2;
    stats.MaxCold = 15;
    h.inv().BatteryStatus = 1;
    h.inv().Drops = 2;
    const std::size_t before = h.sounds().size();
    for (int k = 0; k < c.uses; ++k) {
      h.inv().CurrentId = k + 2;
      h.inv().ActionObject->Get<Button>()->onClick.front()();  // the Use button
      EXPECT_EQ(h.inv().CurrentId, -1);
    }
    EXPECT_FLOAT_EQ(stats.BloodStatus, c.bloodAfter);
    EXPECT_FLOAT_EQ(stats.ColdStatus, c.coldAfter);
    EXPECT_EQ(h.inv().BatteryStatus, c.batteryAfter);
    EXPECT_EQ(h.inv().Drops, c.dropsAfter);
    EXPECT_EQ(h.table(), (std::array<int, 7>{1, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(h.sounds().size(), before + std::size_t(c.uses));
    for (std::size_t k = before; k < h.sounds().size(); ++k) {
      EXPECT_EQ(h.sounds()[k].clip, "use" + std::to_string(c.id));
      EXPECT_FLOAT_EQ(h.sounds()[k].volume, 0.7f);
    }
  }
}

TEST(inventoryController, UseWithNothingSelectedDoesNothing) {
  HudSetup setup;
  setup.table = {7, 8, 0, 0, 0, 0, 0};
  Hud h(setup);
  const std::size_t before = h.sounds().size();
  h.inv().UseItem();
  EXPECT_EQ(h.table(), setup.table);
  EXPECT_EQ(h.sounds().size(), before);
}

TEST(inventoryController, GiftSlotAndTable) {
  HudSetup setup;
  setup.table = {1, 2, 0, 4, 5, 6, 0};
  Hud h(setup);
  inventoryController& inv = h.inv();
  EXPECT_FALSE(h.giftPanel());
  EXPECT_FALSE(h.gm().isNav);

  // The navigator on offer counts at once, before it is claimed.
  inv.GiveItem(10);
  EXPECT_TRUE(h.giftPanel());
  EXPECT_TRUE(h.gm().isNav);
  EXPECT_EQ(h.lib().itemUI[6]->art->name, "art10");
  EXPECT_EQ(h.Count("Gift"), 1);
  // A second gift replaces the first.
  inv.GiveItem(3);
  EXPECT_EQ(h.table()[6], 3);
  EXPECT_FALSE(h.gm().isNav);
  inv.GiveItem(10);
  // Discarding it on the garbage area hides the panel and the navigator.
  h.Drag(6, Hud::kGarbage);
  EXPECT_EQ(h.table()[6], 0);
  EXPECT_FALSE(h.giftPanel());
  EXPECT_FALSE(h.gm().isNav);

  inv.GiveItem(9);
  inv.ClearGift();
  EXPECT_EQ(h.table()[6], 0);
  EXPECT_FALSE(h.giftPanel());
  EXPECT_EQ(h.Count("NoGift"), 1);

  // AddItem fills the first empty entry and refreshes nothing; with the six
  // regular slots full it takes the gift slot without showing the panel.
  inv.AddItem(7);
  EXPECT_EQ(h.table(), (std::array<int, 7>{1, 2, 7, 4, 5, 6, 0}));
  EXPECT_EQ(h.lib().itemUI[2]->art->name, "art0");
  inv.AddItem(8);
  EXPECT_EQ(h.table()[6], 8);
  EXPECT_FALSE(h.giftPanel());
  inv.AddItem(11);  // full: nothing happens
  EXPECT_EQ(h.table(), (std::array<int, 7>{1, 2, 7, 4, 5, 6, 8}));

  // RemoveItem takes a slot index, whatever item that slot holds.
  inv.RemoveItem(3);
  EXPECT_EQ(h.table(), (std::array<int, 7>{1, 2, 7, 0, 5, 6, 8}));
  EXPECT_EQ(h.lib().itemUI[2]->art->name, "art7");
  EXPECT_EQ(h.lib().itemUI[3]->art->name, "art0");
}

TEST(Lib, RefreshesOnceWhenCreated) {
  HudSetup setup;
  setup.table = {0, 0, 10, 0, 0, 0, 0};
  Hud h(setup);
  EXPECT_TRUE(h.gm().isNav);
  EXPECT_EQ(h.lib().itemUI[2]->art->name, "art10");
  EXPECT_EQ(h.lib().itemUI[0]->art->name, "art0");
}

TEST(Lib, AnIdOutsideTheCatalogueShowsNoPicture) {
  HudSetup setup;
  setup.table = {40, 0, 0, 0, 0, 0, 0};
  Hud h(setup);
  EXPECT_EQ(h.lib().itemUI[0]->art, nullptr);
  h.inv().CurrentId = 0;
  h.Frames(1);
  EXPECT_EQ(h.inv().name->text, "");
  EXPECT_FALSE(h.inv().ActionObject->activeSelf());
}

TEST(inventoryController, RandomItemDrawFollowsItsTable) {
  // First roll 0..100, then an equal pick within the row.
  struct Row {
    int first, last;
    std::vector<int> ids;
  };
  const std::vector<Row> table = {
      {0, 39, {1, 13}},  {40, 64, {1, 13, 12, 8}}, {65, 79, {2, 1, 12, 8}}, {80, 89, {2, 16, 10}},
      {90, 95, {2, 10}}, {96, 98, {3, 7}},         {99, 100, {3, 11}},
  };
  std::map<int, double> expected;
  for (const Row& r : table)
    for (int id : r.ids) expected[id] += (r.last - r.first + 1) / 101.0 / double(r.ids.size());
  ASSERT_NEAR(expected[1], 30 / 101.0, 1e-12);

  Hud h({}, 12345);
  constexpr int kDraws = 1'000'000;
  std::array<int, Hud::kIds> seen{};
  inventoryController& inv = h.inv();
  for (int i = 0; i < kDraws; ++i) {
    const int id = inv.GetObjectID();
    ASSERT_TRUE(expected.count(id)) << "drew id " << id;
    ++seen[std::size_t(id)];
  }
  // Moving one roll value across a row boundary shifts some id by 1/404 or more.
  for (const auto& [id, p] : expected)
    EXPECT_NEAR(double(seen[std::size_t(id)]) / kDraws, p, 0.0015) << "id " << id;
}

TEST(inventoryController, DetailsPanelShowsTheSelectedItem) {
  HudSetup setup;
  setup.table = {7, 13, 0, 0, 0, 0, 0};
  Hud h(setup);
  inventoryController& inv = h.inv();
  EXPECT_FALSE(inv.ObjectOptions->activeSelf());
  struct Case {
    int slot;
    bool usable;
  };
  for (const Case& c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE("slot " + std::to_string(c.slot));
    inv.CurrentId = c.slot;
    h.Frames(1);
    EXPECT_TRUE(inv.ObjectOptions->activeSelf());
    EXPECT_EQ(inv.name->text, "item" + std::to_string(setup.table[std::size_t(c.slot)]));
    EXPECT_EQ(inv.ActionObject->activeSelf(), c.usable);
    EXPECT_FALSE(inv.Garbage1->activeSelf());
    EXPECT_FALSE(inv.Garbage2->activeSelf());
    // While dragging, the garbage area takes the usable or the plain form.
    h.Press(c.slot, Hud::kNowhere);
    EXPECT_EQ(inv.Garbage2->activeSelf(), c.usable);
    EXPECT_EQ(inv.Garbage1->activeSelf(), !c.usable);
    h.Release(Hud::kNowhere);
    EXPECT_FALSE(inv.Garbage1->activeSelf());
    EXPECT_FALSE(inv.Garbage2->activeSelf());
    EXPECT_EQ(inv.CurrentId, c.slot);  // still selected after a drop on nothing
  }

  // An empty regular slot can be selected; it has nothing to tell, so no
  // box with an empty name comes up.
  inv.CurrentId = 3;
  h.Frames(1);
  EXPECT_EQ(inv.CurrentId, 3);
  EXPECT_FALSE(inv.ObjectOptions->activeSelf());
  EXPECT_FALSE(inv.ActionObject->activeSelf());

  // Opening or closing the panel clears the selection; the highlights wait
  // for the next slot interaction.
  inv.CurrentId = 1;
  inv.UpdateSlotAnim();
  const std::size_t before = h.sounds().size();
  inv.opening();  // shown: closes
  EXPECT_FALSE(inv.inventoryUI->activeSelf());
  EXPECT_EQ(inv.CurrentId, -1);
  inv.opening();
  EXPECT_TRUE(inv.inventoryUI->activeSelf());
  h.Frames(1);
  EXPECT_FALSE(inv.ObjectOptions->activeSelf());
  EXPECT_TRUE(inv.slotAnim[1]->GetBool("IsLight"));
  ASSERT_EQ(h.sounds().size(), before + 2);
  EXPECT_EQ(h.sounds()[before].clip, "close");
  EXPECT_EQ(h.sounds()[before + 1].clip, "open");
  EXPECT_FLOAT_EQ(h.sounds()[before].volume, 0.5f);
  EXPECT_FLOAT_EQ(h.sounds()[before + 1].volume, 0.5f);
}

}  // namespace
}  // namespace fr
