// facility-run: the game. Opens the menu in a window, or runs headless for
// screenshots and bots.
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "app/game_version.h"
#include "app/log_file.h"
#include "bot/bot.h"
#include "bot/jobs.h"
#include "content/levels.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/desktop/desktop.h"
#include "platform/engine.h"
#include "platform/frame_stats.h"
#include "platform/headless/headless.h"
#include "platform/replay.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sqlite/save_lock.h"
#include "platform/sqlite/sqlite_prefs.h"
#include "run/scene_catalogue.h"

namespace {

constexpr const char* kUsage =
    "usage: facility-run [options]\n"
    "  --data-dir DIR     where the saved game lives (default $XDG_DATA_HOME/facility-run;\n"
    "                     headless runs keep their save in memory unless given one);\n"
    "                     the game's diagnostic lines go to DIR/facility-run.log\n"
    "  --seed N           seed of the game's random numbers (default: from the clock)\n"
    "  --level NAME       level to start in (default: the menu, else the game level)\n"
    "  --language NAME    device language to report, e.g. English, Dutch, Chinese\n"
    "  --headless         no window and no sound; steps --frames frames and exits\n"
    "  --frames N         frames to step headless or before a screenshot (default 1);\n"
    "                     in a window, plays N frames and exits (default: until closed)\n"
    "  --screenshot FILE  step the frames headless, draw one frame into FILE (PNG), exit\n"
    "  --ads MODE         how the stand-in ads network answers: fill (default, after a\n"
    "                     short delay), never, or fail\n"
    "  --record FILE      write the run (seed, store, every input by frame) to FILE\n"
    "                     when it ends; a window then plays exact 1/60 s frames\n"
    "  --replay FILE      play a recorded run again, headless or in the window, with\n"
    "                     its seed, level and language, on a store of its own; says\n"
    "                     whether it ended as recorded (exit 1 when not). It plays\n"
    "                     the recorded frames (--frames N: N frames, past the end\n"
    "                     with no input); in a window the game then goes on under\n"
    "                     the mouse until the window is closed\n"
    "  --list-scenes      list the scene templates of the game level, and exit\n"
    "  --scene NAME       show that scene at once instead of the director's pick\n"
    "                     (with --screenshot: one picture of it)\n"
    "  --window           with --screenshot: play the frames in a window and write the\n"
    "                     window's last frame\n"
    "  --bot RUNS         headless: a bot plays RUNS whole runs (run i with seed N+i) and\n"
    "                     prints each run and a summary; with --record FILE, each run\n"
    "                     is recorded (several runs: a FILE pattern, %d the run's number)\n"
    "  --jobs N           with --bot: play the runs on N processes at once (default: one\n"
    "                     a core); every run is still the run of its seed\n"
    "  --stats            at exit, print the frames played and the median, 99th\n"
    "                     percentile and longest of the game's own work per frame and\n"
    "                     of the whole frame, in ms (headless: each frame is drawn)\n"
    "  --version          print the game's version, and exit\n"
    "  --verbose          also print the game's diagnostic lines on standard error\n"
    "  --help             this text\n";

struct Options {
  std::string dataDir, level, language, screenshot;
  fr::AdsMode ads = fr::AdsMode::Fill;
  std::string record, replay, scene;
  bool listScenes = false;
  unsigned long long seed = 0;
  bool seeded = false, headless = false, window = false, framesGiven = false, stats = false, verbose = false;
  long frames = 1;
  long botRuns = -1;  // a bot plays this many runs when set
  int jobs = 0;       // bot processes; 0: one a core
};

int Fail(const std::string& line, int code = 1) {
  std::fprintf(stderr, "facility-run: %s\n", line.c_str());
  return code;
}

// Digits only: no sign, no space, no base.
bool ParseNumber(const char* s, unsigned long long& out) {
  if (!s || !*s) return false;
  for (const char* c = s; *c; ++c)
    if (*c < '0' || *c > '9') return false;
  errno = 0;
  out = std::strtoull(s, nullptr, 10);
  return errno == 0;
}

bool IsLevel(const std::string& name) {
  for (const std::string& l : fr::LevelNames())
    if (l == name) return true;
  return false;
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
    } else if (a == "--version") {
      std::printf("facility-run %s\n", fr::GameVersion());
      return 0;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--list-scenes") {
      o.listScenes = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--record" || a == "--replay" || a == "--scene") {
      if (!value(v) || !*v) return Fail(a + " needs a value (see --help)", 2);
      (a == "--record" ? o.record : a == "--replay" ? o.replay : o.scene) = v;
    } else if (a == "--window") {
      o.window = true;
    } else if (a == "--data-dir" || a == "--level" || a == "--language" || a == "--screenshot") {
      if (!value(v) || !*v) return Fail(a + " needs a value (see --help)", 2);
      (a == "--data-dir" ? o.dataDir : a == "--level" ? o.level : a == "--language" ? o.language : o.screenshot) = v;
    } else if (a == "--ads") {
      if (!value(v) || !fr::ParseAdsMode(v, o.ads))
        return Fail("--ads needs fill, never or fail (see --help)", 2);
    } else if (a == "--bot") {
      unsigned long long n = 0;
      if (!value(v) || !ParseNumber(v, n) || n == 0 || n > 1000000ULL)
        return Fail("--bot needs a number of runs from 1 to 1000000 (see --help)", 2);
      o.botRuns = long(n);
    } else if (a == "--jobs") {
      unsigned long long n = 0;
      if (!value(v) || !ParseNumber(v, n) || n == 0 || n > 1024)
        return Fail("--jobs needs a number of processes from 1 to 1024 (see --help)", 2);
      o.jobs = int(n);
    } else if (a == "--seed" || a == "--frames") {
      unsigned long long n = 0;
      if (!value(v) || !ParseNumber(v, n)) return Fail(a + " needs a whole number (see --help)", 2);
      if (a == "--seed") {
        o.seed = n;
        o.seeded = true;
      } else {
        if (n > 100000000ULL) return Fail("--frames is at most 100000000", 2);
        o.frames = long(n);
        o.framesGiven = true;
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

// Watches a replay frame by frame and judges it at its recorded length;
// what the run does after that (a window left open, more --frames) is not
// judged. With `handOver` the game then takes the window's own input: a
// bot's run ends as the outcome shows, and the viewer may want to close the
// ad on show and read the death screen.
class ReplayJudge {
 public:
  ReplayJudge(fr::ReplayPlayer& player, bool handOver) : player_(player), handOver_(handOver) {}
  // After every frame stepped.
  void Look(fr::Engine& engine) {
    if (judged_) return;
    watch_.Look(engine);
    Judge(engine);
  }
  // Judges once the recorded frames are played.
  void Judge(fr::Engine& engine) {
    if (judged_ || !player_.done(engine)) return;
    judged_ = true;
    if (handOver_) engine.SetInputFeed(nullptr);
    // What the replayed run shows, as the bot prints a run of its own.
    if (!watch_.outcome().empty())
      std::printf("replay: %zu scenes, %s\n", watch_.scenes().size(), watch_.outcome().c_str());
    if (const std::string diff = player_.Compare(); !diff.empty()) {
      code_ = Fail("replay: the run went differently from its recording: " + diff);
    } else {
      std::printf("replay: %llu frames, ended as recorded\n", Frames());
    }
    std::fflush(stdout);
  }
  // The exit code, once the replay stopped.
  int Verdict(const fr::Engine& engine) const {
    if (!judged_)
      std::printf("replay: stopped at frame %llu of %llu\n",
                  static_cast<unsigned long long>(engine.frameCount()), Frames());
    return code_;
  }

 private:
  unsigned long long Frames() const { return static_cast<unsigned long long>(player_.record().frames); }
  fr::ReplayPlayer& player_;
  fr::bot::RunWatch watch_;
  bool handOver_ = false;
  bool judged_ = false;
  int code_ = 0;
};

// After the run: the recording written, the picture drawn, the replay's
// verdict.
int Finish(fr::Engine& engine, const Options& o, fr::ReplayRecorder* recorder, const ReplayJudge* judge,
           bool drawHeadless = true) {
  std::string error;
  if (recorder) {
    const fr::ReplayRecord r = recorder->Finish(engine);
    if (!fr::WriteReplay(o.record, r, error)) return Fail(error);
    std::printf("recorded %llu frames and %zu input events to %s\n", static_cast<unsigned long long>(r.frames),
                r.input.size(), o.record.c_str());
  }
  if (drawHeadless && !o.screenshot.empty() && !fr::RenderToPNG(engine, o.screenshot, error)) return Fail(error);
  return judge ? judge->Verdict(engine) : 0;
}

// The progress of a session whose data folder cannot be had: kept in
// memory, and the corner notice says that it is not saved.
class UnsavedPrefs final : public fr::MemoryPrefs {
 public:
  explicit UnsavedPrefs(std::string why) : why_(std::move(why)) {}
  Status status() const override { return {false, why_}; }

 private:
  std::string why_;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (int code = Parse(argc, argv, o); code >= 0) return code;
  // The bot plays headless and keeps every run's save in memory: it never
  // touches a player's. Without --seed, the series starts at seed 1.
  // With --record, each run is written for --replay: one file for a single
  // run, else a pattern whose "%d" becomes the run's number.
  if (o.botRuns > 0) {
    if (o.botRuns > 1 && !o.record.empty() && o.record.find("%d") == std::string::npos)
      return Fail("--record with --bot of more than one run needs a file pattern with %d (see --help)", 2);
    return fr::bot::RunBot(o.botRuns, o.seeded ? o.seed : 1, stdout, stderr,
                           o.language.empty() ? "English" : o.language, o.record, fr::GameVersion(),
                           o.jobs > 0 ? o.jobs : fr::bot::DefaultJobs());
  }
  if (o.window && o.headless) return Fail("--window and --headless exclude each other (see --help)", 2);
  if (o.listScenes || (!o.screenshot.empty() && !o.window)) o.headless = true;
  std::string error;

  // A replay brings its own seed, level and language, and plays on a store
  // of its own filled as the recorded run found it.
  std::unique_ptr<fr::ReplayPlayer> replay;
  std::unique_ptr<fr::ReplayRecorder> recorder;
  if (!o.replay.empty()) {
    if (o.seeded || !o.level.empty() || !o.language.empty() || !o.dataDir.empty() || !o.record.empty() ||
        !o.scene.empty() || o.listScenes)
      return Fail("--replay takes its seed, level, language and store from the file (see --help)", 2);
    fr::ReplayRecord r;
    if (!fr::ReadReplay(o.replay, fr::GameVersion(), r, error)) return Fail(error);
    // A file of this version naming a level it does not have is no replay
    // of it.
    if (!IsLevel(r.level))
      return Fail("the replay " + o.replay + " is damaged (it plays a level \"" + r.level +
                  "\" this version does not have)");
    o.seed = r.seed;
    o.seeded = true;
    o.level = r.level;
    o.language = r.language;
    replay = std::make_unique<fr::ReplayPlayer>(std::move(r));
  }
  if (!o.record.empty() && !o.scene.empty())
    return Fail("--record plays the game as it comes; it cannot start in a chosen --scene", 2);
  // Scenes are shown in the game level unless another is named.
  if ((o.listScenes || !o.scene.empty()) && o.level.empty()) o.level = "SampleScene";
  // A level is checked by its name before anything is opened or made for it.
  if (!o.level.empty() && !IsLevel(o.level))
    return Fail("there is no level named \"" + o.level + "\" in this build", 2);
  // A replay plays its recorded frames unless --frames says how many: fewer
  // stop early, more play on past its end with no input.
  const std::uint64_t replayFrames =
      !replay ? 0 : o.framesGiven ? std::uint64_t(o.frames) : replay->record().frames;
  std::unique_ptr<ReplayJudge> judge;
  if (replay) judge = std::make_unique<ReplayJudge>(*replay, /*handOver=*/!o.headless);

  // A headless run (a screenshot, a bot) plays on a save of its own: it
  // never touches the player's progress unless given a folder.
  const bool ownSave = !replay && (!o.dataDir.empty() || !o.headless);
  if (o.dataDir.empty() && ownSave) o.dataDir = DefaultDataDir();

  // One copy of the game at a time on a save: a second one (a double click on
  // the menu entry) would write over the first one's progress. It is refused
  // before it opens a window when the folder is there already.
  std::unique_ptr<fr::SaveFolderLock> saveLock;
  bool lockTried = false;
  auto lockSave = [&]() {
    lockTried = true;
    std::string why;
    const auto r = fr::SaveFolderLock::Take(o.dataDir, saveLock, why);
    if (r == fr::SaveFolderLock::Result::Unlockable) std::fprintf(stderr, "facility-run: %s\n", why.c_str());
    if (r == fr::SaveFolderLock::Result::Busy) error = why;
    return r != fr::SaveFolderLock::Result::Busy;
  };
  struct stat dataDirStat {};
  if (ownSave && stat(o.dataDir.c_str(), &dataDirStat) == 0 && S_ISDIR(dataDirStat.st_mode) && !lockSave())
    return Fail(error);

  // The window first: a machine that cannot show it gets one line, and
  // nothing is made on its disk.
  std::unique_ptr<fr::DesktopWindow> window;
  if (!o.headless) {
    fr::DesktopOptions d;
    if (o.framesGiven || !o.screenshot.empty()) d.maxFrames = replay ? replayFrames : std::uint64_t(o.frames);
    d.screenshot = o.screenshot;
    // A recorded or replayed run plays exact frames. A replay is judged at
    // its recorded end; the window then shows what follows (an ending told
    // to its last line, the death screen) until it is closed.
    d.fixedStep = !o.record.empty() || replay;
    if (judge) d.afterFrame = [&judge](fr::Engine& e) { judge->Look(e); };
    // Opening the window is what tells whether there is a display: SDL's
    // video is started once, not once to ask and once to open.
    d.font = fr::FindGameFont(error);
    if (d.font.path.empty()) return Fail(error);
    window = fr::DesktopWindow::Open(d, error);
    if (!window) return Fail(error);
  }
  // The game's diagnostic lines go to a small file in the data folder, and
  // to the terminal only with --verbose; warnings and errors (a save that
  // cannot be written, no sound) go to both.
  std::unique_ptr<fr::LogFile> logFile;
  auto print = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  auto diagnostic = [&logFile, &print, verbose = o.verbose](const std::string& line) {
    if (logFile) logFile->Write(line);
    if (verbose) print(line);
  };
  auto log = [&logFile, &print](const std::string& line) {
    if (logFile) logFile->Write(line);
    print(line);
  };
  // A data folder that cannot be made or is no folder: the session goes on
  // in memory, as on a read-only disk, and says so once.
  std::string unsavedWhy;
  if (ownSave && !MakeDataDir(o.dataDir, error)) {
    unsavedWhy = error;
    print("facility-run: " + error + "; your progress is not saved this session");
  } else if (ownSave) {
    if (!lockTried && !lockSave()) return Fail(error);
    logFile = std::make_unique<fr::LogFile>(o.dataDir);
  }
  if (!o.seeded) o.seed = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());

  fr::Services services;
  if (o.headless) {
    services = fr::MakeHeadlessServices(o.seed, o.language.empty() ? "English" : o.language);
  } else {
    services.seed = o.seed;
    // A replay reports the recorded language and opens no web pages again.
    if (replay)
      services.host = std::make_unique<fr::HeadlessHost>(o.language);
    else
      services.host = fr::MakeDesktopHost(o.language, log);
    // Opened by the window once its first frame is on screen.
    services.audio = fr::MakeMixerAudio(log, /*openNow=*/false);
  }
  services.logSink = diagnostic;
  // Warnings reach the log file and the terminal through logSink with
  // --verbose, or here without it.
  if (!o.verbose) services.warnSink = print;
  if (ownSave && !unsavedWhy.empty())
    services.prefs = std::make_unique<UnsavedPrefs>(unsavedWhy);
  else if (ownSave)
    services.prefs = fr::OpenSqlitePrefs(o.dataDir + "/prefs.db", log);
  services.physics = fr::MakeBox2DPhysics();
  services.ads = std::make_unique<fr::AdsSdk>(fr::AdsSdk::Options{o.ads});
  if (!o.record.empty()) {
    recorder = std::make_unique<fr::ReplayRecorder>(fr::GameVersion(), o.seed);
    recorder->Wrap(services);
  }
  if (replay) replay->Wrap(services);

  fr::Engine engine(std::move(services));
  fr::RegisterLevels(engine);
  if (o.level.empty()) o.level = engine.HasLevel("Menu") ? "Menu" : "SampleScene";
  if (!engine.HasLevel(o.level)) return Fail("there is no level named \"" + o.level + "\" in this build", 2);
  if (!engine.LoadLevelNow(o.level)) return Fail("the level " + o.level + " could not be loaded");

  if (o.listScenes) {
    for (const fr::SceneEntry& e : fr::LevelScenes(engine)) std::printf("%s\t%s\n", e.name.c_str(), e.where.c_str());
    return 0;
  }
  if (!o.scene.empty() && !fr::ShowScene(engine, o.scene, error)) return Fail(error, 2);
  if (recorder) recorder->Attach(engine);
  if (replay) replay->Attach(engine);

  if (window) {
    if (!window->Run(engine, error)) return Fail(error);
    if (o.stats) std::printf("%s\n", window->stats().Line().c_str());
    // The window has written its own picture.
    return Finish(engine, o, recorder.get(), judge.get(), /*drawHeadless=*/false);
  }
  // With --stats each frame is timed, and drawn as the window would.
  std::unique_ptr<fr::HeadlessRenderer> statsRenderer;
  if (o.stats && !(statsRenderer = fr::HeadlessRenderer::Create(error))) return Fail(error);
  fr::FrameStats stats;
  fr::DrawList statsList;
  auto step = [&] {
    if (!statsRenderer) return engine.StepFrame();
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    const auto begun = Clock::now();
    engine.StepFrame();
    engine.BuildDrawList(statsList);
    statsRenderer->Prepare(statsList);
    const auto laidOut = Clock::now();
    statsRenderer->Submit();
    stats.Add(ms(laidOut - begun), ms(Clock::now() - begun));
  };
  if (judge) {
    judge->Judge(engine);  // a record of no frames
    while (engine.frameCount() < replayFrames) {
      step();
      judge->Look(engine);
    }
  } else {
    for (long f = 0; f < o.frames && !engine.quitRequested(); ++f) step();
  }
  if (o.stats) std::printf("%s\n", stats.Line().c_str());
  return Finish(engine, o, recorder.get(), judge.get());
}
