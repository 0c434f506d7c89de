// An interaction target in a scene: an item icon dropped on it either fits
// (accept sound, the target shows its Interacted object for the scene to
// react to, and the item is kept or consumed) or does not (deny sound).
// It lights up while an icon lies over it and shows a refusal while that
// item does not fit.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace fr {

class inventoryController;
class ItemDrag;
class upMachineController;

class Interact : public Behaviour {
 public:
  // Kinds of target.
  static constexpr int kKeeps = 0;     // and 2, or any other value: an accepted item stays
  static constexpr int kConsumes = 1;  // an accepted item is used up
  static constexpr int kMachine = 3;   // the refining machine's input: takes any item

  int InteractType = kKeeps;
  // An item icon lies over the target.
  bool OnTrigger = false;
  // The refining machine fed by a kMachine target.
  Ref<upMachineController> controller;
  // The item ids that fit; none fits when empty, unless NoItem.
  std::vector<int> NeededObject;
  // Any item fits.
  bool NoItem = false;
  // The item over the target fits.
  bool IsNeeded = false;
  // Found at creation on the level's "InventoryObj".
  Ref<inventoryController> inventory;
  // Shown when the target accepts an item.
  Obj Interacted;
  // The icon over the target.
  Ref<ItemDrag> item;
  ClipRef Accept;
  ClipRef Denide;
  Ref<AudioSource> audioSource;

  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

  // The icon over the target was released: resolves the drop.
  void IsInteract();

 private:
  void Leave();
  void SetLook(const char* param, bool v);
};

}  // namespace fr
