#include "scenes/qor106.h"

#include "items/item_helpers.h"
#include "lang/language.h"
#include "run/get_manager.h"
#include "scenes/minigame_units.h"

namespace fr {

namespace {

constexpr float kVolume = 0.7f;

const TextSet kHint = {"Avoid qor-106",   "Избегай qor-106",   "Unikać qor-106",
                       "避免qor-106",     "qor-106 vermeiden", "Éviter le qor-106",
                       "Evitare qor-106", "Evite el qor-106",  "Evite o qor-106"};

bool IsPlayer(const Collider2D& other) { return other.gameObject().tag == "Player"; }

}  // namespace

void qor106mgAI::FixedUpdate() {
  if (!player) return;
  Object& self = gameObject();
  const Vec3 target = player->position();
  FaceTarget(ObjectToRotate.get(), self.position().x, target.x);
  self.SetPosition(StepToward(self.position(), target, speed, engine().fixedDeltaTime()));
}

void qor106die::Awake() { items::EnsureAudioSource(gameObject()); }

void qor106die::Start() {
  if (isSecure || walls.empty()) return;
  const int r = engine().random().Range(0, 3);
  if (std::size_t(r) < walls.size()) items::Show(walls[std::size_t(r)], true);
}

void qor106die::OnTriggerEnter2D(Collider2D& other) {
  if (IsPlayer(other))
    Catch();
  else
    Beep();
}

void qor106die::Beep() { items::PlayOnce(gameObject(), audioSource, beep, kVolume); }

void qor106die::Catch() {
  if (GetManager) GetManager->EndGame();
}

void qor106goPD::Catch() {
  if (!GetManager) return;
  GetManager->StartSceneNS(Scene);
  if (GetManager->GameManager) GetManager->GameManager->SetCamera("Minigame");
}

void qor106minigame::Start() {
  if (!isPD && !isNot106) SetText(engine().prefs(), iText.get(), kHint);
}

void qor106minigame::OnTriggerEnter2D(Collider2D& other) {
  // A figure with two colliders touches twice; the scene ends once.
  if (!IsPlayer(other) || taken_ || !GetManager) return;
  taken_ = true;
  GetManager->EndScene();
}

void PDExit::Start() { ShowMinigameView(); }

void PDExit::Update() {
  // The director picks the standard camera for a scene started this way
  // right after creating it, that is after this exit's creation step here;
  // the first frame tick, before anything is drawn, puts the view right.
  if (!viewed_) ShowMinigameView();
  viewed_ = true;
}

void PDExit::ShowMinigameView() {
  if (GetManager && GetManager->GameManager) GetManager->GameManager->SetCamera("Minigame");
}

void PDExit::OnTriggerEnter2D(Collider2D& other) {
  if (!IsPlayer(other) || taken_ || !GetManager) return;
  taken_ = true;
  switch (engine().random().Range(0, 2)) {
    case 0:
      GetManager->EndGame();
      break;
    case 1:
      GetManager->EndScene();
      break;
    default:
      GetManager->StartSceneNS(Scene);
      break;
  }
}

}  // namespace fr
