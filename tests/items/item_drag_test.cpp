// Dragging slot icons onto slots, the garbage area and interaction targets,
// with real pointer input and real trigger contacts.
#include <gtest/gtest.h>

#include "tests/items/items_fixture.h"

namespace fr {
namespace {

using test::Hud;
using test::HudSetup;
using Table = std::array<int, 7>;

// Drives slot icons with a press, a move and a release on the HUD fixture, then compares what the
// drop left behind: the seven-entry table, the selection, the gift panel, the sounds and the light
// flags. The first test runs a list of cases, with a new HUD for each, so no drop can affect the
// next. The second looks at the target while an icon is still held over it. The third makes
// several drags on one HUD, where a contact remembered from an earlier drag would send a later
// drop to the wrong place. Index 6 of the table is the gift slot, and the tests share this
// starting table.
const Table kStart = {1, 2, 3, 0, 0, 0, 5};  // slots 3..5 empty, gift 5

TEST(ItemDrag, DropsResolveByWhatTheIconLiesOver) {
  // One drag and the state expected after it. A selected value of -1 means no slot is left
  // selected, and an upgraded value of 0 means the machine received nothing. The defaults describe
  // a drag that is picked up but gets no answer from a target, so most slot and garbage cases can
  // stop at giftPanel.
  struct Case {
    const char* what;
    HudSetup setup;
    int from;
    Vec2 to;
    Table after;
    int selected;
    bool giftPanel;
    bool interacted = false;
    const char* answer = nullptr;  // the target's sound between press and release
    int upgraded = 0;
    bool drags = true;
  };
  const Vec2 slot0 = Hud::SlotAt(0), slot2 = Hud::SlotAt(2), slot3 = Hud::SlotAt(3), gift = Hud::SlotAt(6);
  const Vec2 bin = Hud::kGarbage, target = Hud::kTarget, nowhere = Hud::kNowhere;
  // The expected tables follow from kStart. With type 1 and the list {4, 3}, dragging slot 2
  // offers id 3, which is listed, so that entry becomes 0; dragging slot 0 offers id 1, which is
  // not, so the table stays as it was and the answer is "deny".
  const std::vector<Case> cases = {
      {"gift over an occupied slot stays", {kStart}, 6, slot0, kStart, 6, true},
      {"gift over an empty slot is claimed", {kStart}, 6, slot3, {1, 2, 3, 5, 0, 0, 0}, 3, false},
      {"items exchange slots", {kStart}, 0, slot2, {3, 2, 1, 0, 0, 0, 5}, 2, true},
      {"an item moves to an empty slot", {kStart}, 1, slot3, {1, 0, 3, 2, 0, 0, 5}, 3, true},
      {"the gift icon takes no item", {kStart}, 0, gift, kStart, 0, true},
      {"an item over the garbage is gone", {kStart}, 1, bin, {1, 0, 3, 0, 0, 0, 5}, -1, true},
      {"the gift over the garbage is gone", {kStart}, 6, bin, {1, 2, 3, 0, 0, 0, 0}, -1, false},
      {"any item fits a NoItem target", {kStart, 0, {}, true}, 0, target, kStart, 0, true, true, "accept"},
      {"nothing fits an empty list", {kStart, 1, {}, false}, 0, target, kStart, 0, true, false, "deny"},
      {"a consuming target takes a fitting item",
       {kStart, 1, {4, 3}},
       2,
       target,
       {1, 2, 0, 0, 0, 0, 5},
       2,
       true,
       true,
       "accept"},
      {"a consuming target refuses another", {kStart, 1, {4, 3}}, 0, target, kStart, 0, true, false, "deny"},
      {"a type 0 target keeps the item", {kStart, 0, {2}}, 1, target, kStart, 1, true, true, "accept"},
      {"a type 2 target keeps the item", {kStart, 2, {2}}, 1, target, kStart, 1, true, true, "accept"},
      {"the machine takes any item",
       {kStart, 3, {}},
       1,
       target,
       {1, 0, 3, 0, 0, 0, 5},
       1,
       true,
       true,
       "accept",
       2},
      {"the machine takes the gift",
       {kStart, 3, {}},
       6,
       target,
       {1, 2, 3, 0, 0, 0, 0},
       6,
       false,
       true,
       "accept",
       5},
      {"released over nothing", {kStart}, 2, nowhere, kStart, 2, true},
      {"an empty slot is not picked up", {kStart}, 3, slot0, kStart, -1, true, false, nullptr, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hud h(c.setup);
    const std::size_t before = h.sounds().size();
    ItemDrag& icon = h.drag(c.from);
    // Read before the press, because the icon follows the pointer afterwards. It serves twice: as
    // the place of an icon that was never picked up, and as the place an icon must return to on
    // release.
    const Vec3 rest = icon.DefaultPos->position();

    h.Press(c.from, c.to);
    // Checked between press and release, since the release clears IsDrag and sends the icon home.
    EXPECT_EQ(icon.IsDrag, c.drags);
    EXPECT_EQ(icon.gameObject().position().xy(), c.drags ? c.to : rest.xy());
    h.Release(c.to);

    EXPECT_EQ(h.table(), c.after);
    EXPECT_EQ(h.inv().CurrentId, c.selected);
    EXPECT_EQ(h.giftPanel(), c.giftPanel);
    EXPECT_EQ(h.interacted(), c.interacted);
    EXPECT_EQ(h.machine().UpgradeItemID, c.upgraded);
    // Emptying the gift slot is not enough to expect "Added": the garbage and the machine empty it
    // too. The extra test on slot3 leaves just the case where the gift is claimed into a regular
    // slot.
    EXPECT_EQ(h.Count("Added"), c.from == 6 && c.after[6] == 0 && c.to == slot3 ? 1 : 0);
    EXPECT_FALSE(icon.IsDrag);
    EXPECT_EQ(icon.gameObject().position(), rest);
    // Covers the six regular slots. A selection of 6 or -1 therefore expects all of them to be
    // dark.
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(h.inv().slotAnim[std::size_t(i)]->GetBool("IsLight"), c.selected == i);

    std::vector<std::string> heard;
    for (std::size_t k = before; k < h.sounds().size(); ++k) {
      heard.push_back(h.sounds()[k].clip);
      EXPECT_FLOAT_EQ(h.sounds()[k].volume, 0.7f);
    }
    // The target answers while the icon is held over it, so its sound belongs at index 1, between
    // the other two. The empty slot that is not picked up still expects both "down" and "up".
    std::vector<std::string> expected = {"down", "up"};
    if (c.answer) expected.insert(expected.begin() + 1, c.answer);
    EXPECT_EQ(heard, expected);
  }
}

TEST(Interact, LightsWhileAnItemIsOverItAndShowsARefusal) {
  HudSetup setup;
  setup.table = kStart;
  setup.targetType = Interact::kConsumes;
  setup.needed = {3};
  Hud h(setup);
  Animator& look = *h.target().gameObject().Get<Animator>();
  struct Step {
    int slot;
    bool refused;
  };
  // With 3 as the needed id, slots 0, 2 and 1 offer ids 1, 3 and 2. The fitting item comes in the
  // middle because NotPass stays set after a refusal, so this step shows that a fit clears it and
  // the last one that it can be set again.
  for (const Step& s : {Step{0, true}, Step{2, false}, Step{1, true}}) {
    SCOPED_TRACE("slot " + std::to_string(s.slot));
    h.Press(s.slot, Hud::kTarget);
    EXPECT_TRUE(look.GetBool("IsLight"));
    EXPECT_EQ(look.GetBool("NotPass"), s.refused);
    EXPECT_EQ(h.target().IsNeeded, !s.refused);
    // Moving off ends the judgement; the refusal keeps its last look.
    h.engine().PointerMove(Hud::kNowhere);
    // The flags are read after a few frames, so that the contact with the target has ended by
    // then.
    h.Frames(3);
    EXPECT_FALSE(look.GetBool("IsLight"));
    EXPECT_FALSE(h.target().IsNeeded);
    EXPECT_EQ(look.GetBool("NotPass"), s.refused);
    h.Release(Hud::kNowhere);
  }
  // Each release was away from the target, so even the fitting item was not consumed.
  EXPECT_EQ(h.table(), kStart);
}

// Things that vanish from under an icon (hidden, or the icon itself hidden)
// end their contacts through the exit the engine tells them.
TEST(ItemDrag, ContactsEndedByAHiddenColliderAreForgotten) {
  {
    SCOPED_TRACE("the machine hides its target when it takes the item");
    HudSetup setup;
    setup.table = kStart;
    setup.targetType = Interact::kMachine;
    setup.hideTargetOnTake = true;
    Hud h(setup);
    h.Drag(0, Hud::kTarget);
    ASSERT_EQ(h.machine().UpgradeItemID, 1);
    ASSERT_FALSE(h.target().gameObject().activeSelf());
    h.inv().AddItem(7);  // into slot 0 again
    // Slots 0 and 1 must simply exchange 7 and 2. If the hidden target still counted as lying
    // under the icon, the drop could go to it instead.
    h.Drag(0, Hud::SlotAt(1));
    EXPECT_EQ(h.table(), (Table{2, 7, 3, 0, 0, 0, 5}));
  }
  {
    SCOPED_TRACE("the gift's icon hides with the panel when the gift is claimed");
    HudSetup setup;
    setup.table = kStart;
    Hud h(setup);
    h.Drag(6, Hud::SlotAt(4));
    // Slot 4 is emptied again so that a contact left from the first drag would have a free slot to
    // claim the next gift into. The 9 staying at index 6 shows that none was left.
    h.Drag(4, Hud::kGarbage);
    ASSERT_EQ(h.table(), (Table{1, 2, 3, 0, 0, 0, 0}));
    h.inv().GiveItem(9);
    h.Drag(6, Hud::kNowhere);
    EXPECT_EQ(h.table(), (Table{1, 2, 3, 0, 0, 0, 9}));
    EXPECT_TRUE(h.giftPanel());
  }
  {
    SCOPED_TRACE("a target that consumed the gift judges the next item afresh");
    HudSetup setup;
    setup.table = kStart;
    setup.targetType = Interact::kConsumes;
    setup.needed = {5};
    Hud h(setup);
    h.Drag(6, Hud::kTarget);
    ASSERT_EQ(h.table()[6], 0);
    ASSERT_TRUE(h.interacted());
    EXPECT_FALSE(h.target().gameObject().Get<Animator>()->GetBool("IsLight"));
    // Switched off by hand, so that the check after the next drag tells of that drag and not of
    // the gift accepted before it.
    h.target().Interacted->SetActive(false);
    const std::size_t before = h.sounds().size();
    h.Drag(0, Hud::kTarget);
    EXPECT_FALSE(h.interacted());
    EXPECT_EQ(h.table()[0], 1);
    // Three sounds are the press, the answer and the release, which puts the answer at before + 1.
    ASSERT_EQ(h.sounds().size(), before + 3);
    EXPECT_EQ(h.sounds()[before + 1].clip, "deny");
  }
}

}  // namespace
}  // namespace fr
