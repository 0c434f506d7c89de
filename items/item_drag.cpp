/*
 * Lets the player select, drag and drop the icon of one inventory slot. MouseDown starts the drag,
 * Update keeps the icon under the pointer, the trigger callbacks record what it lies over, and
 * MouseUp settles the drop: garbage first, then an interaction target, then another slot. A move
 * changes entries in the Lib's table, while the icon returns to its own place and keeps its slot
 * index. The selection is shared by all icons through the inventory's CurrentId.
 */
#include "items/item_drag.h"

#include <utility>

#include "items/interact.h"
#include "items/inventory_controller.h"
#include "items/item_helpers.h"
#include "items/item_ids.h"

namespace fr {

namespace {

constexpr float kVolume = 0.7f;

}  // namespace

void ItemDrag::Awake() {
  items::EnsureAudioSource(gameObject());
  Expose("SetItem", [this] { SetItem(); });
  Expose("MouseDown", [this] { MouseDown(); });
  Expose("MouseUp", [this] { MouseUp(); });
}

void ItemDrag::Update() {
  if (!inventory) return;
  // This only turns the highlight on; OnTriggerExit2D and MouseUp are among the places that turn
  // it off.
  if (inventory->CurrentId == id && id != items::kGiftSlot && BackAnim) BackAnim->SetBool("IsLight", true);
  if (IsDrag) {
    IsItem = true;
    // Selecting the dragged slot on every update is what lets MouseUp recognise a dragged gift by
    // CurrentId.
    inventory->CurrentId = id;
    const Vec2 p = engine().pointerPosition();
    // The depth is kept, so only x and y follow the pointer.
    gameObject().SetPosition({p.x, p.y, gameObject().position().z});
  }
}

void ItemDrag::OnTriggerEnter2D(Collider2D& other) {
  Object& o = other.gameObject();
  if (o.tag == "Item") {
    // The gift's icon is no place to drop an item on.
    if (const ItemDrag* t = o.Get<ItemDrag>(); t && t->id != items::kGiftSlot) {
      OnTrigger = true;
      if (t->BackAnim) t->BackAnim->SetBool("IsLight", true);
      colObj = o.ref();
    }
  }
  if (o.tag == "Garbage") {
    OnTrigger = true;
    IsGarbage = true;
    if (inventory && inventory->GarbageAnim) inventory->GarbageAnim->SetBool("IsGarbage", true);
    colObj = o.ref();
  }
  if (o.tag == "Interact") {
    OnTrigger = true;
    IsInteract = true;
    colObj = o.ref();
  }
}

void ItemDrag::OnTriggerExit2D(Collider2D& other) {
  Object& o = other.gameObject();
  if (o.tag == "Item") {
    if (const ItemDrag* t = o.Get<ItemDrag>(); t && t->BackAnim) t->BackAnim->SetBool("IsLight", false);
    OnTrigger = false;
  }
  if (o.tag == "Garbage") {
    IsGarbage = false;
    if (inventory && inventory->GarbageAnim) inventory->GarbageAnim->SetBool("IsGarbage", false);
    OnTrigger = false;
  }
  if (o.tag == "Interact") {
    OnTrigger = false;
    IsInteract = false;
  }
}

void ItemDrag::SetItem() {
  if (!inventory) return;
  // An empty gift slot has nothing to select.
  if (id == items::kGiftSlot && inventory->ItemIn(id) == items::kEmpty) return;
  // A second click on the same icon clears the selection: IsItem flips back to false and CurrentId
  // becomes -1.
  IsItem = !IsItem;
  inventory->CurrentId = IsItem ? id : -1;
  inventory->UpdateSlotAnim();
}

void ItemDrag::MouseDown() {
  if (!inventory) return;
  if (inventory->ItemIn(id) != items::kEmpty) {
    IsDrag = true;
    IsItem = true;
    inventory->CurrentId = id;
    // The restParent_ test keeps a repeated press from recording the drag layer as the icon's
    // home.
    if (DragLayer && gameObject().parent() && !restParent_) {
      restParent_ = gameObject().parent()->ref();
      gameObject().SetParent(DragLayer.get(), true);
    }
  }
  inventory->UpdateSlotAnim();
  items::PlayOnce(gameObject(), audioSource, DownSound, kVolume);
}

void ItemDrag::MouseUp() {
  // This comes before the inventory check, so the icon leaves the drag layer even when there is no
  // inventory.
  if (restParent_) {
    gameObject().SetParent(restParent_.get(), true);
    restParent_ = nullptr;
  }
  if (!inventory) return;
  inventoryController& inv = *inventory;
  Lib* lib = inv.lib.get();
  if (OnTrigger && IsGarbage) {
    inv.RemoveItem(id);
    IsDrag = false;
    IsItem = false;
    if (lib) lib->UpdateItemUI();
    if (id != items::kGiftSlot && BackAnim) BackAnim->SetBool("IsLight", false);
    inv.CurrentId = -1;
  } else if (OnTrigger && IsInteract) {
    if (Interact* target = colObj ? colObj->Get<Interact>() : nullptr) target->IsInteract();
  } else if (OnTrigger) {
    ItemDrag* t = colObj ? colObj->Get<ItemDrag>() : nullptr;
    // Both pointers lead into the item table, so writing through them moves the items directly;
    // UpdateItemUI then has to redraw the icons.
    int* mine = lib ? lib->Entry(id) : nullptr;
    int* theirs = t && lib ? lib->Entry(t->id) : nullptr;
    if (!mine || !theirs) {
      // An overlap with no entry behind it (content fault): just go back.
    } else if (inv.CurrentId == items::kGiftSlot && *theirs != items::kEmpty) {
      // The gift only goes into an empty slot; it stays where it was.
      inv.UpdateSlotAnim();
      IsDrag = false;
      ReturnToRest();
    } else if (inv.CurrentId == items::kGiftSlot) {
      *theirs = *mine;
      *mine = items::kEmpty;
      IsDrag = false;
      IsItem = false;
      lib->UpdateItemUI();
      t->IsItem = true;
      inv.CurrentId = t->id;
      engine().Log("Added");
      items::Show(AddItemObject, false);
    } else {
      // The moved item stays selected in its new place.
      std::swap(*mine, *theirs);
      IsDrag = false;
      IsItem = false;
      lib->UpdateItemUI();
      t->IsItem = true;
      // Dragging slot 0 onto slot 2 swaps the two entries and leaves CurrentId at 2, so the
      // selection follows the item.
      inv.CurrentId = t->id;
      if (id != items::kGiftSlot && BackAnim) BackAnim->SetBool("IsLight", false);
      // A swap between regular slots leaves a waiting gift alone, so its panel closes only if the
      // gift slot is empty.
      if (lib->ItemIn(items::kGiftSlot) == items::kEmpty) items::Show(AddItemObject, false);
    }
  }

  items::PlayOnce(gameObject(), audioSource, UpSound, kVolume);
  inv.UpdateSlotAnim();
  IsDrag = false;
  ReturnToRest();
}

void ItemDrag::ReturnToRest() {
  if (DefaultPos) gameObject().SetPosition(DefaultPos->position());
}

}  // namespace fr
