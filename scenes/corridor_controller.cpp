#include "scenes/corridor_controller.h"

#include "scenes/facility_helpers.h"

namespace fr {

void Corridor_controller::Awake() {
  Expose("stepBack", [this] { stepBack(); });
}

void Corridor_controller::stepBack() {
  if (step < kSafeSteps || closed) {
    scenes::PlayOnce(gameObject(), stepClip, 1.0f);
    ++step;
    if (stepAnim) stepAnim->SetInteger("Step", step);
    return;
  }
  // The first press after three steps shuts the door instead of a step.
  closed = true;
  if (doorAnim) doorAnim->SetTrigger("close");
  scenes::PlayOnce(gameObject(), closeClip, 1.0f);
  scenes::PlayOnce(gameObject(), clickClip, 1.0f);
}

void Corridor_controller::FixedUpdate() {
  if (!scenes::ActiveInScene(eyes) || decided_) return;
  decided_ = true;
  if (step >= kSafeSteps)
    manager->EndScene();
  else
    manager->EndGame();
}

}  // namespace fr
