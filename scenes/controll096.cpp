/*
 * Lets a countdown decide the scene, with open() restarting it and turning survival into death.
 */
#include "scenes/controll096.h"

#include "lang/language.h"
#include "scenes/controll173.h"
#include "scenes/facility_helpers.h"

namespace fr {

void controll096::Awake() {
  Expose("open", [this] { open(); });
}

void controll096::Start() { SetText(engine().prefs(), iText.get(), kOpenEyesPrompt); }

void controll096::open() {
  if (opened) return;
  scenes::PlayOnce(gameObject(), end, 0.7f);
  if (anim) anim->SetBool("IsOpen", true);
  opened = true;
  // Replaces whatever time was left: opened with 10 ticks to go, the player still gets the full
  // 250.
  timer = kToDeath;
}

void controll096::FixedUpdate() {
  if (timer > 0) {
    --timer;
    return;
  }
  if (decided_) return;
  decided_ = true;
  if (opened)
    GetManager->EndGame();
  else
    GetManager->EndScene();
}

}  // namespace fr
