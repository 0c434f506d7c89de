// The gas corridor: the player's figure walks to the far end while the gas
// keeps closing the eyes. A tap while they are closing opens them again,
// eye drops keep them open, and eyes that shut are the end.
#pragma once

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class inventoryController;

class GasController : public Behaviour {
 public:
  // The eyelids; the trigger "Open" opens the eyes again.
  Ref<Animator> BlincAinm;
  Ref<Animator> PlayerAnim;
  Obj Finish;
  // Shown by the eyelids while the eyes are closing, and once they are shut.
  Obj ClosingObject;
  Obj ClosedObject;
  int timer = 0;  // no operation reads it
  float speed = 0;
  Ref<::fr::GetManager> GetManager;
  Ref<inventoryController> inventory;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OpenEyes();
};

}  // namespace fr
