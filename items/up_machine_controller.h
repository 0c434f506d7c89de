// The refining machine: an item dropped into it, a mode chosen on the mode
// slider, the start slider pulled to its end, and a moment later the refined
// item waits as the gift. The recipe table decides what comes out.
#pragma once

#include "platform/engine.h"

namespace fr {

class GetManager;
class inventoryController;
class ItemDrag;

class upMachineController : public Behaviour {
 public:
  // 0 waiting for an item, 1 choosing a mode, 2 refining, 3 done.
  int status = 0;
  int timer = 0;
  // The item id dropped into the machine, written by its interaction target.
  int UpgradeItemID = 0;
  // The refining mode 0..4; 2 hands the item back as it was.
  int UpgradeType = 0;
  Ref<Slider> ChangeSlider;
  Ref<Slider> UpgradeSlider;
  Obj ChangeObject, UpgradeObject;
  Obj interact1;
  // What the interaction target shows when it has taken an item.
  Obj interacted;
  // Points at the chosen mode.
  Obj Trigger;
  // Int "cameraStatus" follows `status`.
  Ref<Animator> upMAnim;
  Ref<Text> SceneTitle;
  ClipRef door, button, item;
  Ref<::fr::GetManager> GetManager;
  Ref<inventoryController> inventory;
  Ref<AudioSource> audioSource;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // The recipe table: what `PrevID` becomes in mode `Type`. Draws one
  // random number 0..99 for every refinable item in modes 0, 1, 3 and 4,
  // also where a single result stands.
  int UpgradeItem(int PrevID, int Type);
  void NextStep();

 private:
  void Play(const ClipRef& clip);
  bool ended_ = false;
};

// A second form of the machine's input that content may bind by hand: it
// remembers the item over it and feeds it to the machine on IsInteract.
class upMachineInteract : public Behaviour {
 public:
  Ref<upMachineController> controller;
  Ref<inventoryController> inventory;
  Obj Interacted;
  Ref<ItemDrag> item;
  // The item id in the icon's entry when it first came over.
  int a = 0;
  ClipRef Accept;
  bool OnTrigger = false;

  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void IsInteract();

 private:
  void SetLook(const char* param, bool v);
};

}  // namespace fr
