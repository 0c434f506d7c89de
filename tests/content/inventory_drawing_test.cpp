// A carried item icon on the real game level is drawn above the rest of the
// inventory: the gift panel and the bag button never hide it.
#include <gtest/gtest.h>

#include "content/hud.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

using test::Game;

// The index in the frame's draw list of the first picture of `art`.
int DrawnAt(Engine& e, const std::string& art) {
  DrawList list;
  e.BuildDrawList(list);
  for (std::size_t i = 0; i < list.items.size(); ++i)
    if (list.items[i].art && list.items[i].art->name == art) return int(i);
  return -1;
}

TEST(Inventory, ACarriedIconIsDrawnAboveTheGiftPanelAndTheBag) {
  Game g(3);
  g.Frames(2);
  g.inventory().GiveItem(7);
  g.Frames(2);
  g.DragFromTo(hud::SlotAt(6), hud::SlotAt(0));
  g.inventory().GiveItem(1);  // a second find waits in the gift panel
  g.Frames(2);
  ASSERT_TRUE(g.engine->Find(hud::kGift));
  const std::string carried = g.engine->Find("Slot0")->Get<Image>()->art->name;
  // Carries slot 0's icon over the gift panel, then over the bag.
  for (Vec2 over : {hud::SlotAt(6) + Vec2{60, 0}, Vec2{580, -290}}) {
    g.engine->PointerDown(hud::SlotAt(0));
    g.Frames(1);
    for (int i = 1; i <= 30; ++i) {
      g.engine->PointerMove(hud::SlotAt(0) + (over - hud::SlotAt(0)) * (float(i) / 30));
      g.Frames(1);
    }
    const int icon = DrawnAt(*g.engine, carried);
    EXPECT_GT(icon, DrawnAt(*g.engine, "hud_gift"));
    EXPECT_GT(icon, DrawnAt(*g.engine, "hud_bag"));
    // Let go somewhere empty: it goes back to its slot, under its panel.
    g.engine->PointerMove({0, 200});
    g.Frames(2);
    g.engine->PointerUp({0, 200});
    g.Frames(3);
    EXPECT_EQ(g.inventory().lib->ItemIn(0), 7);
    EXPECT_EQ(g.engine->Find("Slot0")->parent()->name, "Inventory");
  }
}

}  // namespace
}  // namespace fr
