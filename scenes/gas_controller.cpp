#include "scenes/gas_controller.h"

#include "items/inventory_controller.h"
#include "scenes/facility_helpers.h"

namespace fr {

void GasController::Awake() {
  Expose("OpenEyes", [this] { OpenEyes(); });
  Obj inv = engine().Find("InventoryObj");
  inventory = RefOf<inventoryController>(inv.get());
}

void GasController::Start() {
  if (PlayerAnim) PlayerAnim->SetBool("isWalking", true);
}

void GasController::Update() {
  if (scenes::ActiveInScene(ClosedObject)) {
    GetManager->EndGame();
    return;
  }
  if (Finish) scenes::StepToward(gameObject(), Finish->position(), speed);
  // Eye drops hold the eyes open for as long as they last.
  if (inventory && inventory->Drops > 0 && BlincAinm) BlincAinm->SetTrigger("Open");
}

void GasController::OpenEyes() {
  // Only while the lids are falling: too early or too late does nothing.
  if (scenes::ActiveInScene(ClosingObject) && !scenes::ActiveInScene(ClosedObject) && BlincAinm)
    BlincAinm->SetTrigger("Open");
}

void GasController::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject().tag == "Finish") GetManager->EndScene();
}

}  // namespace fr
