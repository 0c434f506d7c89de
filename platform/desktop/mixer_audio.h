// Sound through SDL2_mixer, for the window and the web page alike.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/audio.h"

struct Mix_Chunk;

namespace fr {

using LogFn = std::function<void(const std::string&)>;

// A line to `log`, or to SDL's log when there is none: the window and its
// sound say their lines the same way.
void LogTo(const LogFn& log, const std::string& line);

struct Mixer;  // SDL_mixer's functions, bound when a device opens

// Sound on the system's audio device. Each clip is converted to the device's
// format once, on first play. Without a device it stays silent (one log
// line, and none of the sound system's own complaints) and writes down what
// it was asked to play.
class MixerAudio : public AudioOut {
 public:
  // With `openNow` false the device is opened by OpenDevice (the window
  // does so after its first frame); sounds before that are only written
  // down.
  explicit MixerAudio(LogFn log = {}, bool openNow = true);
  // Opens the device; once only, later calls do nothing.
  void OpenDevice();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void Play(const ClipRef& clip, float volume) override;
  void Loop(const ClipRef& clip, float volume) override;
  bool open() const { return open_; }
  std::size_t clipsConverted() const { return chunks_.size(); }

  RecordingAudio silent;  // what was played while there is no device

 private:
  Mix_Chunk* Convert(const SoundClip& clip);
  Mix_Chunk* ChunkOf(const ClipRef& clip);
  std::uint64_t loopId_ = 0;  // the bed's clip on its channel, 0 for none
  LogFn log_;
  const Mixer* mixer_ = nullptr;
  bool tried_ = false;
  bool open_ = false;
  int frequency_ = 0, channels_ = 0;
  std::uint16_t format_ = 0;
  // Converted clips by clip id (null when one could not be made), each with
  // its clip: the chunk of a clip that is gone (its level unloaded) is
  // freed once nothing plays it.
  struct Converted {
    std::weak_ptr<const SoundClip> clip;
    Mix_Chunk* chunk = nullptr;
  };
  std::map<std::uint64_t, Converted> chunks_;
  void FreeUnused();
};

std::unique_ptr<AudioOut> MakeMixerAudio(LogFn log = {}, bool openNow = true);

}  // namespace fr
