#include "platform/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace fr {

void LogTo(const LogFn& log, const std::string& line) {
  if (log)
    log(line);
  else
    SDL_Log("%s", line.c_str());
}

namespace {

// Runs `open` with the process's standard error pointed at nothing and
// SDL's log muted: looking for a sound device on a machine without one
// makes the sound libraries print a dozen lines of their own, and the game
// says what matters in one line afterwards.
template <class F>
void Quietly(F&& open) {
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  const bool muted = saved >= 0 && nothing >= 0 && dup2(nothing, STDERR_FILENO) >= 0;
  SDL_LogOutputFunction logFn = nullptr;
  void* logData = nullptr;
  SDL_LogGetOutputFunction(&logFn, &logData);
  SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
  open();
  SDL_LogSetOutputFunction(logFn, logData);
  std::fflush(stderr);
  if (muted) dup2(saved, STDERR_FILENO);
  if (saved >= 0) close(saved);
  if (nothing >= 0) close(nothing);
}

// SDL_mixer, loaded only once a sound device has opened: the library and
// the decoders it brings along (a dozen more libraries) cost start-up time
// and memory that a machine without sound never needs.
}  // namespace

struct Mixer {
  int (*OpenAudio)(int, Uint16, int, int) = nullptr;
  int (*QuerySpec)(int*, Uint16*, int*) = nullptr;
  int (*AllocateChannels)(int) = nullptr;
  void (*CloseAudio)() = nullptr;
  int (*HaltChannel)(int) = nullptr;
  void (*FreeChunk)(Mix_Chunk*) = nullptr;
  int (*GroupAvailable)(int) = nullptr;
  int (*GroupOldest)(int) = nullptr;
  int (*Volume)(int, int) = nullptr;
  int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
  int (*GroupChannels)(int, int, int) = nullptr;
  int (*Playing)(int) = nullptr;
  Mix_Chunk* (*GetChunk)(int) = nullptr;
};

namespace {

// The sounds' channels and their group; the bed plays on the channel after.
constexpr int kShotChannels = 16;
constexpr int kShots = 0;

#ifdef __EMSCRIPTEN__
// A web page has no libraries to load at run time: SDL_mixer is linked in,
// and the page is only as big as what it uses.
const Mixer* LoadMixer() {
  static const Mixer mixer{&Mix_OpenAudio,   &Mix_QuerySpec,      &Mix_AllocateChannels, &Mix_CloseAudio,
                           &Mix_HaltChannel, &Mix_FreeChunk,      &Mix_GroupAvailable,   &Mix_GroupOldest,
                           &Mix_Volume,      &Mix_PlayChannelTimed, &Mix_GroupChannels,     &Mix_Playing,
                           &Mix_GetChunk};
  return &mixer;
}
#else
template <class F>
bool Bind(void* library, const char* name, F& out) {
  out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
  return out != nullptr;
}

// Loads the library once; null with SDL's error when it cannot be had.
const Mixer* LoadMixer() {
  static Mixer mixer;
  static bool loaded = [] {
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    return library && Bind(library, "Mix_OpenAudio", mixer.OpenAudio) &&
           Bind(library, "Mix_QuerySpec", mixer.QuerySpec) &&
           Bind(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
           Bind(library, "Mix_CloseAudio", mixer.CloseAudio) &&
           Bind(library, "Mix_HaltChannel", mixer.HaltChannel) &&
           Bind(library, "Mix_FreeChunk", mixer.FreeChunk) &&
           Bind(library, "Mix_GroupAvailable", mixer.GroupAvailable) &&
           Bind(library, "Mix_GroupOldest", mixer.GroupOldest) && Bind(library, "Mix_Volume", mixer.Volume) &&
           Bind(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed) &&
           Bind(library, "Mix_GroupChannels", mixer.GroupChannels) && Bind(library, "Mix_Playing", mixer.Playing) &&
           Bind(library, "Mix_GetChunk", mixer.GetChunk);
  }();
  return loaded ? &mixer : nullptr;
}
#endif

}  // namespace

MixerAudio::MixerAudio(LogFn log, bool openNow) : log_(std::move(log)) {
  if (openNow) OpenDevice();
}

void MixerAudio::OpenDevice() {
  if (tried_) return;
  tried_ = true;
  std::string failure;
  Quietly([&] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = std::string("the audio system would not start (") + SDL_GetError() + ")";
      return;
    }
    // A device is asked for with SDL alone first: without one, the mixer
    // is never loaded.
    SDL_AudioSpec want{}, have{};
    want.freq = SoundClip::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    const SDL_AudioDeviceID probe = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (probe == 0) {
      failure = std::string("no audio device could be opened (") + SDL_GetError() + ")";
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    SDL_CloseAudioDevice(probe);
    mixer_ = LoadMixer();
    if (!mixer_) {
      failure = std::string("the sound library could not be loaded (") + SDL_GetError() + ")";
    } else if (mixer_->OpenAudio(SoundClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
      failure = std::string("no audio device could be opened (") + SDL_GetError() + ")";
    }
    if (!failure.empty()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  });
  if (!failure.empty()) {
    LogTo(log_, "no sound: " + failure);
    return;
  }
  mixer_->QuerySpec(&frequency_, &format_, &channels_);
  // The sounds share the first channels; the last one is the bed's alone,
  // so a burst of sounds never cuts the music.
  mixer_->AllocateChannels(kShotChannels + 1);
  mixer_->GroupChannels(0, kShotChannels - 1, kShots);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  mixer_->HaltChannel(-1);
  for (auto& [id, c] : chunks_)
    if (c.chunk) mixer_->FreeChunk(c.chunk);
  mixer_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Convert(const SoundClip& clip) {
  const std::vector<float>& pcm = clip.samples();
  std::vector<float> samples(pcm.size());
  std::transform(pcm.begin(), pcm.end(), samples.begin(),
                 [](float s) { return std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f; });
  SDL_AudioStream* stream =
      SDL_NewAudioStream(AUDIO_F32SYS, 1, SoundClip::kSampleRate, format_, Uint8(channels_), frequency_);
  if (!stream) return nullptr;
  Mix_Chunk* chunk = nullptr;
  if (SDL_AudioStreamPut(stream, samples.data(), int(samples.size() * sizeof(float))) == 0 &&
      SDL_AudioStreamFlush(stream) == 0) {
    const int bytes = SDL_AudioStreamAvailable(stream);
    auto* buffer = static_cast<Uint8*>(bytes > 0 ? SDL_malloc(std::size_t(bytes)) : nullptr);
    const int got = buffer ? SDL_AudioStreamGet(stream, buffer, bytes) : -1;
    if (got > 0) {
      // Built as SDL_mixer's own loaders build chunks, so Mix_FreeChunk
      // releases the samples too.
      chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
      if (chunk) {
        chunk->allocated = 1;
        chunk->abuf = buffer;
        chunk->alen = Uint32(got);
        chunk->volume = MIX_MAX_VOLUME;
        buffer = nullptr;
      }
    }
    SDL_free(buffer);
  }
  SDL_FreeAudioStream(stream);
  return chunk;
}

void MixerAudio::Play(const ClipRef& clip, float volume) {
  if (!clip || clip->length() == 0) return;
  if (!open_) {
    silent.Play(clip, volume);
    return;
  }
  Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk) return;
  int channel = mixer_->GroupAvailable(kShots);
  if (channel < 0) {
    // All channels busy: the oldest sound makes way for the new one.
    channel = mixer_->GroupOldest(kShots);
    if (channel < 0) return;
    mixer_->HaltChannel(channel);
  }
  const float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  mixer_->Volume(channel, int(std::lround(v * MIX_MAX_VOLUME)));
  mixer_->PlayChannelTimed(channel, chunk, 0, -1);
}

Mix_Chunk* MixerAudio::ChunkOf(const ClipRef& clip) {
  auto it = chunks_.find(clip->id);
  if (it == chunks_.end()) {
    FreeUnused();
    it = chunks_.emplace(clip->id, Converted{clip, Convert(*clip)}).first;
  }
  return it->second.chunk;
}

void MixerAudio::FreeUnused() {
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    Mix_Chunk* chunk = it->second.chunk;
    bool playing = it->first == loopId_;
    for (int ch = 0; ch <= kShotChannels && !playing && chunk; ++ch)
      playing = mixer_->Playing(ch) && mixer_->GetChunk(ch) == chunk;
    if (!it->second.clip.expired() || playing) {
      ++it;
      continue;
    }
    if (chunk) mixer_->FreeChunk(chunk);
    it = chunks_.erase(it);
  }
}

void MixerAudio::Loop(const ClipRef& clip, float volume) {
  if (!open_) {
    silent.Loop(clip, volume);
    return;
  }
  const float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  mixer_->Volume(kShotChannels, int(std::lround(v * MIX_MAX_VOLUME)));
  const std::uint64_t id = clip && clip->length() != 0 ? clip->id : 0;
  if (id == loopId_) return;
  mixer_->HaltChannel(kShotChannels);
  loopId_ = 0;
  Mix_Chunk* chunk = id ? ChunkOf(clip) : nullptr;
  if (!chunk) return;
  mixer_->PlayChannelTimed(kShotChannels, chunk, -1, -1);
  loopId_ = id;
}

std::unique_ptr<AudioOut> MakeMixerAudio(LogFn log, bool openNow) {
  return std::make_unique<MixerAudio>(std::move(log), openNow);
}

}  // namespace fr
