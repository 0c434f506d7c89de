// A slot icon of the inventory: a tap selects its slot, a press picks its
// item up, the icon follows the pointer, and the release drops the item on
// another slot (exchange, or claiming the gift), on the garbage area
// (discard) or on an interaction target in the scene.
#pragma once

#include "platform/engine.h"

namespace fr {

class inventoryController;

class ItemDrag : public Behaviour {
 public:
  // Where the icon rests.
  Obj DefaultPos;
  // The slot index of this icon; 6 is the gift slot.
  int id = 0;
  bool IsDrag = false;
  // This slot is selected.
  bool IsItem = false;
  // The icon lies over another slot icon, the garbage area or an
  // interaction target; which one is told by the two flags and colObj.
  bool OnTrigger = false;
  bool IsInteract = false;
  Obj colObj;
  bool IsGarbage = false;
  // The slot background's highlight, bool "IsLight"; the gift icon has none.
  Ref<Animator> BackAnim;
  Ref<inventoryController> inventory;
  // The gift panel.
  Obj AddItemObject;
  // Where a dragged icon is carried: above every other part of the
  // inventory (the gift panel, the bag), so the find stays in sight.
  Obj DragLayer;
  ClipRef UpSound;
  ClipRef DownSound;
  Ref<AudioSource> audioSource;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

  // Tap: toggles the selection of this slot.
  void SetItem();
  // Press: picks the item up.
  void MouseDown();
  // Release: resolves the drop.
  void MouseUp();

 private:
  void ReturnToRest();
  Obj restParent_;  // the icon's own parent while it is carried
};

}  // namespace fr
