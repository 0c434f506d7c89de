// Sound sources and the audio output.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art.h"
#include "platform/object.h"

namespace fr {

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void Play(const ClipRef& clip, float volume) = 0;
  // The bed under the sounds (music or ambience), looped until replaced:
  // one at a time; the same clip again only sets its volume; null stops it.
  virtual void Loop(const ClipRef& clip, float volume) = 0;
};

// Remembers what was played, for tests; plays nothing. A run of any length
// keeps the same memory: the last `kKept` sounds in order, and how often
// each clip was played in all.
class RecordingAudio : public AudioOut {
 public:
  struct Played {
    std::string clip;
    float volume;
  };
  using Record = std::deque<Played>;
  static constexpr std::size_t kKept = 1024;

  void Play(const ClipRef& clip, float volume) override;
  void Loop(const ClipRef& clip, float volume) override;
  // Times `clip` was played since the start.
  std::size_t Count(std::string_view clip) const;

  Record played;          // the last kKept, oldest first
  std::size_t total = 0;  // every sound played since the start
  // The bed looping now ("" for none) and its volume.
  std::string loop;
  float loopVolume = 0;

 private:
  std::map<std::string, std::size_t, std::less<>> counts_;
};

// A behaviour's own audio source.
class AudioSource : public Component {
 public:
  float volume = 1;
  // Plays `clip` once at `volumeScale` times the source's volume.
  void PlayOneShot(const ClipRef& clip, float volumeScale = 1);
};

}  // namespace fr
