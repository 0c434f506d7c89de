// The desktop backend: an SDL2 window with the mouse as the touch pointer,
// the system's language and web browser, and sound through SDL2_mixer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/frame_stats.h"
#include "platform/sdl/sdl_renderer.h"

struct Mix_Chunk;

namespace fr {
struct Mixer;  // SDL_mixer's functions, loaded when a device opens
}

namespace fr {

using LogFn = std::function<void(const std::string&)>;

struct DesktopOptions {
  int width = kDesignWidth, height = kDesignHeight;  // the window at start
  bool fullscreen = false;
  bool vsync = true;
  // Stops after this many frames (0: when the window is closed); for
  // trying the window out under a virtual display.
  std::uint64_t maxFrames = 0;
  // Steps exact frames of 1/frameRate s, paced by the clock, instead of
  // real time: a recorded or replayed run must play frame for frame.
  bool fixedStep = false;
  // With maxFrames: the window's last frame is written here as a PNG.
  std::string screenshot;
  FontFile font;  // empty: looked up when the window opens
};

// Whether a window can be shown at all (a display is there); checked before
// anything else opens, so that a machine without one gets one clear line.
bool DisplayAvailable(std::string& error);

// The game's window, opened before the game is built so that nothing (a
// data folder, a save) is made on a machine that cannot show it.
class DesktopWindow {
 public:
  // Null with one line in `error` when there is no display or nothing to
  // draw with.
  static std::unique_ptr<DesktopWindow> Open(const DesktopOptions& options, std::string& error);
  ~DesktopWindow();
  // Plays until the window is closed (or options.maxFrames). Sound through
  // MixerAudio opens after the first frame is on screen, so that waiting
  // for a sound device never delays it. False with one line in `error`
  // when the screenshot cannot be written.
  bool Run(Engine& engine, std::string& error);
  // How long the frames played so far took (F3 shows it over the game).
  const FrameStats& stats() const { return *stats_; }

  struct Parts;

 private:
  DesktopWindow() = default;
  std::unique_ptr<Parts> parts_;
  DesktopOptions options_;
  std::unique_ptr<FrameStats> stats_ = std::make_unique<FrameStats>();
};

// Opens the window and plays until it is closed: DesktopWindow::Open and Run.
bool RunDesktop(Engine& engine, const DesktopOptions& options, std::string& error);

class DesktopHost : public Host {
 public:
  // `languageOverride` (an English language name or an ISO code such as
  // "ru") wins over the system's preferred languages.
  explicit DesktopHost(std::string languageOverride = "", LogFn log = {});
  std::string Language() override;
  // Only http and https addresses are handed to the browser.
  void OpenURL(const std::string& url) override;

  // "en" -> "English"; "Unknown" for codes the table lacks.
  static std::string LanguageName(std::string_view isoCode);
  static bool IsWebAddress(std::string_view url);

 private:
  void Note(const std::string& line) const;
  std::string override_, cached_;
  LogFn log_;
};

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
  std::map<std::uint64_t, Mix_Chunk*> chunks_;  // by clip id; null when it could not be made
};

std::unique_ptr<Host> MakeDesktopHost(std::string languageOverride = "", LogFn log = {});
std::unique_ptr<AudioOut> MakeMixerAudio(LogFn log = {}, bool openNow = true);

}  // namespace fr
