// Sound sources and the audio output.
#pragma once

#include <string>
#include <vector>

#include "platform/art.h"
#include "platform/object.h"

namespace fr {

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void Play(const ClipRef& clip, float volume) = 0;
};

// Remembers what was played, for tests; plays nothing.
class RecordingAudio : public AudioOut {
 public:
  struct Played {
    std::string clip;
    float volume;
  };
  void Play(const ClipRef& clip, float volume) override;
  std::vector<Played> played;
};

// A behaviour's own audio source.
class AudioSource : public Component {
 public:
  float volume = 1;
  // Plays `clip` once at `volumeScale` times the source's volume.
  void PlayOneShot(const ClipRef& clip, float volumeScale = 1);
};

}  // namespace fr
