// The item catalogue and the item table: which id each of the seven entries
// holds, and for every id its picture, display name and type.
#pragma once

#include <string>
#include <vector>

#include "items/item_ids.h"
#include "platform/engine.h"

namespace fr {

class GameManager;

class Lib : public Behaviour {
 public:
  // The item table: entries 0..5 are the regular slots, 6 the gift slot.
  std::vector<int> itemID = std::vector<int>(items::kEntries, items::kEmpty);
  // One image per entry of itemID, showing the entry's picture.
  std::vector<Ref<Image>> itemUI;
  // By item id: items::kUsable marks an item the player can use.
  std::vector<int> ItemType;
  // By item id; entry 0 is the picture of an empty slot.
  std::vector<ArtRef> ImageID;
  // By item id: the display names.
  std::vector<std::string> itemName;
  // The gift panel.
  Obj AddItemObject;
  Ref<::fr::GameManager> GameManager;

  void Start() override;

  // Shows every entry's picture, tells the director whether the navigator
  // is carried, and hides the gift panel once the gift slot is empty.
  void UpdateItemUI();

  // Reads that a bad content value cannot take past the arrays: a slot
  // index outside the table has no entry (null) and reads as empty, an id
  // the catalogue does not cover is plain, unnamed and has no picture.
  int* Entry(int slot);
  int ItemIn(int slot) const;
  bool IsUsable(int id) const;
  std::string NameOf(int id) const;
  ArtRef PictureOf(int id) const;
};

}  // namespace fr
