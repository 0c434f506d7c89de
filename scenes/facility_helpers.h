// Small helpers the facility's scene behaviours share: walking a figure
// toward a point, playing a sound on the behaviour's own source, and
// showing objects the content may have left unset.
#pragma once

#include "platform/engine.h"

namespace fr {
namespace scenes {

// Moves `o` toward `target` by speed x the current tick's duration along
// the straight line; a figure already on the point stays put.
inline void StepToward(Object& o, Vec3 target, float speed) {
  const Vec3 d = target - o.position();
  const float len = d.Length();
  if (len <= 0.00001f) return;
  o.SetPosition(o.position() + d * (speed * o.engine().deltaTime() / len));
}

// A one-shot on the object's own audio source; silent without one.
inline void PlayOnce(Object& o, const ClipRef& clip, float volume) {
  if (auto* source = o.Get<AudioSource>()) source->PlayOneShot(clip, volume);
}

inline void Show(const Obj& o, bool shown) {
  if (o) o->SetActive(shown);
}

inline bool ActiveInScene(const Obj& o) { return o && o->activeInHierarchy(); }

// Mirrors a picture left to right: a figure turned to face the other way.
inline void Mirror(Image* image, bool mirrored) {
  if (!image) return;
  Vec3& s = image->gameObject().localScale;
  s.x = mirrored ? -std::fabs(s.x) : std::fabs(s.x);
}

}  // namespace scenes
}  // namespace fr
