/*
 * StartUp gives its feedback at once, while the level load waits for Load_menu, which Awake
 * exposes by name for the fade to call.
 */
#include "run/start_game.h"

#include "lang/language.h"

namespace fr {

namespace {

const TextSet kLoading = {"Loading...",    "Загрузка...",    "Ładowanie...", "正在加载...",    "Laden...",
                          "Chargement...", "Caricamento...", "Cargando...",  "Carregamento..."};

}  // namespace

void StartGame::Awake() {
  audioSource = gameObject().Get<AudioSource>();
  // Added when absent, because StartUp plays through the pointer without checking it.
  if (!audioSource) audioSource = &gameObject().Add<AudioSource>();
  // The fade's last frame calls it.
  Expose("Load_menu", [this] { Load_menu(); });
}

void StartGame::StartUp() {
  if (toBlack_anim) toBlack_anim->SetTrigger("toBlack");
  if (beep) audioSource->PlayOneShot(beep, 0.7f);
  SetText(engine().prefs(), startText.get(), kLoading);
}

// Loads the game level, not the menu.
void StartGame::Load_menu() { engine().LoadLevel("SampleScene"); }

}  // namespace fr
