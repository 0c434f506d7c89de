#include "scenes/controll096.h"

#include "lang/language.h"
#include "scenes/facility_helpers.h"

namespace fr {

namespace {

// The same words as the prompt of the eyes scene, where touching saves.
const TextSet kOpenEyes = {
    "Touch to open eyes",
    "Нажми, чтобы открыть глаза",
    "Dotknij, aby otworzyć oczy",
    "触摸睁眼",
    "Berührung zum Öffnen der Augen",
    "Toucher pour ouvrir les yeux",
    "Tocco per aprire gli occhi",
    "Tocar para abrir los ojos",
    "Tocar para abrir os olhos",
};

}  // namespace

void controll096::Awake() {
  Expose("open", [this] { open(); });
}

void controll096::Start() { SetText(engine().prefs(), iText.get(), kOpenEyes); }

void controll096::open() {
  if (opened) return;
  scenes::PlayOnce(gameObject(), end, 0.7f);
  if (anim) anim->SetBool("IsOpen", true);
  opened = true;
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
