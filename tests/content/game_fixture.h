// The real game level, headless, with real contacts: a player's hands.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "content/sample_scene.h"
#include "items/inventory_controller.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/headless/headless.h"
#include "player/player_stats.h"
#include "run/game_manager.h"
#include "run/keys.h"
#include "run/story_manager.h"

namespace fr::test {

struct Game {
  explicit Game(std::uint64_t seed, std::unique_ptr<Prefs> prefs = nullptr, const std::string& language = "English") {
    Services s = MakeHeadlessServices(seed, language);
    s.physics = MakeBox2DPhysics();
    // No ad comes between the scenes (a shown ad stops the fixed ticks);
    // the tests of the ads give their own network.
    s.ads = std::make_unique<AdsSdk>(AdsSdk::Options{AdsMode::Never});
    if (prefs) s.prefs = std::move(prefs);
    engine = std::make_unique<Engine>(std::move(s));
    RegisterLevels(*engine);
    engine->LoadLevelNow("SampleScene");
  }
  GameManager& gm() const { return *engine->Find("GameManager")->Get<GameManager>(); }
  StoryManager& story() const { return *engine->Find("GameManager")->Get<StoryManager>(); }
  PlayerStats& stats() const { return *engine->Find("PlayerStatus")->Get<PlayerStats>(); }
  inventoryController& inventory() const { return *engine->Find("InventoryObj")->Get<inventoryController>(); }
  Object* scene() const { return gm().CurrentSceneObject.get(); }
  void Frames(int n) const {
    for (int i = 0; i < n; ++i) engine->StepFrame();
  }
  // Where the player sees an object: canvas objects are where they are,
  // world ones through the active camera.
  Vec2 Screen(const Object& o) const {
    for (const Object* p = &o; p; p = p->parent())
      if (p->Get<Canvas>()) return o.position().xy();
    const Camera* cam = engine->ActiveCamera();
    const Vec3 c = cam->gameObject().position();
    const Vec3 w = o.position();
    return {(w.x - c.x) * cam->zoom, (w.y - c.y) * cam->zoom};
  }
  // Where the find waiting in the gift frame shows (the frame stands
  // where the scene leaves it room).
  Vec2 Gift() const { return Screen(*inventory().slot[items::kGiftSlot]); }
  void TapOn(const Object& o) const {
    engine->Tap(Screen(o));
    Frames(1);
  }
  // Presses at `from`, drags to `to` in a few moves, and lets go.
  void DragFromTo(Vec2 from, Vec2 to) const {
    engine->PointerDown(from);
    Frames(1);
    // A finger moves in small steps, so what it leaves ends before what it
    // reaches begins.
    const int steps = std::max(4, int((to - from).Length() / 20));
    for (int i = 1; i <= steps; ++i) {
      engine->PointerMove(from + (to - from) * (float(i) / float(steps)));
      Frames(2);
    }
    Frames(4);  // held there long enough for the contacts to be seen
    engine->PointerUp(to);
    Frames(3);
  }
  // Waits (at most `frames`) until a new scene is on show, then as long as
  // the transition takes to uncover it.
  bool NextSceneWithin(int frames) const {
    const Object* before = scene();
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (scene() && scene() != before) {
        Frames(40);
        return true;
      }
    }
    return false;
  }
  TemplateRef Pool1Named(const std::string& name) const {
    for (auto& t : gm().ScenePrefab1)
      if (t->name == name) return t;
    return nullptr;
  }
  // The game level, as for a player who has started the game before.
  void StartGameLevel() {
    engine->prefs().SetInt(keys::kIsGameStarted, 1);
    engine->LoadLevelNow("SampleScene");
  }
  // Straight into the scene `scene`: whether it is on show within `frames`.
  bool Enter(const TemplateRef& scene, int frames) {
    gm().StartSceneNS(scene);
    return NextSceneWithin(frames);
  }
  // A run of the game level that goes straight into the first pool's scene
  // `name`.
  bool EnterPool1(const std::string& name, int frames) {
    StartGameLevel();
    return Enter(Pool1Named(name), frames);
  }
  long Count(const std::string& line) const {
    return std::count(engine->logLines().begin(), engine->logLines().end(), line);
  }
  std::unique_ptr<Engine> engine;
};

}  // namespace fr::test
