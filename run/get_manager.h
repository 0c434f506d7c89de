// The scene bridge: a scene template carries it on its root to reach the
// director, which it finds when the scene is created.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "run/game_manager.h"

namespace fr {

class GetManager : public Behaviour {
 public:
  Ref<::fr::GameManager> GameManager;
  bool iTextBool = false;
  Ref<Text> iText;
  std::vector<std::string> translationString;

  // Runs in the wiring pass, so every behaviour of the scene may use the
  // director in its own creation step.
  void Awake() override;

  void EndScene() { GameManager->EndScene(); }
  void EndGame() { GameManager->EndGame(); }
  void StartScene(const TemplateRef& Scene) { GameManager->StartScene(Scene); }
  void StartSceneNS(const TemplateRef& Scene) { GameManager->StartSceneNS(Scene); }
  void StartGame() { GameManager->isStarted = true; }
};

// Shows an object; content binds it to a button or an animation event.
class ActivateObjectFunc : public Behaviour {
 public:
  Obj objectToActivate;
  void Awake() override;
  void ActivateObject();
};

// Ends the run when the player's figure touches it.
class ColliderKiller : public Behaviour {
 public:
  Ref<::fr::GetManager> GetManager;
  void OnTriggerEnter2D(Collider2D& other) override;
};

// The exit of the start scene: once the scene shows `ObjectToStart`, the
// run begins and the start scene counts as completed.
class StartSceneDebug : public Behaviour {
 public:
  Ref<::fr::GetManager> GetManager;
  Obj ObjectToStart;
  void Update() override;
};

// A scene that ends a while after the player has interacted with it.
class TestInteractScene : public Behaviour {
 public:
  int timer = 150;
  Obj Interacted;
  void Update() override;
};

}  // namespace fr
