// facility-soak: plays the game headless with random input for many seeds
// and checks at every frame what must always hold. A failing seed prints
// the seed and the frame, and writes its run as a record that plays again
// to the same failure (here with --replay, or in facility-run --replay).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game_version.h"
#include "content/levels.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/headless/headless.h"
#include "platform/replay.h"
#include "platform/sqlite/sqlite_prefs.h"
#include "run/game_manager.h"
#include "run/scene_catalogue.h"
#include "soak/invariants.h"
#include "soak/random_player.h"

namespace {

constexpr const char* kUsage =
    "usage: facility-soak [options]\n"
    "  --seeds N        play seeds FIRST .. FIRST+N-1 (default 1)\n"
    "  --first N        the first seed (default 1)\n"
    "  --frames N       frames to play each seed (default 10000)\n"
    "  --ads MODE       how the ads network answers: fill (default), never or fail\n"
    "  --data-dir DIR   play on the save in DIR (prefs.db) instead of one in memory\n"
    "  --record-dir DIR where a failing seed's record goes (default: the current folder)\n"
    "  --replay FILE    play a failing seed's record again, checking every frame\n";

struct Options {
  unsigned long long first = 1, seeds = 1, frames = 10000;
  fr::AdsMode ads = fr::AdsMode::Fill;
  std::string dataDir, recordDir = ".", replay;
};

bool Number(const char* s, unsigned long long& out) {
  if (!s || !*s || *s == '-') return false;
  char* end = nullptr;
  out = std::strtoull(s, &end, 10);
  return end && *end == '\0';
}

// Returns -1 to go on, else the exit code.
int Parse(int argc, char** argv, Options& o) {
  auto bad = [](const std::string& line) {
    std::fprintf(stderr, "facility-soak: %s (see --help)\n", line.c_str());
    return 2;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (i + 1 >= argc) return bad("unknown option or missing value: " + a);
    const char* v = argv[++i];
    if (a == "--seeds" || a == "--first" || a == "--frames") {
      unsigned long long n = 0;
      if (!Number(v, n)) return bad(a + " needs a number");
      (a == "--seeds" ? o.seeds : a == "--first" ? o.first : o.frames) = n;
    } else if (a == "--ads") {
      if (!fr::ParseAdsMode(v, o.ads)) return bad("--ads needs fill, never or fail");
    } else if (a == "--data-dir") {
      o.dataDir = v;
    } else if (a == "--record-dir") {
      o.recordDir = v;
    } else if (a == "--replay") {
      o.replay = v;
    } else {
      return bad("unknown option " + a);
    }
  }
  return -1;
}

fr::Services MakeServices(std::uint64_t seed, const std::string& language, const Options& o) {
  fr::Services s = fr::MakeHeadlessServices(seed, language);
  s.physics = fr::MakeBox2DPhysics();
  s.ads = std::make_unique<fr::AdsSdk>(fr::AdsSdk::Options{o.ads});
  if (!o.dataDir.empty())
    s.prefs = fr::OpenSqlitePrefs(
        o.dataDir + "/prefs.db", [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
  return s;
}

// What a seed's play went through, for the closing figures.
struct Figures {
  std::set<std::string> scenes, levels;
  unsigned long long overBudget = 0, overLoading = 0;
  double slowestMs = 0;
  std::string level;
  void Frame(fr::Engine& e, double ms) {
    // A level is built in the frame that asked for it.
    const bool loaded = e.levelName() != level;
    level = e.levelName();
    std::string scene;
    if (const fr::Obj gm = e.Find("GameManager"))
      if (auto* g = gm->Get<fr::GameManager>(); g && g->CurrentSceneObject)
        scene = g->CurrentSceneObject->name;
    if (!scene.empty()) scenes.insert(scene);
    levels.insert(e.levelName());
    if (ms > 1000.0 / 60) {
      ++overBudget;
      overLoading += loaded;
      std::printf("soak: frame %llu took %.2f ms (%s%s)\n", (unsigned long long)e.frameCount(), ms,
                  loaded ? "loading " : "",
                  loaded          ? level.c_str()
                  : scene.empty() ? "no scene"
                                  : scene.c_str());
    }
    if (ms > slowestMs) slowestMs = ms;
  }
};

// The scenes of the game level, by name.
std::vector<std::string> Catalogue() {
  fr::Engine e(MakeServices(1, "English", Options{}));
  fr::RegisterLevels(e);
  e.LoadLevelNow("SampleScene");
  std::vector<std::string> names;
  for (const fr::SceneEntry& entry : fr::LevelScenes(e)) names.push_back(entry.name);
  return names;
}

// Random play seldom gets far into the story: every even seed starts its
// first session in the game level with one scene of the catalogue on show,
// in turn, so that the endings and the story's rooms are played too. A
// record that starts in the game level is such a session.
std::string FirstScene(std::uint64_t seed) {
  static const std::vector<std::string> names = Catalogue();
  if (seed % 2 != 0 || names.empty()) return {};
  return names[std::size_t((seed / 2) % names.size())];
}

// Loads the level a session starts in, with its first scene.
bool StartIn(fr::Engine& e, const std::string& level, const std::string& scene) {
  if (!e.LoadLevelNow(level)) return false;
  std::string error;
  if (!scene.empty() && !fr::ShowScene(e, scene, error)) {
    std::fprintf(stderr, "facility-soak: %s\n", error.c_str());
    return false;
  }
  return true;
}

// Steps one frame, timed.
double Step(fr::Engine& e) {
  const auto t0 = std::chrono::steady_clock::now();
  e.StepFrame();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

int Replay(const Options& o) {
  fr::ReplayRecord r;
  std::string error;
  if (!fr::ReadReplay(o.replay, fr::GameVersion(), r, error)) {
    std::fprintf(stderr, "facility-soak: %s\n", error.c_str());
    return 2;
  }
  fr::ReplayPlayer player(r);
  // On a store of the record's own, never the given folder.
  Options own;
  own.ads = o.ads;
  fr::Services s = MakeServices(r.seed, r.language, own);
  player.Wrap(s);
  fr::Engine e(std::move(s));
  fr::RegisterLevels(e);
  if (!StartIn(e, r.level, r.level == "SampleScene" ? FirstScene(r.seed) : "")) return 2;
  player.Attach(e);
  fr::soak::Invariants check;
  while (!player.done(e)) {
    e.StepFrame();
    if (const std::string broke = check.Check(e); !broke.empty()) {
      std::printf("soak: seed %llu frame %llu: %s\n", (unsigned long long)r.seed,
                  (unsigned long long)e.frameCount(), broke.c_str());
      return 1;
    }
  }
  std::printf("soak: the record of seed %llu played %llu frames with nothing broken\n",
              (unsigned long long)r.seed, (unsigned long long)e.frameCount());
  return 0;
}

// Plays one session of a seed until `frames` are played or the player
// quits the game; false when something broke.
bool Session(std::uint64_t seed, const std::string& scene, unsigned long long& frames, const Options& o,
             Figures& f) {
  fr::ReplayRecorder recorder(fr::GameVersion(), seed);
  fr::Services s = MakeServices(seed, "English", o);
  recorder.Wrap(s);
  fr::Engine e(std::move(s));
  fr::RegisterLevels(e);
  if (!StartIn(e, scene.empty() ? "Menu" : "SampleScene", scene)) return false;
  recorder.Attach(e);
  fr::soak::RandomPlayer player(seed);
  fr::soak::Invariants check;
  for (; frames < o.frames && !e.quitRequested(); ++frames) {
    player.Play(e);
    f.Frame(e, Step(e));
    if (const std::string broke = check.Check(e); !broke.empty()) {
      std::printf("soak: seed %llu frame %llu: %s\n", (unsigned long long)seed,
                  (unsigned long long)e.frameCount(), broke.c_str());
      const std::string file = o.recordDir + "/soak-seed-" + std::to_string(seed) + ".replay";
      std::string error;
      if (fr::WriteReplay(file, recorder.Finish(e), error))
        std::printf("soak: replay it with: facility-soak --replay %s%s%s\n", file.c_str(),
                    o.ads == fr::AdsMode::Fill ? "" : " --ads ",
                    o.ads == fr::AdsMode::Fill ? "" : fr::AdsModeName(o.ads));
      else
        std::printf("soak: could not write its record: %s\n", error.c_str());
      return false;
    }
  }
  return true;
}

// Plays one seed: when the player quits, the game is opened again (a
// session of its own, seeded from the seed and the session's number) until
// the frames are played. False when something broke.
bool Soak(std::uint64_t seed, const Options& o, Figures& all) {
  Figures f;
  unsigned long long frames = 0;
  int sessions = 0;
  bool ok = true;
  while (ok && frames < o.frames) {
    const std::uint64_t sessionSeed = sessions == 0 ? seed : seed * 1000003ULL + std::uint64_t(sessions);
    ok = Session(sessionSeed, sessions == 0 ? FirstScene(seed) : "", frames, o, f);
    ++sessions;
  }
  std::printf(
      "soak: seed %llu: %llu frames in %d sessions, %zu scenes, slowest frame %.2f ms, %llu over 1/60 s, "
      "%llu of "
      "them loading a level%s\n",
      (unsigned long long)seed, frames, sessions, f.scenes.size(), f.slowestMs, f.overBudget, f.overLoading,
      ok ? "" : ", FAILED");
  std::string names;
  for (const std::string& name : f.scenes) names += (names.empty() ? "" : ", ") + name;
  std::printf("soak: seed %llu scenes: %s\n", (unsigned long long)seed, names.c_str());
  all.scenes.insert(f.scenes.begin(), f.scenes.end());
  all.levels.insert(f.levels.begin(), f.levels.end());
  all.overBudget += f.overBudget;
  if (f.slowestMs > all.slowestMs) all.slowestMs = f.slowestMs;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (const int code = Parse(argc, argv, o); code >= 0) return code;
  if (!o.replay.empty()) return Replay(o);
  Figures all;
  unsigned long long failed = 0;
  for (unsigned long long seed = o.first; seed < o.first + o.seeds; ++seed)
    if (!Soak(seed, o, all)) ++failed;
  const std::size_t catalogue = Catalogue().size();
  std::printf(
      "soak: %llu seeds x %llu frames: %llu failed; %zu of %zu scenes seen, %zu levels; slowest frame %.2f "
      "ms, "
      "%llu frames over 1/60 s\n",
      o.seeds, o.frames, failed, all.scenes.size(), catalogue, all.levels.size(), all.slowestMs,
      all.overBudget);
  return failed ? 1 : 0;
}
