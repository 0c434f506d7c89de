// The qor-106 chase: it comes at the player in a straight line, through
// nothing but what the player can walk around; its touch kills or drags the
// player into the pocket dimension. The chase exit also ends the other
// anomalies' chases and the pocket dimension's own escape scenes.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace fr {

class GetManager;

// Walks qor-106 at the player every fixed tick, facing them.
class qor106mgAI : public Behaviour {
 public:
  Obj player;
  Obj ObjectToRotate;
  // Minigame units per second.
  float speed = 1;

  void FixedUpdate() override;
};

// qor-106's deadly touch. The scene shows one of its obstacle layouts.
class qor106die : public Behaviour {
 public:
  ClipRef beep;
  Ref<AudioSource> audioSource;  // the sound plays on the object's own source
  // At least four layouts unless isSecure.
  std::vector<Obj> walls;
  bool isSecure = false;
  Ref<::fr::GetManager> GetManager;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  // Something other than the player: a beep and nothing else.
  void Beep();
  // The player: what this touch does to them.
  virtual void Catch();
};

// qor-106's dragging touch: the pocket dimension comes next.
class qor106goPD : public qor106die {
 public:
  TemplateRef Scene;

 protected:
  void Catch() override;
};

// The exit of a chase: the player reached it and the scene is survived.
class qor106minigame : public Behaviour {
 public:
  Ref<::fr::GetManager> GetManager;
  Ref<Text> iText;
  // In the pocket dimension, and in another anomaly's chase, the label
  // keeps the content's text.
  bool isPD = false;
  bool isNot106 = false;

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  bool taken_ = false;
};

// An exit of the pocket dimension: death, freedom or yet another scene, one
// chance in three each, drawn at every touch.
class PDExit : public Behaviour {
 public:
  Ref<::fr::GetManager> GetManager;
  TemplateRef Scene;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void ShowMinigameView();
  bool taken_ = false;
  bool viewed_ = false;
};

}  // namespace fr
