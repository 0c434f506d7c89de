#include "run/first_hints.h"

#include "items/inventory_controller.h"
#include "run/keys.h"

namespace fr {

namespace {

bool Shown(const Obj& o) { return o && o->activeInHierarchy(); }

}  // namespace

bool FirstHints::Seen(Hint h) const { return (seen_ >> int(h)) & 1; }

bool FirstHints::Matters(Hint h) const {
  const inventoryController* inv = inventory.get();
  if (!inv) return false;
  switch (h) {
    case Gift:
      return Shown(inv->AddItemObject);
    case Slots:
      for (int i = 0; i < items::kGiftSlot; ++i)  // the six regular slots
        if (inv->ItemIn(i) != items::kEmpty && Shown(inv->inventoryUI)) return true;
      return false;
    case Bag:
      // Put away by the bag (or by a resumed run): the bag brings them back.
      return inv->inventoryUI && !inv->inventoryUI->activeSelf();
    case Bin:
      return Shown(inv->Garbage1) || Shown(inv->Garbage2);
    case kCount:
      break;
  }
  return false;
}

void FirstHints::Start() {
  seen_ = engine().prefs().GetInt(keys::kHintsSeen);
  for (Obj& p : plates)
    if (p) p->SetActive(false);
}

void FirstHints::Dismiss() {
  if (showing_ == kCount) return;
  if (Obj& p = plates[std::size_t(showing_)]) p->SetActive(false);
  showing_ = kCount;
}

void FirstHints::Update() {
  const bool down = engine().pointerHeld();
  if (showing_ != kCount) {
    if (down && !pressWasDown_) Dismiss();
    pressWasDown_ = down;
    return;
  }
  for (int h = 0; h < kCount; ++h) {
    const Hint hint = Hint(h);
    if (!plates[std::size_t(h)] || Seen(hint) || !Matters(hint)) continue;
    // Remembered as soon as it is shown: a hint is never shown twice.
    seen_ |= 1 << h;
    engine().prefs().SetInt(keys::kHintsSeen, seen_);
    plates[std::size_t(h)]->SetActive(true);
    showing_ = hint;
    pressWasDown_ = down;
    return;
  }
}

}  // namespace fr
