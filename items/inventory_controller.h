// The inventory: the player's six slots and the gift slot (in the catalogue's
// item table), the panel with its slot highlights, the details panel of the
// selected item, using items, the random item draw, and the counters that
// items feed. It lives on the level's "InventoryObj" and keeps nothing
// beyond the level: a new load starts from what the content sets.
#pragma once

#include <vector>

#include "items/item_ids.h"
#include "items/lib.h"
#include "platform/engine.h"

namespace fr {

class PlayerStats;

class inventoryController : public Behaviour {
 public:
  // The seven slot icons by slot index; each carries the ItemDrag of its index.
  std::vector<Obj> slot;
  Ref<Lib> lib;
  // The selected slot index, or -1 when nothing is selected.
  int CurrentId = -1;
  // The six regular slots' highlights, bool "IsLight".
  std::vector<Ref<Animator>> slotAnim;
  Obj inventoryUI;
  // The details panel of the selected item, and its Use button.
  Obj ObjectOptions;
  Obj ActionObject;
  // The gift panel.
  Obj AddItemObject;
  // The garbage area's two forms: Garbage2 while a usable item is dragged,
  // Garbage1 while any other is.
  Obj Garbage1;
  Obj Garbage2;
  // The garbage area's animator, bool "IsGarbage" while an item is over it.
  Ref<Animator> GarbageAnim;
  // The selected item's display name.
  Ref<Text> name;
  ClipRef OpenSound;
  ClipRef CloseSound;
  // By item id: played when the item is used.
  std::vector<ClipRef> ItemActionSound;
  // Candies taken from the candy bowl in this level.
  int isCandy = 0;
  // Scenes left of the eye drops' effect; the director counts it down.
  int Drops = 0;
  // The navigator's charge; the navigator scene spends it.
  int BatteryStatus = 0;
  Ref<PlayerStats> status;
  Ref<AudioSource> audioSource;

  void Awake() override;
  // Refreshes the details panel of the selected item.
  void Update() override;

  // Offers an item in the gift slot, replacing any earlier gift.
  void GiveItem(int AddID);
  void ClearGift();
  // Puts an item into the first empty entry (the gift slot last); refreshes
  // nothing, and does nothing when the table is full.
  void AddItem(int AddID);
  // Empties the entry at slot index RemoveID (never an item id).
  void RemoveItem(int RemoveID);
  void open();
  void close();
  void opening();
  void UpdateSlotAnim();
  // Uses the selected item: its effect, its sound, and it is gone.
  void UseItem();
  // One item id from the random item draw; never 0.
  int GetObjectID();

  // The item id in an entry; empty for a slot index outside the table.
  int ItemIn(int slotIndex) const { return lib ? lib->ItemIn(slotIndex) : items::kEmpty; }
};

}  // namespace fr
