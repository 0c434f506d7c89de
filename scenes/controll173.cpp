/*
 * Counts fixed ticks down to a single verdict: open eyes end the scene, shut eyes end the game.
 * open() takes effect once; it flips the verdict and replaces the time left with the opening time.
 */
#include "scenes/controll173.h"

#include "lang/language.h"
#include "run/get_manager.h"

namespace fr {

namespace {

constexpr int kOpeningTicks = 200;

}  // namespace

// A const at namespace scope is private to its source file by default; the extern declaration in
// the header is what lets controll096 share this one.
const TextSet kOpenEyesPrompt = {"Touch to open eyes",
                                 "Нажми, чтобы открыть глаза",
                                 "Dotknij, aby otworzyć oczy",
                                 "触摸睁眼",
                                 "Berührung zum Öffnen der Augen",
                                 "Toucher pour ouvrir les yeux",
                                 "Tocco per aprire gli occhi",
                                 "Tocar para abrir los ojos",
                                 "Tocar para abrir os olhos"};

void controll173::Awake() {
  Expose("open", [this] { open(); });
}

void controll173::Start() { SetText(engine().prefs(), iText.get(), kOpenEyesPrompt); }

void controll173::open() {
  if (opened) return;
  if (anim) anim->SetBool("IsOpen", true);
  opened = true;
  timer = kOpeningTicks;
}

void controll173::FixedUpdate() {
  // A start of 150 uses up 150 ticks here, and the verdict falls on the 151st.
  if (timer > 0) {
    --timer;
    return;
  }
  // Once: the scene goes at the end of the frame, and a frame may carry
  // more than one fixed tick.
  if (ended_ || !manager) return;
  ended_ = true;
  if (opened)
    manager->EndScene();
  else
    manager->EndGame();
}

}  // namespace fr
