// Scenes that tell their story alone (an ending's narrative, qor-079's
// terminal) carry the mark `HudAside` on their root. While one is on show, or
// the ending screen is, the HUD parts that would stand over the words (the
// bag button; the first-run hints keep out by themselves) step aside, and
// come back after it.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace fr {

class GameManager;

// The mark, on a scene's root object (content).
class HudAside : public Behaviour {};

// Whether the scene on show tells its story alone, looked for once per
// scene: the HUD asks every frame.
class SpeaksAlone {
 public:
  bool operator()(Object* scene) {
    if (scene != seen_.get()) {
      seen_ = scene ? scene->ref() : Obj();
      marked_ = scene && scene->Get<HudAside>();
    }
    return scene && marked_;
  }

 private:
  Obj seen_;  // reads empty once removed, so a new scene is looked at afresh
  bool marked_ = false;
};

// On an object of the game level that is always shown.
class HudAsideKeeper : public Behaviour {
 public:
  Ref<GameManager> director;
  std::vector<Obj> parts;  // hidden while a scene speaks alone (content)

  void Update() override;
  bool aside() const { return aside_; }

 private:
  bool aside_ = false;
  SpeaksAlone speaksAlone_;
};


}  // namespace fr
