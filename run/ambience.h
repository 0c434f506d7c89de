// The music and ambience bed: a looped clip that follows the scene on show
// (a hum in the facility's rooms, a pulse in the chases, something tense
// among the hazards, calm in the break room and the menu), at the volume
// the player set in the pause panel.
#pragma once

#include <map>
#include <string>

#include "platform/engine.h"

namespace fr {

class GameManager;

class Ambience : public Behaviour {
 public:
  // A fresh store plays at this volume until the player moves the slider.
  static constexpr float kDefaultVolume = 0.6f;

  // The director whose scene on show picks the bed; none in the menu.
  Ref<GameManager> director;
  // Beds by scene template name; any other scene, and the level with no
  // scene on show, gets `otherwise`.
  std::map<std::string, ClipRef, std::less<>> beds;
  ClipRef otherwise;

  // The bed the scene on show calls for.
  const ClipRef& Chosen() const;
  // The volume, 0..1: the stored one, read once.
  float Volume() const;
  // Stores the volume and plays at it at once (the pause panel's slider;
  // the game is paused then).
  void SetVolume(float v);

  void Start() override;
  void Update() override;

 private:
  void Apply();
  float Stored() const;
  mutable float volume_ = -1;  // -1 until read from the store
  ClipRef playing_;
  float playingVolume_ = -1;
  // The bed last chosen and the scene it was chosen for: a scene keeps its
  // bed while it is on show.
  mutable Obj chosenFor_;
  mutable ClipRef chosen_;
  mutable bool chosenOnce_ = false;
};

}  // namespace fr
