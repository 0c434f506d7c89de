// Figures of the game itself, for bench/run: fixed ticks per second of the
// game level headless, one headless frame at 1280x720, and the time of each
// save write. Prints one line of figures per run.
//
//   game_bench ticks start|ordinary [FRAMES]
//                                     ticks per second with that scene on show
//   game_bench frame                  milliseconds per headless frame (median)
//   game_bench saves DIR              save write times over 10,000 writes
//   game_bench objects N              ticks per second with N objects on show
//                                     in a synthetic scene
//   game_bench savefile DIR RUNS      the save's size on disk after RUNS bot
//                                     runs played one after another on it
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bot/bot.h"
#include "content/levels.h"
#include "platform/ads.h"
#include "platform/animator.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/sqlite/sqlite_prefs.h"
#include "run/game_manager.h"
#include "run/keys.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The game level as a player starts it, with the start scene on show, or
// with the first ordinary scene of the story on show.
std::unique_ptr<fr::Engine> GameLevel(bool ordinary, int frameRate = 60) {
  fr::Services s = fr::MakeHeadlessServices(7);
  s.frameRate = frameRate;
  s.physics = fr::MakeBox2DPhysics();
  // No ad fills: a full-screen ad stops the fixed ticks while it shows, and
  // the figure is the game's own work with a scene on show.
  s.ads = std::make_unique<fr::AdsSdk>(fr::AdsSdk::Options{fr::AdsMode::Never});
  if (ordinary) s.prefs->SetInt(fr::keys::kIsGameStarted, 1);
  auto e = std::make_unique<fr::Engine>(std::move(s));
  fr::RegisterLevels(*e);
  e->LoadLevelNow("SampleScene");
  // Past the transition: the scene is on show.
  for (int i = 0; i < (ordinary ? 340 : 30) * frameRate / 60; ++i) e->StepFrame();
  return e;
}

// Kept out of line so that a profiler can count this loop alone
// (valgrind --tool=callgrind --toggle-collect=*StepFrames*).
[[gnu::noinline]] void StepFrames(fr::Engine& e, int frames) {
  for (int i = 0; i < frames; ++i) e.StepFrame();
}

// With `frames` > 0 exactly that many frames are stepped (for a profiler's
// instruction count); otherwise as many as fit in two seconds.
int Ticks(bool ordinary, int frames) {
  // 50 frames a second: one fixed tick in every frame, as the game's
  // busiest pattern.
  auto e = GameLevel(ordinary, 50);
  const fr::Object* scene = e->Find("GameManager")->Get<fr::GameManager>()->CurrentSceneObject.get();
  if (!scene) {
    std::fprintf(stderr, "no scene on show\n");
    return 1;
  }
  // Each frame carries one fixed tick and the frame's own work (Update,
  // animators, the end of the frame). Nobody plays the scene: one that ends
  // on a timer shows what comes next.
  const std::uint64_t before = e->fixedTickCount();
  const auto start = Clock::now();
  double spent = 0;
  if (frames > 0) {
    StepFrames(*e, frames);
    spent = Seconds(Clock::now() - start);
  }
  while (frames <= 0 && spent < 2.0) {
    StepFrames(*e, 1000);
    spent = Seconds(Clock::now() - start);
  }
  const double ticks = double(e->fixedTickCount() - before);
  std::printf("ticks_per_second %.0f scene %s\n", ticks / spent, scene->name.c_str());
  return 0;
}

int Frame() {
  auto e = GameLevel(true);
  std::string error;
  auto renderer = fr::HeadlessRenderer::Create(error);
  if (!renderer) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  fr::DrawList list;
  std::vector<double> ms;
  for (int i = 0; i < 300; ++i) {
    const auto start = Clock::now();
    e->StepFrame();
    e->BuildDrawList(list);
    renderer->Draw(list);
    ms.push_back(Seconds(Clock::now() - start) * 1000);
  }
  std::sort(ms.begin(), ms.end());
  std::printf("frame_ms %.3f\n", ms[ms.size() / 2]);
  return 0;
}

// A thing on show in the synthetic scene: it drifts on a circle every fixed
// tick, as the game's figures and stalkers move.
class Drifter : public fr::Behaviour {
 public:
  float phase = 0;
  void FixedUpdate() override {
    phase += engine().deltaTime();
    gameObject().localPosition = {centre.x + 40 * std::cos(phase), centre.y + 40 * std::sin(phase), 0};
  }
  fr::Vec2 centre;
};

// Ticks per second with `count` objects on show: each drawn, each moved by
// a behaviour every fixed tick, one in four a trigger that meets others, one
// in eight with an animator that tints it.
int Objects(int count, int frames) {
  fr::Services s = fr::MakeHeadlessServices(7);
  s.frameRate = 50;
  s.physics = fr::MakeBox2DPhysics();
  s.ads = std::make_unique<fr::AdsSdk>(fr::AdsSdk::Options{fr::AdsMode::Never});
  fr::Engine e(std::move(s));
  auto tint = std::make_shared<fr::Clip>();
  tint->length = 1;
  tint->loop = true;
  tint->tracks.push_back({"", fr::Clip::Property::Tint, {{0, {1, 1, 1, 1}}, {0.5f, {1, 0.5f, 0.5f, 1}}, {1, {1, 1, 1, 1}}}});
  auto pulse = std::make_shared<fr::AnimController>();
  pulse->states.push_back({"Pulse", tint, 1});
  e.RegisterLevel("Objects", [count, pulse](fr::Engine& en) {
    for (int i = 0; i < count; ++i) {
      fr::Object& o = en.Create("thing" + std::to_string(i));
      auto& im = o.Add<fr::Image>();
      im.size = {24, 24};
      auto& d = o.Add<Drifter>();
      d.centre = {float(i % 40) * 30 - 600, float(i / 40 % 24) * 28 - 330};
      d.phase = float(i);
      if (i % 4 == 0) o.Add<fr::BoxCollider2D>(fr::Vec2{24, 24}, true);
      if (i % 8 == 0) o.Add<fr::Animator>().controller = pulse;
    }
  });
  e.LoadLevelNow("Objects");
  for (int i = 0; i < 50; ++i) e.StepFrame();
  const std::uint64_t before = e.fixedTickCount();
  const auto start = Clock::now();
  double spent = 0;
  if (frames > 0) {
    StepFrames(e, frames);
    spent = Seconds(Clock::now() - start);
  }
  while (frames <= 0 && spent < 2.0) {
    StepFrames(e, 200);
    spent = Seconds(Clock::now() - start);
  }
  std::printf("ticks_per_second %.0f objects %d\n", double(e.fixedTickCount() - before) / spent, count);
  return 0;
}

// The save a player keeps over many runs: RUNS bot runs, one after another,
// each on the same save file, as a player plays run after run.
int SaveFile(const std::string& dir, long runs) {
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/prefs.db";
  auto quiet = [](const std::string&) {};
  fr::bot::RunHooks hooks;
  hooks.store = [&] { return fr::OpenSqlitePrefs(path, quiet); };
  for (long i = 0; i < runs; ++i) fr::bot::PlayRun(fr::bot::RunSeed(1, i), hooks);
  auto size = [](const std::string& f) {
    std::error_code ec;
    const auto n = std::filesystem::file_size(f, ec);
    return ec ? 0 : n;
  };
  std::printf("save_bytes %ju runs %ld (file %ju, log %ju)\n", std::uintmax_t(size(path) + size(path + "-wal")),
              runs, std::uintmax_t(size(path)), std::uintmax_t(size(path + "-wal")));
  return 0;
}

// The game's pattern: a few keys written each frame, then the frame's end.
int Saves(const std::string& dir) {
  std::filesystem::create_directories(dir);
  auto prefs = fr::OpenSqlitePrefs(
      dir + "/prefs.db", [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
  std::vector<double> ms;
  ms.reserve(10000);
  for (int i = 0; i < 10000; ++i) {
    const auto start = Clock::now();
    prefs->SetInt(i % 3 == 0 ? "coins" : i % 3 == 1 ? "getedCoins" : "code", i);
    ms.push_back(Seconds(Clock::now() - start) * 1000);
    if (i % 3 == 2) prefs->Flush();
  }
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size())))]; };
  std::printf("save_ms p50 %.3f p99 %.3f p99.9 %.3f max %.3f\n", at(0.5), at(0.99), at(0.999), ms.back());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "ticks" && argc > 2)
    return Ticks(std::string(argv[2]) == "ordinary", argc > 3 ? std::atoi(argv[3]) : 0);
  if (what == "frame") return Frame();
  if (what == "saves" && argc > 2) return Saves(argv[2]);
  if (what == "objects" && argc > 2) return Objects(std::atoi(argv[2]), argc > 3 ? std::atoi(argv[3]) : 0);
  if (what == "savefile" && argc > 3) return SaveFile(argv[2], std::atol(argv[3]));
  std::fprintf(stderr,
               "usage: game_bench ticks start|ordinary [FRAMES] | frame | saves DIR | objects N [FRAMES] |"
               " savefile DIR RUNS\n");
  return 2;
}
