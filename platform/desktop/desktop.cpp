#include "platform/desktop/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/sdl/sdl_renderer.h"

namespace fr {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower((unsigned char)c));
  return out;
}

}  // namespace

// ---- the device

DesktopHost::DesktopHost(std::string languageOverride, LogFn log)
    : override_(std::move(languageOverride)), log_(std::move(log)) {}

void DesktopHost::Note(const std::string& line) const { LogTo(log_, line); }

std::string DesktopHost::LanguageName(std::string_view isoCode) {
  static const std::map<std::string, std::string, std::less<>> kNames = {
      {"af", "Afrikaans"},     {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
      {"ca", "Catalan"},       {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
      {"el", "Greek"},         {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
      {"eu", "Basque"},        {"fi", "Finnish"},    {"fo", "Faroese"},    {"fr", "French"},
      {"he", "Hebrew"},        {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
      {"it", "Italian"},       {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"},
      {"lv", "Latvian"},       {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
      {"no", "Norwegian"},     {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
      {"ru", "Russian"},       {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "SerboCroatian"},
      {"hr", "SerboCroatian"}, {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
      {"uk", "Ukrainian"},     {"vi", "Vietnamese"}, {"zh", "Chinese"},
  };
  // "pt_BR", "zh-Hans": only the language part matters.
  const std::string code = Lower(isoCode.substr(0, isoCode.find_first_of("_-.@")));
  auto it = kNames.find(code);
  return it == kNames.end() ? "Unknown" : it->second;
}

std::string DesktopHost::Language() {
  if (!override_.empty()) {
    const std::string named = LanguageName(override_);
    return named == "Unknown" ? override_ : named;
  }
  if (cached_.empty()) {
    cached_ = "Unknown";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
      if (locales[0].language) cached_ = LanguageName(locales[0].language);
      SDL_free(locales);
    }
  }
  return cached_;
}

bool DesktopHost::IsWebAddress(std::string_view url) {
  if (url.size() > 2048) return false;
  const std::string lower = Lower(url);
  std::size_t rest = 0;
  if (lower.rfind("https://", 0) == 0)
    rest = 8;
  else if (lower.rfind("http://", 0) == 0)
    rest = 7;
  else
    return false;
  if (url.size() == rest) return false;
  // No spaces or control characters: the address goes to another program.
  return std::none_of(url.begin(), url.end(), [](char c) { return (unsigned char)c <= 0x20 || c == 0x7f; });
}

void DesktopHost::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    // The address itself stays out of the log; it may carry anything.
    Note("OpenURL: refused an address that is not http or https");
    return;
  }
  // SDL hands the address to the desktop's opener directly, with no shell.
  if (SDL_OpenURL(url.c_str()) != 0)
    Note(std::string("OpenURL: no browser could be started: ") + SDL_GetError());
}

std::unique_ptr<Host> MakeDesktopHost(std::string languageOverride, LogFn log) {
  return std::make_unique<DesktopHost>(std::move(languageOverride), std::move(log));
}

// ---- the window

namespace {

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlDraw> draw;
  bool videoUp = false;
  ~Window() {
    draw.reset();  // its textures belong to the renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// Starts SDL's video. False when there is no display to show a window on.
bool StartVideo(std::string& error) {
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  // Asked before SDL starts, which would otherwise print its own complaints.
  // A web page always has its canvas.
  constexpr bool kInPage =
#ifdef __EMSCRIPTEN__
      true;
#else
      false;
#endif
  if (!kInPage && !(wanted && *wanted) && !(x11 && *x11) && !(wayland && *wayland)) {
    error = "cannot open a window: no display available (is DISPLAY or WAYLAND_DISPLAY set?)";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a window, no display available (") + SDL_GetError() + ")";
    return false;
  }
  // With no display SDL falls back to a driver that draws nowhere; a game
  // nobody can see is no game, unless that driver was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
      !(wanted && std::strcmp(wanted, driver) == 0)) {
    error = "cannot open a window: no display available (is DISPLAY or WAYLAND_DISPLAY set?)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  return true;
}

bool Open(Window& w, const DesktopOptions& options, std::string& error) {
  if (!StartVideo(error)) return false;
  w.videoUp = true;
  // The first click on an unfocused window is a press in the game too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w.window = SDL_CreateWindow("Facility Run", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(320, options.width), std::max(180, options.height), flags);
  if (!w.window) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return false;
  }
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
  if (!w.renderer) {
    error = std::string("cannot draw into the window (") + SDL_GetError() + ")";
    return false;
  }
  w.draw = SdlDraw::Create(w.renderer, error, options.font);
  return w.draw != nullptr;
}

// A mouse position in window coordinates -> canvas coordinates. The window
// and its drawable can differ in size on high-density screens.
Vec2 MouseToCanvas(const Window& w, int mx, int my) {
  int winW = 1, winH = 1, outW = 1, outH = 1;
  SDL_GetWindowSize(w.window, &winW, &winH);
  SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
  const float px = float(mx) * float(outW) / float(std::max(1, winW));
  const float py = float(my) * float(outH) / float(std::max(1, winH));
  return Letterbox::Fit(outW, outH).ToCanvas(px, py);
}

}  // namespace

bool DisplayAvailable(std::string& error) {
  if (!StartVideo(error)) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

struct DesktopWindow::Parts {
  Window w;
  DrawList list;
  std::uint64_t frame = 0;
  Uint64 last = 0;
  double elapsed = 0;
  bool vsynced = false, shot = false;
  bool showStats = false;  // F3
  std::string statsText;
};

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const DesktopOptions& options, std::string& error) {
  std::unique_ptr<DesktopWindow> window(new DesktopWindow);
  window->parts_ = std::make_unique<Parts>();
  window->options_ = options;
  if (!fr::Open(window->parts_->w, options, error)) return nullptr;
  return window;
}

DesktopWindow::~DesktopWindow() = default;

namespace {

// The frame being drawn, read back from the renderer before it is shown.
bool SaveFrame(SDL_Renderer* renderer, const std::string& path, std::string& error) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  bool ok =
      shot && SDL_RenderReadPixels(renderer, nullptr, shot->format->format, shot->pixels, shot->pitch) == 0;
  if (!ok) {
    error = std::string("cannot read the window's frame (") + SDL_GetError() + ")";
  } else {
    ok = SavePNGFile(shot, path, error);
  }
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

}  // namespace

bool RunDesktop(Engine& engine, const DesktopOptions& options, std::string& error) {
  auto window = DesktopWindow::Open(options, error);
  return window && window->Run(engine, error);
}

namespace {

// The frame figures over the top of the game, on a dark band.
void AddStatsOverlay(DrawList& list, const std::string& text) {
  DrawItem band;
  band.x = 0, band.y = 0, band.w = kDesignWidth, band.h = 30;
  band.color = {0, 0, 0, 0.7f};
  list.items.push_back(band);
  DrawItem label;
  label.kind = DrawItem::Kind::Label;
  label.x = 8, label.y = 2, label.w = kDesignWidth - 16, label.h = 26;
  label.color = {1, 1, 0.6f, 1};
  label.text = text;
  label.fontSize = label.minSize = 18;
  label.align = 0;
  label.wrap = false;
  list.items.push_back(std::move(label));
}

}  // namespace

bool DesktopWindow::Run(Engine& engine, std::string& error) {
  for (;;) {
    switch (Frame(engine, error)) {
      case FrameResult::Going:
        break;
      case FrameResult::Ended:
        return true;
      case FrameResult::Failed:
        return false;
    }
  }
}

DesktopWindow::FrameResult DesktopWindow::Frame(Engine& engine, std::string& error) {
  Window& w = parts_->w;
  Parts& p = *parts_;
  const DesktopOptions& options = options_;
  auto* mixer = dynamic_cast<MixerAudio*>(&engine.audio());
  const double frequency = double(SDL_GetPerformanceFrequency());
  const double period = 1.0 / std::max(1, engine.frameRate());
  auto ms = [frequency](Uint64 from, Uint64 to) { return double(to - from) * 1000.0 / frequency; };
  if (p.frame == 0) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w.renderer, &info);
    p.vsynced = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    p.last = SDL_GetPerformanceCounter();
    p.elapsed = period;
  }
  // The end: frames all played, the window closed or the game quit.
  auto ended = [&]() -> FrameResult {
    if (!options.screenshot.empty() && !p.shot) {
      error = "the window was closed before its frame " + std::to_string(options.maxFrames) + " was drawn; " +
              options.screenshot + " was not written";
      return FrameResult::Failed;
    }
    return FrameResult::Ended;
  };
  if (options.maxFrames != 0 && p.frame >= options.maxFrames) return ended();
  bool running = true;
  bool pressed = false;  // a key, button or finger went down this frame
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        running = false;
        break;
      case SDL_KEYDOWN:
        pressed = true;
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
          const bool full = (SDL_GetWindowFlags(w.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
          SDL_SetWindowFullscreen(w.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else if (e.key.keysym.sym == SDLK_F3 && !e.key.repeat) {
          p.showStats = !p.showStats;
          p.statsText.clear();
        } else if (!e.key.repeat && e.key.keysym.sym != SDLK_F3) {
          // By name, through the engine's one input path: Escape is the
          // phone's back key, the arrows and W, A, S, D walk.
          engine.KeyDown(SDL_GetKeyName(e.key.keysym.sym));
        }
        // Ctrl+Q quits from anywhere.
        if (e.key.keysym.sym == SDLK_q && (e.key.keysym.mod & KMOD_CTRL)) running = false;
        break;
      case SDL_KEYUP:
        if (e.key.keysym.sym != SDLK_F11 && e.key.keysym.sym != SDLK_F3)
          engine.KeyUp(SDL_GetKeyName(e.key.keysym.sym));
        break;
      case SDL_MOUSEBUTTONDOWN:
        pressed = true;
        if (e.button.button == SDL_BUTTON_LEFT) engine.PointerDown(MouseToCanvas(w, e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) engine.PointerUp(MouseToCanvas(w, e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        engine.PointerMove(MouseToCanvas(w, e.motion.x, e.motion.y));
        break;
      case SDL_FINGERDOWN:
        pressed = true;
        break;
      case SDL_WINDOWEVENT:
        // A press must not outlive the window losing the mouse (alt-tab
        // mid-drag), or the game would think it still held.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && engine.pointerHeld())
          engine.PointerUp(engine.pointerPosition());
        // Nor a held key: its release goes to the other window.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.ReleaseKeys();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        w.draw->DropCaches();
        break;
      default:
        break;
    }
  }
  if (!running || engine.quitRequested()) return ended();

  // The game's own work: its frame, the draw list and the layout.
  const Uint64 begun = SDL_GetPerformanceCounter();
  // A long stall (a dragged window, a debugger) is not played as one huge step.
  if (options.fixedStep)
    engine.StepFrame();
  else
    engine.StepFrameSeconds(std::min(p.elapsed, 0.25));
  if (options.afterFrame) options.afterFrame(engine);

  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
  engine.BuildDrawList(p.list);
  const std::uint64_t frame = p.frame++;
  if (p.showStats) {
    // Written again twice a second: a text that changed every frame would
    // be laid out every frame.
    if (p.statsText.empty() || frame % 30 == 0) p.statsText = stats_->Line();
    AddStatsOverlay(p.list, p.statsText);
  }
  w.draw->Prepare(p.list, outW, outH);
  const Uint64 laidOut = SDL_GetPerformanceCounter();
  w.draw->Submit();
  if (!options.screenshot.empty() && frame + 1 == options.maxFrames) {
    if (!SaveFrame(w.renderer, options.screenshot, error)) return FrameResult::Failed;
    p.shot = true;
  }
  // The whole frame, short of handing it to the display (which waits for
  // the screen's refresh).
  stats_->Add(ms(begun, laidOut), ms(begun, SDL_GetPerformanceCounter()));
  SDL_RenderPresent(w.renderer);
  // Sound once the first frame is on screen, or where sound may only start
  // with a gesture (a browser), after the first press.
  if (mixer && frame + 1 != options.maxFrames && (options.soundOnFirstPress ? pressed : frame == 0))
    mixer->OpenDevice();

  if (options.pacedByHost) return FrameResult::Going;
  // Without a working vsync (none offered, a minimised window, some
  // virtual displays) the loop would spin; pace it to the frame rate.
  const bool hidden = (SDL_GetWindowFlags(w.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  const double floor = (!p.vsynced || hidden || options.fixedStep) ? period : 1.0 / 240;
  double spent = double(SDL_GetPerformanceCounter() - p.last) / frequency;
  if (spent < floor) SDL_Delay(Uint32((floor - spent) * 1000));
  const Uint64 now = SDL_GetPerformanceCounter();
  p.elapsed = double(now - p.last) / frequency;
  p.last = now;
  return FrameResult::Going;
}

void DesktopWindow::FrameTimeFromHost(double seconds) { parts_->elapsed = seconds; }

}  // namespace fr
