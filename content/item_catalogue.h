// What the game knows about each item id: its picture, its name in the nine
// languages, whether the inventory offers a Use button for it, and the sound
// it makes when used.
#pragma once

#include <string>
#include <vector>

namespace fr {

struct ItemEntry {
  const char* art;                // picture name in content/art
  std::vector<std::string> name;  // display name, nine languages in language id order
  int type;                       // 1: usable (the Use button is offered), 0: plain
  const char* sound;              // use sound in the sound book
};

// Indexed by item id: entry 0 is the empty slot, entries 1..28 the items.
const std::vector<ItemEntry>& ItemCatalogue();

}  // namespace fr
