/*
 * Connects scene behaviours to the run director, found by name when the scene wakes, so that
 * touches and shown objects can move the run on.
 */
#include "run/get_manager.h"

#include "lang/language.h"
#include "run/keys.h"

namespace fr {

void GetManager::Awake() {
  Obj director = engine().Find("GameManager");
  GameManager = RefOf<::fr::GameManager>(director.get());
  if (iTextBool && iText) {
    if (auto text = ChooseEntry(translationString, CurrentLanguage(engine().prefs()))) iText->text = *text;
  }
}

void ActivateObjectFunc::Awake() {
  Expose("ActivateObject", [this] { ActivateObject(); });
}

void ActivateObjectFunc::ActivateObject() {
  if (objectToActivate) objectToActivate->SetActive(true);
}

void ColliderKiller::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().tag == "Player") GetManager->EndGame();
}

void StartSceneDebug::Update() {
  if (!ObjectToStart || !ObjectToStart->activeSelf()) return;
  // Without isStarted, the next FixedUpdate would spawn the start scene again.
  GetManager->StartGame();
  GetManager->EndScene();
  engine().prefs().SetInt(keys::kIsGameStarted, 1);
}

void TestInteractScene::Update() {
  if (!Interacted || !Interacted->activeSelf()) return;
  // Counted in frames: from 150, the 151st Update with Interacted active ends the scene.
  if (timer > 0) {
    --timer;
    return;
  }
  gameObject().Get<GetManager>()->GameManager->EndScene();
}

}  // namespace fr
