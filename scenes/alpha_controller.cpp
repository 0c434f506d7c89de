/*
 * Works two levers whose state lives in the StoryManager and not in this scene's object. Turn1 and
 * Turn2 change that state and call UpdateTurns, which derives both animators and both labels from
 * it. Neither lever moves anything until alphaAccess is 1, which Update sets once Interacted is
 * active. Update also counts idle frames towards the end of the scene, and a try at either lever
 * starts that count again.
 */
#include "scenes/alpha_controller.h"

#include "lang/language.h"
#include "player/player_stats.h"
#include "run/game_manager.h"
#include "run/get_manager.h"
#include "run/story_manager.h"
#include "scenes/switch_labels.h"

namespace fr {

namespace {

const TextSet& kArmed = scenes::kSwitchEnabled;
const TextSet& kDisarmed = scenes::kSwitchDisabled;
// The sets below keep one language order, from English to Portuguese, so an entry added or moved
// in one has to be placed alike in the others.
const TextSet kArmedLocked = {"Enabled(Locked)",      "Включено (заблокировано)", "Włączone(Zablokowane)",
                              "已启用（锁定）。",     "Aktiviert(Gesperrt)",      "Activé (verrouillé)",
                              "Abilitato (bloccato)", "Activado(Bloqueado)",      "Activado(Bloqueado)"};
const TextSet kDisarmedLocked = {
    "Disabled(Locked)",      "Отключен (заблокирован)", "Wyłączone(Zablokowane)",  "禁用(锁定)",
    "Deaktiviert(Gesperrt)", "Désactivé (verrouillé)",  "Disabilitato (bloccato)", "Desactivado (bloqueado)",
    "Desactivado(Bloqueado)"};
const TextSet kLaunched = {"Launched!", "Запущено!", "Uruchomione!", "启动了!", "Gestartet!",
                           "Lancé !",   "Lanciato!", "¡Lanzado!",    "Lançado!"};
const TextSet kReady = {
    "Turn to launch",     "Повернуть для запуска", "Obróć, aby uruchomić", "旋即开始",
    "Drehen zum Starten", "Tourner pour démarrer", "Ruotare per iniziare", "Girar para empezar",
    "Rodar para começar"};
const TextSet kLaunchedLocked = {
    "Launched!(Locked)",   "Запущено! (Заблокировано)", "Uruchomione!(Zablokowane)",
    "启动！(已锁定)",      "Gestartet!(Gesperrt)",      "Lancé !(Verrouillé)",
    "Lanciato (bloccato)", "¡Lanzado!(Bloqueado)",      "Lançado!(Bloqueado)"};
const TextSet kReadyLocked = {"Turn to launch(Locked)",         "Поверни чтобы запустить(Заблокировано)",
                              "Obrót do startu (Zablokowane)",  "转向启动（锁定）。",
                              "Drehen zum Starten(Gesperrt)",   "Tourner pour démarrer (verrouillé)",
                              "Girare per iniziare (bloccato)", "Giro para iniciar (Bloqueado)",
                              "Virar para começar(Bloqueado)"};

}  // namespace

// Start already draws the levers from storyManager, so the lookup has to be done here.
void Alpha_controller::Awake() {
  Obj director = engine().Find("GameManager");
  gameManager = RefOf<GameManager>(director.get());
  if (gameManager) storyManager = gameManager->StoryManager;
  status = RefOf<PlayerStats>(engine().Find("PlayerStatus").get());
}

void Alpha_controller::Start() { UpdateTurns(); }

void Alpha_controller::Update() {
  if (Interacted && Interacted->activeInHierarchy()) {
    // Refreshed before the room counts as unlocked: the unlocked labels
    // show from the next frame on.
    UpdateTurns();
    storyManager->alphaAccess = 1;
  }
  // The count runs in a locked room too. From time 0, with no lever tried, 450 updates raise it to
  // the limit and the next one ends the scene.
  if (time >= kIdleFrames)
    gameObject().Get<GetManager>()->EndScene();
  else
    ++time;
}

void Alpha_controller::PlayTurn() {
  audioSource = RefOf<AudioSource>(&gameObject());
  if (audioSource) audioSource->PlayOneShot(turnSound, 1.0f);
}

// The idle count restarts even when the locked room refuses the turn. Disarming leaves
// alphaLaunched as it is, so it does not take a launch back.
void Alpha_controller::Turn1() {
  time = 0;
  if (storyManager->alphaAccess != 1) return;
  PlayTurn();
  storyManager->alpha = storyManager->alpha == 1 ? 0 : 1;
  UpdateTurns();
}

// A launch needs the room unlocked and alpha at 1. After it, another turn plays no sound and does
// not reach SetNuclear again; it only redraws the levers.
void Alpha_controller::Turn2() {
  time = 0;
  if (storyManager->alphaAccess != 1 || storyManager->alpha != 1) return;
  // A launched warhead cannot be launched again, nor called back.
  if (storyManager->alphaLaunched == 0) {
    PlayTurn();
    storyManager->alphaLaunched = 1;
    if (status) status->SetNuclear();
  }
  UpdateTurns();
}

// Two flags choose each label: with alpha at 1, the first reads kArmedLocked while alphaAccess is
// 0 and kArmed once it is 1. The animators follow the lever state alone, locked or not.
void Alpha_controller::UpdateTurns() {
  const StoryManager& s = *storyManager;
  const bool unlocked = s.alphaAccess == 1;
  Prefs& prefs = engine().prefs();
  if (turn1_anim) turn1_anim->SetBool("Turned", s.alpha == 1);
  SetText(prefs, turn1Text.get(),
          s.alpha == 1 ? (unlocked ? kArmed : kArmedLocked) : (unlocked ? kDisarmed : kDisarmedLocked));
  if (turn2_anim) turn2_anim->SetBool("Turned", s.alphaLaunched == 1);
  SetText(
      prefs, turn2Text.get(),
      s.alphaLaunched == 1 ? (unlocked ? kLaunched : kLaunchedLocked) : (unlocked ? kReady : kReadyLocked));
}

}  // namespace fr
