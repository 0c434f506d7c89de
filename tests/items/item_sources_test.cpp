// Where items come from: pickups and their spawners, the code note, the item
// and medical rooms, and the hats on the figures.
#include "items/item_sources.h"

#include <gtest/gtest.h>

#include "items/hat_initialize.h"
#include "run/get_manager.h"
#include "run/keys.h"
#include "tests/items/items_fixture.h"

namespace fr {
namespace {

using test::Hud;

// Sets up spawners, rooms and a hat on the HUD fixture and follows an item from its source to the
// gift slot, index 6 of the table. Objects are built hidden, given their fields and then
// activated, because activation is when the components act on those fields. Spawners are judged by
// the pickup found among their children right after activation, while rooms are searched by a
// press and then stepped frame by frame. The ToItem count and the stored code flag link one spawn
// to later ones, so tests set the count before placing a spawner.
ClipRef Named(const std::string& n) {
  auto c = std::make_shared<SoundClip>();
  c->name = n;
  return c;
}

// The pickup template the spawners place.
TemplateRef Pickup() {
  // No id or picture is set here; the spawn tests expect both on the placed copy.
  return MakeTemplate("Pickup", [](Object& root) {
    root.Add<Image>();
    root.Add<BoxCollider2D>(Vec2{30, 30}, true);
    root.Add<ItemPrefabMG>().ItemPickUP = Named("pickup");
  });
}

// A spawner with three candidate spots, created in a scene on show.
template <class Spawner>
Spawner& Place(Hud& h) {
  Engine& e = h.engine();
  Object& o = e.Create("Spawner");
  // Hidden until the spots, prefab and colour are set, since the spawner places its pickup as soon
  // as it becomes active.
  o.SetActive(false);
  auto& sp = o.Add<Spawner>();
  for (int i = 0; i < 3; ++i) {
    Object& at = e.Create("Spot" + std::to_string(i), &o);
    at.SetPosition({-300.0f + 100 * float(i), 250, 0});
    sp.PosToSpawn.push_back(at.ref());
  }
  sp.PrefabToSpawn = Pickup();
  sp.SceneColor = {0.5f, 0.9f, 0.5f, 1};
  // The spawn happens within this call, so callers can look for a pickup without stepping a frame.
  o.SetActive(true);
  return sp;
}

// Searches direct children. The candidate spots are children too but carry no ItemPrefabMG, so
// they are skipped, and null means that nothing was spawned.
ItemPrefabMG* PickupOf(Object& spawner) {
  for (auto& c : spawner.children())
    if (auto* p = c->Get<ItemPrefabMG>()) return p;
  return nullptr;
}

TEST(MinigameItemSpawn, SpawnsOnlyAfterFiveCountedScenesAndStartsTheCountAgain) {
  // 4 and 5 lie on either side of the threshold, and 9 shows that a count beyond it spawns as
  // well.
  for (int toItem : {4, 5, 9}) {
    SCOPED_TRACE(toItem);
    Hud h;
    h.gm().ToItem = toItem;
    auto& sp = Place<MinigameItemSpawn>(h);
    ItemPrefabMG* item = PickupOf(sp.gameObject());
    if (toItem < 5) {
      EXPECT_EQ(item, nullptr);
      EXPECT_EQ(h.gm().ToItem, toItem);
      EXPECT_EQ(h.Count("Inventory"), 0);
      continue;
    }
    ASSERT_NE(item, nullptr);
    // The count restarts below zero, at a varying value: from -1 it is six short of the next
    // spawn, from -5 ten short.
    EXPECT_GE(h.gm().ToItem, -5);
    EXPECT_LE(h.gm().ToItem, -1);
    EXPECT_EQ(h.Count("Inventory"), 1);
    EXPECT_EQ(h.Count("ID " + std::to_string(item->ID)), 1);
    EXPECT_GE(item->ID, 1);
    Object& p = item->gameObject();
    // Two things must agree: the pickup stands on one of the spots, and "Rnd" was counted once for
    // that same spot's index.
    bool onASpot = false;
    for (int i = 0; i < 3; ++i)
      if (p.position() == sp.PosToSpawn[std::size_t(i)]->position())
        onASpot = h.Count("Rnd " + std::to_string(i)) == 1;
    EXPECT_TRUE(onASpot);
    EXPECT_EQ(p.Get<Image>()->art, h.lib().ImageID[std::size_t(item->ID)]);
    // Green is the channel that tells the scene colour apart, being 0.9 where red and blue are
    // 0.5.
    EXPECT_EQ(p.Get<Image>()->color.g, 0.9f);
    EXPECT_EQ(item->audioSource.get(), sp.gameObject().Get<AudioSource>());
  }
}

TEST(ItemPrefabMG, TheFigureTakesItAndItReplacesTheGift) {
  Hud h;
  h.inv().GiveItem(9);
  // The lowest count at which this spawner places an item.
  h.gm().ToItem = 5;
  auto& sp = Place<MinigameItemSpawn>(h);
  ItemPrefabMG* item = PickupOf(sp.gameObject());
  ASSERT_NE(item, nullptr);
  // Copied now, because the pickup no longer exists once the figure has taken it.
  const int id = item->ID;
  Object& pickup = item->gameObject();
  // Something that is not the player passes over it.
  Object& other = h.engine().Create("Crate");
  other.tag = "Untagged";
  other.Add<BoxCollider2D>(Vec2{30, 30}, true);
  other.SetPosition(pickup.position());
  h.Frames(3);
  ASSERT_TRUE(h.engine().Find("Pickup"));
  EXPECT_EQ(h.table()[6], 9);
  Object& figure = h.engine().Create("Figure");
  figure.tag = "Player";
  figure.Add<BoxCollider2D>(Vec2{30, 30}, true);
  figure.Add<Rigidbody2D>();
  figure.SetPosition(pickup.position());
  const std::size_t before = h.sounds().size();
  h.Frames(3);
  EXPECT_FALSE(h.engine().Find("Pickup"));
  EXPECT_EQ(h.table()[6], id);
  ASSERT_EQ(h.sounds().size(), before + 1);
  EXPECT_EQ(h.sounds()[before].clip, "pickup");
  EXPECT_EQ(h.sounds()[before].volume, 0.5f);
}

TEST(CodeSpawn, TheNoteComesAboutHalfTheTimeAndOncePerRun) {
  int spawned = 0;
  const int kRuns = 200;
  for (int seed = 1; seed <= kRuns; ++seed) {
    Hud h({}, std::uint64_t(seed));
    // Below the five that MinigameItemSpawn needs, so a note that appears here does not depend on
    // that count.
    h.gm().ToItem = 3;
    auto& first = Place<CodeSpawn>(h);
    ItemPrefabMG* note = PickupOf(first.gameObject());
    if (!note) {
      EXPECT_EQ(h.engine().prefs().GetInt(keys::kCode), 0);
      EXPECT_EQ(h.gm().ToItem, 3);
      continue;
    }
    ++spawned;
    EXPECT_EQ(note->ID, 28);
    EXPECT_EQ(note->gameObject().Get<Image>()->art, h.lib().ImageID[28]);
    EXPECT_EQ(h.engine().prefs().GetInt(keys::kCode), 1);
    // A note restarts the count just as an ordinary item does, while a failed roll leaves it at 3.
    EXPECT_LE(h.gm().ToItem, -1);
    // Never again in this run, whatever the rolls.
    for (int again = 0; again < 20; ++again) EXPECT_EQ(PickupOf(Place<CodeSpawn>(h).gameObject()), nullptr);
  }
  // The tolerance accepts 78 to 118 notes in 200 runs. The seeds are fixed, so the number does not
  // vary from one execution to the next.
  EXPECT_NEAR(double(spawned) / kRuns, 0.49, 0.1);
}

// The room's search from the button, tick by tick.
template <class Room>
struct RoomRig {
  Hud h;
  Room* room = nullptr;
  Text* label = nullptr;
  // Set for the medical room; it stays null for the item room.
  Object* shown = nullptr;

  explicit RoomRig(int roll) {
    Engine& e = h.engine();
    Object& o = e.Create("Room");
    o.SetActive(false);
    auto& bridge = o.Add<GetManager>();
    room = &o.Add<Room>();
    room->GetManager = bridge.ref(&bridge);
    room->ItemPickUP = Named("pickup");
    label = &e.Create("Text", &o).Add<Text>();
    room->interfaceText = label->ref(label);
    // A compile-time branch, so itemInScene is not looked up on a room type other than
    // MedicalRoomController.
    if constexpr (std::is_same_v<Room, MedicalRoomController>) {
      shown = &e.Create("Medkit", &o);
      // Starts hidden, so finding it active after construction proves that the room itself showed
      // it.
      shown->SetActive(false);
      room->itemInScene = shown->ref();
    }
    o.SetActive(true);
    // Written after activation, so nothing the room does on becoming active can replace the chosen
    // roll.
    room->rnd = roll;
  }
  bool ended() const { return h.gm().InterAnimation->GetBool("IsInter"); }
};

TEST(ItemRoomController, ARollBelowSeventyFindsAnItemAndTheRoomEndsOnItsOwn) {
  // 69 and 70 are the two sides of the boundary; 0 and 99 are the far ends.
  for (int roll : {0, 69, 70, 99}) {
    SCOPED_TRACE(roll);
    RoomRig<ItemRoomController> r(roll);
    r.h.Frames(300);
    EXPECT_FALSE(r.ended());  // never searched, it waits
    r.room->Give_Item();
    // One frame short of the result: the search ends on the 46th frame after the press, and the
    // gift slot must still be empty here.
    r.h.Frames(45);
    EXPECT_EQ(r.h.table()[6], 0);
    r.room->Give_Item();  // a second press changes nothing
    r.h.Frames(1);
    EXPECT_EQ(r.room->timer, -199);
    if (roll < 70) {
      EXPECT_NE(r.h.table()[6], 0);
      EXPECT_EQ(r.label->text, "");
    } else {
      EXPECT_EQ(r.h.table()[6], 0);
      EXPECT_EQ(r.label->text, "Nothing here");
    }
    // A press after the result must not delay the end, which comes 195 frames later, 241 after the
    // first press.
    r.room->Give_Item();
    r.h.Frames(194);
    EXPECT_FALSE(r.ended());
    r.h.Frames(1);
    EXPECT_TRUE(r.ended());
  }
}

TEST(MedicalRoomController, AlwaysTheMedkit) {
  // With a roll of 99 the item room finds nothing, so getting the medkit here shows that the roll
  // does not matter.
  RoomRig<MedicalRoomController> r(99);
  EXPECT_TRUE(r.shown->activeSelf());
  r.room->Give_Item();
  r.h.Frames(46);
  EXPECT_EQ(r.h.table()[6], 19);
  EXPECT_EQ(r.h.sounds().back().clip, "pickup");
  EXPECT_EQ(r.h.sounds().back().volume, 0.5f);
}

TEST(Hat_initialize, ShowsTheStoredHatAndHatZeroWhenNoneWasStored) {
  for (int stored : {-1, 0, 2}) {
    SCOPED_TRACE(stored);
    Hud h;
    // -1 stands for a player with no stored hat: the key is left unset, which is a different case
    // from a stored 0 though both show hat 0.
    if (stored >= 0) h.engine().prefs().SetInt("qor173", stored);
    std::vector<ArtRef> hats;
    for (int i = 0; i < 3; ++i) hats.push_back(MakeArt("hat" + std::to_string(i), "<svg/>"));
    Object& o = h.engine().Create("Figure");
    o.SetActive(false);
    auto& picture = o.Add<Image>();
    auto& hat = o.Add<Hat_Initialize_MG>();
    hat.characterID = "qor173";
    hat.hatSprite = hats;
    o.SetActive(true);
    // Read without stepping a frame, so the picture must already be in place when activation
    // returns.
    EXPECT_EQ(picture.art, hats[std::size_t(stored < 0 ? 0 : stored)]);
  }
}

}  // namespace
}  // namespace fr
