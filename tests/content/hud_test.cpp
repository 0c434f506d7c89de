// The game level's inventory and condition display, used with the pointer
// the way a person uses them, and drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "content/hud.h"
#include "content/rooms.h"
#include "items/lib.h"
#include "run/keys.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

using test::Game;

// A game past the start scene, on its first scene.
Game Started(std::uint64_t seed, int language = 0) {
  Game g(seed);
  g.engine->prefs().SetInt(keys::kIsGameStarted, 1);
  g.engine->prefs().SetInt(keys::kLanguageID, language);
  g.engine->LoadLevelNow("SampleScene");
  EXPECT_TRUE(g.NextSceneWithin(400));
  return g;
}

// Goes to the break room, which waits for the player as long as it takes.
void ToBreakRoom(Game& g) {
  g.gm().StartSceneNS(g.Pool1Named("BreakScene"));
  ASSERT_TRUE(g.NextSceneWithin(400));
}

int Entry(const Game& g, int slot) { return g.inventory().lib->ItemIn(slot); }

TEST(Hud, APlayerGathersSwapsDiscardsUsesAndOpensADoorWithItems) {
  Game g = Started(11);
  inventoryController& inv = g.inventory();
  Object& bag = *g.engine->Find(hud::kBag);

  // A vent with sharp edges: the player bleeds.
  g.gm().StartSceneNS(g.Pool1Named("VentGrate"));
  ASSERT_TRUE(g.NextSceneWithin(400));
  g.TapOn(*g.scene()->Find(rooms::kProp));
  EXPECT_EQ(g.stats().BloodStatus, 0);
  EXPECT_TRUE(g.stats().BloodIcon->activeSelf());
  ToBreakRoom(g);

  inv.GiveItem(7);  // a first aid kit is found
  g.Frames(1);
  EXPECT_TRUE(g.engine->Find(hud::kGift));
  ASSERT_TRUE(inv.inventoryUI->activeSelf());  // open from the start
  g.TapOn(bag);
  EXPECT_FALSE(inv.inventoryUI->activeSelf());
  g.TapOn(bag);
  ASSERT_TRUE(inv.inventoryUI->activeSelf());
  g.DragFromTo(hud::SlotAt(6), hud::SlotAt(0));
  EXPECT_EQ(Entry(g, 0), 7);
  EXPECT_EQ(Entry(g, 6), 0);
  EXPECT_FALSE(g.engine->Find(hud::kGift));  // the gift panel is gone
  EXPECT_EQ(g.Count("Added"), 1);

  inv.GiveItem(1);  // a keycard
  g.Frames(1);
  g.DragFromTo(hud::SlotAt(6), hud::SlotAt(1));
  g.DragFromTo(hud::SlotAt(0), hud::SlotAt(1));  // swap
  EXPECT_EQ(Entry(g, 0), 1);
  EXPECT_EQ(Entry(g, 1), 7);
  EXPECT_EQ(inv.CurrentId, 1);  // the moved item stays selected

  inv.GiveItem(13);
  g.Frames(1);
  g.DragFromTo(hud::SlotAt(6), hud::SlotAt(2));
  g.DragFromTo(hud::SlotAt(2), hud::kGarbageAt);  // thrown away
  EXPECT_EQ(Entry(g, 2), 0);
  EXPECT_EQ(inv.CurrentId, -1);

  // Select the kit with a tap and use it: the bleeding stops. The icon still
  // counts itself selected from the swap, so the first tap only clears that.
  g.TapOn(*inv.slot[1]);
  if (inv.CurrentId != 1) g.TapOn(*inv.slot[1]);
  EXPECT_EQ(inv.CurrentId, 1);
  g.Frames(1);
  Object* use = g.engine->Find(hud::kUse).get();
  ASSERT_TRUE(use);
  g.TapOn(*use);
  EXPECT_EQ(g.stats().BloodStatus, -1);
  EXPECT_EQ(Entry(g, 1), 0);

  // The security door takes the keycard.
  g.gm().StartSceneNS(g.story().Story1[1]);
  ASSERT_TRUE(g.NextSceneWithin(400));
  const int step = g.story().Story1Status;
  g.DragFromTo(hud::SlotAt(0), g.Screen(*g.scene()->Find(rooms::kProp)));
  EXPECT_EQ(Entry(g, 0), 0);  // consumed
  EXPECT_TRUE(g.scene()->Find(rooms::kInteracted)->activeSelf());
  g.Frames(160);
  EXPECT_EQ(g.story().Story1Status, step + 1);
}

TEST(Hud, ADoorRefusesAnItemThatDoesNotFit) {
  Game g = Started(12);
  ToBreakRoom(g);
  inventoryController& inv = g.inventory();
  inv.GiveItem(13);
  g.DragFromTo(hud::SlotAt(6), hud::SlotAt(3));
  g.gm().StartSceneNS(g.story().Story1[1]);
  ASSERT_TRUE(g.NextSceneWithin(400));
  auto& sounds = static_cast<RecordingAudio&>(g.engine->audio()).played;
  g.DragFromTo(hud::SlotAt(3), g.Screen(*g.scene()->Find(rooms::kProp)));
  EXPECT_EQ(Entry(g, 3), 13);
  EXPECT_FALSE(g.scene()->Find(rooms::kInteracted)->activeSelf());
  EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](auto& s) { return s.clip == "alarm"; }));
}

// Draws the inventory open with a gift waiting, checks that the picture
// shows the HUD, and keeps it where FR_SCREENS_DIR says (to look at).
TEST(Screens, InventoryOpenWithAGiftWaitingInEnglishAndChinese) {
  for (int language : {0, 3}) {
    Game g = Started(21, language);
    ToBreakRoom(g);
    g.inventory().GiveItem(7);
    g.inventory().GiveItem(19);
    g.DragFromTo(hud::SlotAt(6), hud::SlotAt(0));
    g.inventory().GiveItem(10);
    g.TapOn(*g.inventory().slot[0]);
    if (g.inventory().CurrentId != 0) g.TapOn(*g.inventory().slot[0]);  // see above
    g.stats().SetBlood();
    g.Frames(30);
    const char* dir = std::getenv("FR_SCREENS_DIR");
    const std::string folder = dir && *dir ? dir : FR_TEST_TMP;
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/hud-" + (language == 3 ? "chinese" : "english") + ".png";
    std::string error;
    ASSERT_TRUE(RenderToPNG(*g.engine, path, error)) << error;
    PixelImage img;
    ASSERT_TRUE(ReadPNG(path, img, error)) << error;
    // The first slot shows its item's picture and the gift panel its gift:
    // many colours where an empty slot or a bare wall has few.
    auto colours = [&](int x0, int y0, int x1, int y1) {
      std::set<std::uint32_t> seen;
      for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
          const std::uint8_t* p = img.At(x, y);
          seen.insert(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
        }
      return seen.size();
    };
    const Vec2 slot0 = hud::SlotAt(0), gift = hud::SlotAt(6);
    const int sx = int(640 + slot0.x), sy = int(360 - slot0.y), gx = int(640 + gift.x), gy = int(360 - gift.y);
    EXPECT_GT(colours(sx - 40, sy - 40, sx + 40, sy + 40), 60u);
    EXPECT_GT(colours(gx - 40, gy - 40, gx + 40, gy + 40), 60u);
    EXPECT_EQ(g.inventory().lib->ItemIn(6), 10);
    EXPECT_EQ(g.inventory().name->text, language == 3 ? g.inventory().lib->itemName[19] : "Pills");
  }
}

}  // namespace
}  // namespace fr
