// A small game level for the director's tests: the "GameManager" object
// with its director and story, two cameras, a transition animator, pools of
// named empty scenes (pool 1 has the break scene at entry 13), a start
// scene, and the navigator scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "items/inventory_controller.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "player/die_effects.h"
#include "player/player_stats.h"
#include "run/break_scene.h"
#include "run/game_manager.h"
#include "run/get_manager.h"
#include "run/story_manager.h"
#include "shop/ads_controller.h"

namespace fr::test {

inline TemplateRef Named(const std::string& name) {
  return MakeTemplate(name, [](Object& root) { root.Add<GetManager>(); });
}

struct DirectorLevel {
  int pool1Size = 14;
  std::vector<int> kinds2 = {1, 0, 0};
  std::vector<std::shared_ptr<SoundClip>> ends;
  TemplateRef start, nav, breakScene;
  std::vector<TemplateRef> pool1, pool2, story, endings;
  TemplateRef door = Named("door"), alpha = Named("alpha");

  DirectorLevel() {
    for (int i = 0; i < 5; ++i) {
      auto c = std::make_shared<SoundClip>();
      c->name = "end" + std::to_string(i);
      ends.push_back(c);
    }
    // The start scene: "Done" is shown when the player has done its one thing.
    start = MakeTemplate("start", [](Object& root) {
      auto& bridge = root.Add<GetManager>();
      Object& done = root.engine().Create("Done", &root);
      done.SetActive(false);
      auto& exit = root.Add<StartSceneDebug>();
      exit.GetManager = bridge.ref(&bridge);
      exit.ObjectToStart = done.ref();
    });
    nav = Named("nav");
    breakScene = MakeTemplate("p1_break", [](Object& root) {
      auto& bridge = root.Add<GetManager>();
      root.Add<BreakScene>().manager = bridge.ref(&bridge);
    });
    for (int i = 0; i < pool1Size; ++i)
      pool1.push_back(i == GameManager::kBreakScene ? breakScene : Named("p1_" + std::to_string(i)));
    for (std::size_t i = 0; i < kinds2.size(); ++i) pool2.push_back(Named("p2_" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) story.push_back(Named("story" + std::to_string(i)));
    endings = {Named("ending0")};
  }

  // Builds the level's objects; the director is created with them.
  void Build(Engine& e) const {
    Object& gmo = e.Create("GameManager");
    Object& overlay = e.Create("Transition");
    auto ctl = std::make_shared<AnimController>();
    ctl->params = {{AnimController::Param::Type::Bool, "IsInter", 0}};
    ctl->states = {{"Open", nullptr, 1}};
    auto& anim = overlay.Add<Animator>();
    anim.controller = ctl;
    Object& cam1 = e.Create("cam1");
    cam1.Add<Camera>();
    Object& cam2 = e.Create("cam2");
    cam2.Add<Camera>().depth = 1;
    cam2.SetActive(false);
    Object& death = e.Create("DeathUI");
    death.SetActive(false);
    Object& player = e.Create("PlayerStatus");
    auto& stats = player.Add<PlayerStats>();
    Object& inv = e.Create("InventoryObj");
    auto& inventory = inv.Add<inventoryController>();
    Object& panel = e.Create("Inventory");
    inventory.inventoryUI = panel.ref();
    auto& ads = gmo.Add<Ads_controller>();
    auto& die = death.Add<DieEffects>();

    auto& story_ = gmo.Add<StoryManager>();
    story_.Story1 = story;
    story_.endingsAfterStory1 = endings;
    story_.doorScene = door;
    story_.alphaScene = alpha;

    auto& gm = gmo.Add<GameManager>();
    gm.ScenePrefab1 = pool1;
    gm.SceneType1.assign(pool1.size(), 0);
    gm.ScenePrefab2 = pool2;
    gm.SceneType2 = kinds2;
    gm.StartScenePrefab = start;
    gm.sNavPrefab = nav;
    gm.StoryManager = story_.ref(&story_);
    gm.PlayerStats = stats.ref(&stats);
    gm.ads = ads.ref(&ads);
    gm.die = die.ref(&die);
    gm.inventory = inventory.ref(&inventory);
    gm.InterAnimation = anim.ref(&anim);
    gm.cam1 = cam1.ref();
    gm.cam2 = cam2.ref();
    gm.DeathUI = death.ref();
    for (auto& c : ends) gm.end.push_back(c);
  }
};

// A headless engine at 50 frames a second (one fixed tick per frame) with
// the fixture level registered as "SampleScene".
struct Director {
  explicit Director(std::uint64_t seed = 1, std::unique_ptr<Prefs> prefs = nullptr,
                    bool physics = false) {
    Services s = MakeHeadlessServices(seed);
    s.frameRate = 50;
    // No ad comes between the scenes (a shown ad stops the fixed ticks);
    // the tests of the ads give their own network.
    s.ads = std::make_unique<AdsSdk>(AdsSdk::Options{AdsMode::Never});
    if (prefs) s.prefs = std::move(prefs);
    if (physics) s.physics = MakeBox2DPhysics();
    engine = std::make_unique<Engine>(std::move(s));
    engine->RegisterLevel("SampleScene", [this](Engine& e) { level.Build(e); });
  }
  void Load() { engine->LoadLevelNow("SampleScene"); }

  GameManager& gm() const { return *engine->Find("GameManager")->Get<GameManager>(); }
  StoryManager& story() const { return *engine->Find("GameManager")->Get<StoryManager>(); }
  std::string scene() const { return gm().CurrentSceneObject ? gm().CurrentSceneObject->name : ""; }
  bool covering() const { return gm().InterAnimation->GetBool("IsInter"); }
  void Ticks(int n) const {
    for (int i = 0; i < n; ++i) engine->StepFrame();
  }
  // Ends the scene on show and plays the transition until the next spawn.
  void EndAndNext() const {
    gm().EndScene();
    Ticks(252);
  }
  RecordingAudio::Record& sounds() const {
    return static_cast<RecordingAudio&>(engine->audio()).played;
  }

  DirectorLevel level;
  std::unique_ptr<Engine> engine;
};

}  // namespace fr::test
