/*
 * Counts fixed ticks into steps while the exposed switch flips cameraDisabled; the state of that
 * flag at the second step, tick 302, picks between ending the scene and ending the run.
 */
#include "scenes/goven_controller.h"

#include "scenes/facility_helpers.h"
#include "scenes/switch_labels.h"

namespace fr {

void Goven_Controller::Awake() {
  Expose("Disabler", [this] { Disabler(); });
  Expose("GoDoor", [this] { GoDoor(); });
}

void Goven_Controller::Disabler() {
  scenes::PlayOnce(gameObject(), turnClip, 1.0f);
  cameraDisabled = !cameraDisabled;
  scenes::Show(govenImage, !cameraDisabled);
  if (turnAnim) turnAnim->SetBool("Enabled", cameraDisabled);
  SetText(engine().prefs(), turnText.get(),
          cameraDisabled ? scenes::kSwitchDisabled : scenes::kSwitchEnabled);
}

void Goven_Controller::GoDoor() { manager->StartSceneNS(Scene); }

void Goven_Controller::FixedUpdate() {
  if (++timer >= kStepTicks) {
    ++step;
    timer = 0;
    // Comes before the ending below, so a camera still on at tick 302 scares the player and ends
    // the run in one tick.
    if (!cameraDisabled) {
      scenes::Show(screamer, true);
      scenes::PlayOnce(gameObject(), screamerClip, 1.0f);
    }
  }
  if (step < 2 || decided_) return;
  decided_ = true;
  if (cameraDisabled)
    manager->EndScene();
  else
    manager->EndGame();
}

}  // namespace fr
