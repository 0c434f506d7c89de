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
#include "platform/desktop/mixer_audio.h"
#include "platform/frame_stats.h"
#include "platform/sdl/sdl_renderer.h"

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
  // Called after every frame is stepped, before it is drawn.
  std::function<void(Engine&)> afterFrame;
  FontFile font;  // empty: looked up when the window opens
  // Sound opens after the first key or button press instead of the first
  // frame (a browser plays no sound before a gesture).
  bool soundOnFirstPress = false;
  // Something else paces the frames (a browser's animation frames): Frame
  // neither waits nor measures, and the host tells the frame's length.
  bool pacedByHost = false;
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
  // One frame of Run: input, the engine's step, drawing, and (unless
  // options.pacedByHost) the wait for the next frame.
  enum class FrameResult { Going, Ended, Failed };
  FrameResult Frame(Engine& engine, std::string& error);
  // With options.pacedByHost: the length of the next frame, in seconds.
  void FrameTimeFromHost(double seconds);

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

std::unique_ptr<Host> MakeDesktopHost(std::string languageOverride = "", LogFn log = {});

}  // namespace fr
