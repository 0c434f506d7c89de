// Small helpers the item behaviours share.
#pragma once

#include "platform/engine.h"

namespace fr {
namespace items {

// Shows or hides an object the content may have left unset.
inline void Show(const Obj& o, bool shown) {
  if (o) o->SetActive(shown);
}

// Gives the object an audio source if the content gave it none. Called at
// creation, never from a contact, so the component list never grows while
// the engine walks it.
inline void EnsureAudioSource(Object& o) {
  if (!o.Get<AudioSource>()) o.Add<AudioSource>();
}

// Plays a clip once on the object's own audio source, looked up again for
// every sound (content may replace the source).
inline void PlayOnce(Object& o, Ref<AudioSource>& source, const ClipRef& clip, float volume) {
  source = RefOf<AudioSource>(&o);
  if (source) source->PlayOneShot(clip, volume);
}

}  // namespace items
}  // namespace fr
