#include "items/lib.h"

#include <algorithm>

#include "run/game_manager.h"

namespace fr {

namespace {

template <class T>
const T* At(const std::vector<T>& v, int i) {
  return i >= 0 && std::size_t(i) < v.size() ? &v[std::size_t(i)] : nullptr;
}

}  // namespace

void Lib::Start() { UpdateItemUI(); }

void Lib::UpdateItemUI() {
  for (std::size_t i = 0; i < itemID.size(); ++i) {
    if (i < itemUI.size() && itemUI[i]) itemUI[i]->art = PictureOf(itemID[i]);
  }
  // The gift counts too: a navigator on offer already lets the player choose.
  if (GameManager)
    GameManager->isNav = std::find(itemID.begin(), itemID.end(), items::kNavigator) != itemID.end();
  // Only GiveItem shows the gift panel; a refresh only ever hides it.
  if (ItemIn(items::kGiftSlot) == items::kEmpty && AddItemObject) AddItemObject->SetActive(false);
}

int* Lib::Entry(int slot) {
  return slot >= 0 && std::size_t(slot) < itemID.size() ? &itemID[std::size_t(slot)] : nullptr;
}

int Lib::ItemIn(int slot) const {
  const int* e = At(itemID, slot);
  return e ? *e : items::kEmpty;
}

bool Lib::IsUsable(int id) const {
  const int* t = At(ItemType, id);
  return t && *t == items::kUsable;
}

std::string Lib::NameOf(int id) const {
  const std::string* n = At(itemName, id);
  return n ? *n : std::string();
}

ArtRef Lib::PictureOf(int id) const {
  const ArtRef* a = At(ImageID, id);
  return a ? *a : nullptr;
}

}  // namespace fr
