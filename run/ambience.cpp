#include "run/ambience.h"

#include <algorithm>
#include <cmath>

#include "run/game_manager.h"
#include "run/keys.h"

namespace fr {

const ClipRef& Ambience::Chosen() const {
  const GameManager* gm = director.get();
  Object* scene = gm ? gm->CurrentSceneObject.get() : nullptr;
  // A removed scene reads as none, so a new one made in its place is
  // looked up afresh.
  if (chosenOnce_ && scene == chosenFor_.get()) return chosen_;
  chosenOnce_ = true;
  chosenFor_ = scene ? scene->ref() : Obj();
  chosen_ = otherwise;
  if (scene)
    if (auto it = beds.find(scene->name); it != beds.end()) chosen_ = it->second;
  return chosen_;
}

float Ambience::Volume() const {
  // Read once: the store is a database, and the bed asks every frame.
  if (volume_ < 0) volume_ = Stored();
  return volume_;
}

float Ambience::Stored() const {
  Prefs& prefs = engine().prefs();
  if (!prefs.HasKey(keys::kMusicVolume)) return kDefaultVolume;
  const float v = prefs.GetFloat(keys::kMusicVolume);
  // Clamping would not turn a stored NaN into a usable volume; a finite 1.7 becomes 1.
  return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : kDefaultVolume;
}

void Ambience::SetVolume(float v) {
  if (!std::isfinite(v)) return;
  volume_ = std::clamp(v, 0.f, 1.f);
  engine().prefs().SetFloat(keys::kMusicVolume, volume_);
  Apply();
}

void Ambience::Start() { Apply(); }

void Ambience::Update() { Apply(); }

void Ambience::Apply() {
  const ClipRef& bed = Chosen();
  const float volume = Volume();
  if (bed == playing_ && volume == playingVolume_) return;
  engine().audio().Loop(bed, volume);
  playing_ = bed;
  playingVolume_ = volume;
}

}  // namespace fr
