// Engine benchmarks: a fixed tick of a busy scene, and one headless frame
// drawn at 1280x720.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/box2d/box2d_physics.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"

namespace {

// A behaviour with the kind of work the game's scenes do in a fixed tick:
// a counter and a step toward a point.
class Walker : public fr::Behaviour {
 public:
  // The offset to the target divided by its length gives a direction, and speed times the tick's
  // time gives the distance, so a walker covers 120 units a second however far off the target is.
  void FixedUpdate() override {
    ++ticks;
    fr::Vec3 p = gameObject().position();
    const fr::Vec3 d = target - p;
    const float len = d.Length();
    // On the target itself the length is zero, and the guard keeps the division from spoiling the
    // position.
    if (len > 0.00001f) p = p + d * (speed * engine().deltaTime() / len);
    gameObject().SetPosition(p);
    // The next target is this one mirrored through the origin, (200, 100) then (-200, -100), so a
    // walker has somewhere to go for as long as the benchmark runs.
    if (fr::Distance(p, target) < 1) target = fr::Vec3(-target.x, -target.y);
  }
  fr::Vec3 target{200, 100};
  float speed = 120;
  int ticks = 0;
};

// 200 objects in a tree, 50 of them with a behaviour, 20 moving bodies
// inside four walls, a few triggers.
void BuildBusyScene(fr::Engine& e) {
  fr::Object& root = e.Create("scene");
  for (int i = 0; i < 4; ++i) {
    fr::Object& wall = e.Create("wall", &root);
    const bool vertical = i < 2;
    // Walls 0 and 1 stand left and right, 2 and 3 lie along y -330 and 330. The lying ones are
    // 1220 long, the 1200 between the standing walls' centres plus one thickness, which closes the
    // corners.
    wall.localPosition = vertical ? fr::Vec3(i == 0 ? -600.f : 600.f, 0) : fr::Vec3(0, i == 2 ? -330.f : 330.f);
    wall.Add<fr::BoxCollider2D>(vertical ? fr::Vec2(20, 700) : fr::Vec2(1220, 20));
  }
  // Starts at the four walls and counts on through bodies, triggers and walkers to 80, leaving 120
  // props to reach 200. The root and the groups are not counted.
  int made = 4;
  for (int i = 0; i < 20; ++i, ++made) {
    fr::Object& body = e.Create("body" + std::to_string(i), &root);
    body.localPosition = {float(-500 + 50 * i), float((i % 5) * 60 - 120)};
    body.Add<fr::CircleCollider2D>(12.f);
    // Each body gets its own velocity, from (40, 30) for the first to (173, -65) for the last.
    body.Add<fr::Rigidbody2D>().velocity = {float(40 + 7 * i), float(30 - 5 * i)};
  }
  for (int i = 0; i < 6; ++i, ++made) {
    fr::Object& t = e.Create("trigger" + std::to_string(i), &root);
    t.localPosition = {float(-300 + 120 * i), 0};
    t.Add<fr::BoxCollider2D>(fr::Vec2(60, 60), true);
  }
  for (int i = 0; i < 50; ++i, ++made) {
    fr::Object& w = e.Create("walker" + std::to_string(i), &root);
    w.localPosition = {float(i * 10 - 250), float(i % 7) * 20};
    w.Add<Walker>();
  }
  fr::Object* group = nullptr;
  for (int i = 0; made < 200; ++i, ++made) {
    // Prop 0 already makes a group, so the pointer is set before its first use; 120 props make 12
    // groups.
    if (i % 10 == 0) group = &e.Create("group", &root);
    e.Create("prop" + std::to_string(i), group).Add<fr::Image>();
  }
}

void BM_FixedTick(benchmark::State& state) {
  fr::Services s;
  s.physics = fr::MakeBox2DPhysics();
  s.frameRate = 50;  // one fixed tick in every frame
  fr::Engine e(std::move(s));
  BuildBusyScene(e);
  e.Settle();
  // Untimed frames, so that first-frame work stays out of the figure.
  for (int i = 0; i < 10; ++i) e.StepFrame();
  for (auto _ : state) e.StepFrame();
  state.SetLabel("200 objects, 50 behaviours, 20 bodies");
}
BENCHMARK(BM_FixedTick)->Unit(benchmark::kMicrosecond);

const char* kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
    "<rect x='4' y='4' width='56' height='56' rx='8' fill='#5a6b4a' stroke='#1d2418' stroke-width='4'/>"
    "<circle cx='32' cy='32' r='14' fill='#c8b560'/></svg>";

void BM_HeadlessFrame(benchmark::State& state) {
  fr::Engine e(fr::MakeHeadlessServices(1));
  e.Create("camera").Add<fr::Camera>();
  auto art = fr::MakeArt("crate", kSvg);
  for (int i = 0; i < 100; ++i) {
    fr::Object& o = e.Create("sprite" + std::to_string(i));
    // Ten columns by ten rows, from (-540, -315) to (540, 315).
    o.localPosition = {float((i % 10) * 120 - 540), float((i / 10) * 70 - 315)};
    auto& im = o.Add<fr::Image>();
    im.art = art;
    im.size = {64, 64};
  }
  fr::Object& canvas = e.Create("canvas");
  canvas.Add<fr::Canvas>();
  for (int i = 0; i < 30; ++i) {
    fr::Object& o = e.Create("label" + std::to_string(i), &canvas);
    o.localPosition = {float((i % 3) * 400 - 400), float((i / 3) * 60 - 270)};
    auto& t = o.Add<fr::Text>();
    t.text = "Label " + std::to_string(i) + ": the door is locked";
    t.size = {380, 50};
  }
  std::string error;
  auto renderer = fr::HeadlessRenderer::Create(error);
  if (!renderer) {
    // Reports the benchmark as failed with the renderer's message; returning here keeps the timed
    // loop from running without a renderer.
    state.SkipWithError(error.c_str());
    return;
  }
  fr::DrawList list;
  // The time covers stepping the engine, building the list and drawing it, not the set-up above.
  for (auto _ : state) {
    e.StepFrame();
    e.BuildDrawList(list);
    renderer->Draw(list);
  }
  state.SetLabel("1280x720, 100 sprites, 30 texts");
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which runs the benchmarks registered by the BENCHMARK lines above.
BENCHMARK_MAIN();
