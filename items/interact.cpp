/*
 * Decides whether an item icon held over a target fits, and carries out the drop. The trigger
 * callbacks remember the icon and set IsNeeded while it hovers; ItemDrag::MouseUp then calls
 * IsInteract, which acts on that stored verdict without checking the item again. The item itself
 * stays in the inventory's table, and the icon only tells which slot to read.
 */
#include "items/interact.h"

#include <algorithm>

#include "items/inventory_controller.h"
#include "items/item_drag.h"
#include "items/item_helpers.h"
#include "items/item_ids.h"
#include "items/up_machine_controller.h"

namespace fr {

namespace {

constexpr float kVolume = 0.7f;

}  // namespace

void Interact::Awake() {
  items::EnsureAudioSource(gameObject());
  inventory = RefOf<inventoryController>(engine().Find("InventoryObj").get());
}

void Interact::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().tag != "Item") return;
  ItemDrag* drag = other.gameObject().Get<ItemDrag>();
  if (!drag) return;
  bool refused = false;
  if (InteractType == kMachine) {
    item = drag->ref(drag);
    OnTrigger = true;
  } else {
    // Never reset here: while the overlap lasts, one fitting item keeps the
    // target accepting.
    if (NoItem) {
      IsNeeded = true;
    } else {
      // drag->id is a slot index; the item id to compare with NeededObject comes from the table.
      const int held = inventory ? inventory->ItemIn(drag->id) : items::kEmpty;
      if (std::find(NeededObject.begin(), NeededObject.end(), held) != NeededObject.end()) IsNeeded = true;
    }
    item = drag->ref(drag);
    OnTrigger = true;
    refused = !IsNeeded;
  }
  SetLook("IsLight", true);
  SetLook("NotPass", refused);
}

void Interact::OnTriggerExit2D(Collider2D& /*other*/) { Leave(); }

void Interact::Leave() {
  IsNeeded = false;
  OnTrigger = false;
  // The refusal keeps its last value.
  SetLook("IsLight", false);
}

void Interact::IsInteract() {
  if (!item || !inventory) return;
  const int slotIndex = item->id;
  if (InteractType == kMachine) {
    // The id must be read before RemoveItem empties the slot, or the machine would be given an
    // empty entry.
    if (controller) controller->UpgradeItemID = inventory->ItemIn(slotIndex);
    items::PlayOnce(gameObject(), audioSource, Accept, kVolume);
    inventory->RemoveItem(slotIndex);
    items::Show(Interacted, true);
    return;
  }
  if (!IsNeeded) {
    items::PlayOnce(gameObject(), audioSource, Denide, kVolume);
    return;
  }
  items::PlayOnce(gameObject(), audioSource, Accept, kVolume);
  if (InteractType == kConsumes) inventory->RemoveItem(slotIndex);
  items::Show(Interacted, true);
}

void Interact::SetLook(const char* param, bool v) {
  if (auto* anim = gameObject().Get<Animator>()) anim->SetBool(param, v);
}

}  // namespace fr
