// facility-run: the game. Opens the menu in a window, or runs headless for
// screenshots and bots.
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bot/bot.h"
#include "content/levels.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/desktop/desktop.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sqlite/sqlite_prefs.h"

namespace {

constexpr const char* kUsage =
    "usage: facility-run [options]\n"
    "  --data-dir DIR     where the saved game lives (default $XDG_DATA_HOME/facility-run;\n"
    "                     headless runs keep their save in memory unless given one)\n"
    "  --seed N           seed of the game's random numbers (default: from the clock)\n"
    "  --level NAME       level to start in (default: the menu, else the game level)\n"
    "  --language NAME    device language to report, e.g. English, Dutch, Chinese\n"
    "  --headless         no window and no sound; steps --frames frames and exits\n"
    "  --frames N         frames to step headless or before a screenshot (default 1)\n"
    "  --screenshot FILE  step the frames headless, draw one frame into FILE (PNG), exit\n"
    "  --bot RUNS         headless: a bot plays RUNS whole runs (run i with seed N+i) and\n"
    "                     prints each run and a summary\n"
    "  --help             this text\n";

struct Options {
  std::string dataDir, level, language, screenshot;
  unsigned long long seed = 0;
  bool seeded = false, headless = false;
  long frames = 1;
  long botRuns = -1;  // a bot plays this many runs when set
};

int Fail(const std::string& line, int code = 1) {
  std::fprintf(stderr, "facility-run: %s\n", line.c_str());
  return code;
}

bool ParseNumber(const char* s, unsigned long long& out) {
  if (!s || !*s || *s == '-') return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoull(s, &end, 10);
  return errno == 0 && end && *end == '\0';
}

// Parses argv; returns -1 to go on, else the exit code.
int Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const char*& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    const char* v = nullptr;
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--data-dir" || a == "--level" || a == "--language" || a == "--screenshot") {
      if (!value(v) || !*v) return Fail(a + " needs a value (see --help)", 2);
      (a == "--data-dir" ? o.dataDir : a == "--level" ? o.level : a == "--language" ? o.language : o.screenshot) = v;
    } else if (a == "--bot") {
      unsigned long long n = 0;
      if (!value(v) || !ParseNumber(v, n) || n == 0 || n > 1000000ULL)
        return Fail("--bot needs a number of runs from 1 to 1000000 (see --help)", 2);
      o.botRuns = long(n);
    } else if (a == "--seed" || a == "--frames") {
      unsigned long long n = 0;
      if (!value(v) || !ParseNumber(v, n)) return Fail(a + " needs a whole number (see --help)", 2);
      if (a == "--seed") {
        o.seed = n;
        o.seeded = true;
      } else {
        if (n > 100000000ULL) return Fail("--frames is at most 100000000", 2);
        o.frames = long(n);
      }
    } else {
      return Fail("unknown option " + a + " (see --help)", 2);
    }
  }
  return -1;
}

// Creates every missing folder of `dir`; the last one only the player may open.
bool MakeDataDir(const std::string& dir, std::string& error) {
  for (std::size_t i = 1; i <= dir.size(); ++i) {
    if (i != dir.size() && dir[i] != '/') continue;
    const std::string part = dir.substr(0, i);
    const bool last = i == dir.size();
    if (mkdir(part.c_str(), last ? 0700 : 0755) != 0 && errno != EEXIST) {
      error = "cannot create the data folder " + part + ": " + std::strerror(errno);
      return false;
    }
  }
  struct stat st {};
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    error = "the data folder " + dir + " is not a folder";
    return false;
  }
  return true;
}

std::string DefaultDataDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return std::string(x) + "/facility-run";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/facility-run";
  return "facility-run-data";
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (int code = Parse(argc, argv, o); code >= 0) return code;
  // The bot plays headless and keeps every run's save in memory: it never
  // touches a player's. Without --seed, the series starts at seed 1.
  if (o.botRuns > 0)
    return fr::bot::RunBot(o.botRuns, o.seeded ? o.seed : 1, stdout, stderr,
                           o.language.empty() ? "English" : o.language);
  if (!o.screenshot.empty()) o.headless = true;
  // A headless run (a screenshot, a bot) plays on a save of its own: it
  // never touches the player's progress unless given a folder.
  const bool ownSave = !o.dataDir.empty() || !o.headless;
  if (o.dataDir.empty() && !o.headless) o.dataDir = DefaultDataDir();
  std::string error;
  if (ownSave && !MakeDataDir(o.dataDir, error)) return Fail(error);
  if (!o.seeded) o.seed = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());

  auto log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  fr::Services services;
  if (o.headless) {
    services = fr::MakeHeadlessServices(o.seed, o.language.empty() ? "English" : o.language);
  } else {
    if (!fr::DisplayAvailable(error)) return Fail(error);
    if (fr::FindGameFont(error).path.empty()) return Fail(error);
    services.seed = o.seed;
    services.host = fr::MakeDesktopHost(o.language);
    services.audio = fr::MakeMixerAudio(log);
  }
  services.logSink = log;
  if (ownSave) services.prefs = fr::OpenSqlitePrefs(o.dataDir + "/prefs.db", log);
  services.physics = fr::MakeBox2DPhysics();

  fr::Engine engine(std::move(services));
  fr::RegisterLevels(engine);
  if (o.level.empty()) o.level = engine.HasLevel("Menu") ? "Menu" : "SampleScene";
  if (!engine.HasLevel(o.level)) return Fail("there is no level named \"" + o.level + "\" in this build", 2);

  if (!o.headless) {
    fr::DesktopOptions d;
    if (!engine.LoadLevelNow(o.level)) return Fail("the level " + o.level + " could not be loaded");
    if (!fr::RunDesktop(engine, d, error)) return Fail(error);
    return 0;
  }
  if (!engine.LoadLevelNow(o.level)) return Fail("the level " + o.level + " could not be loaded");
  for (long f = 0; f < o.frames; ++f) engine.StepFrame();
  if (!o.screenshot.empty() && !fr::RenderToPNG(engine, o.screenshot, error)) return Fail(error);
  return 0;
}
