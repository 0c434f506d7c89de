/*
 * Runs two counters side by side: clickTimer, raised by taps and drained by the tick, and timer,
 * the scene's countdown. use409 never ends the scene itself; it fires an animation trigger, and
 * the verdict depends on whether die is active when the countdown ends.
 */
#include "scenes/controll409.h"

#include "lang/language.h"
#include "scenes/facility_helpers.h"

namespace fr {

namespace {

const TextSet kDontTouch = {
    "Don't touch",    "Не дай дотронуться", "Nie dotykaj", "请勿触摸",  "Nicht anfassen",
    "Ne pas toucher", "Non toccare",        "No toques",   "Não tocar",
};

}  // namespace

void controll409::Awake() {
  Expose("use409", [this] { use409(); });
}

void controll409::Start() {
  SetText(engine().prefs(), iTxet.get(), kDontTouch);
  const int a = engine().random().Range(0, 2);
  if (std::size_t(a) < RndObject.size()) scenes::Show(RndObject[std::size_t(a)], true);
  if (anim) anim->SetBool("isFreeze", a == 2);
}

void controll409::use409() {
  if (scenes::ActiveInScene(die)) return;
  // Four quick taps reach 100, less one for each tick between them; above 90 the drain stops, so
  // the next tap, however late, fires the trigger.
  if (clickTimer > kFull) {
    if (anim) anim->SetTrigger("is409");
  } else {
    clickTimer += kTapGain;
  }
}

void controll409::FixedUpdate() {
  if (clickTimer <= 0) {
    scenes::Show(progressBarObject, false);
  } else {
    if (progressSlider) progressSlider->SetValue(float(clickTimer));
    if (clickTimer > kFull) {
      // A full meter stays full: the next tap is the touch.
      scenes::Show(progressBarObject, false);
    } else {
      scenes::Show(progressBarObject, true);
      --clickTimer;
    }
  }
  if (timer > 0) {
    --timer;
    return;
  }
  if (decided_) return;
  decided_ = true;
  if (scenes::ActiveInScene(die))
    GetManager->EndGame();
  else
    GetManager->EndScene();
}

}  // namespace fr
