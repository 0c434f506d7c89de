// The director's fixture level with an item table, and a scene of a test's
// own shown as the current scene, so its ends reach the real director.
#pragma once

#include <functional>
#include <string>

#include "items/lib.h"
#include "run/keys.h"
#include "tests/run/director_fixture.h"

namespace fr::test {

enum class Outcome { Running, Ended, Died };

struct SceneRig {
  explicit SceneRig(std::uint64_t seed = 1, bool physics = false) : d(seed, nullptr, physics) {
    d.engine->RegisterLevel("Rig", [this](Engine& e) {
      d.level.Build(e);
      Object& inv = *e.Find("InventoryObj");
      auto& lib = inv.Add<Lib>();
      inv.Get<inventoryController>()->lib = lib.ref(&lib);
      auto* director = e.Find("GameManager")->Get<GameManager>();
      e.Find("PlayerStatus")->Get<PlayerStats>()->GameManager = director->ref(director);
    });
    d.engine->LoadLevelNow("Rig");
    d.Ticks(1);
  }

  // Shows the scene as if the director had picked it.
  Object& Show(const std::function<void(Object& root)>& build) {
    GameManager& director = gm();
    if (director.CurrentSceneObject) engine().Destroy(director.CurrentSceneObject);
    director.isStarted = true;
    director.IsScene = true;
    director.CurrentType = 1;
    director.CurrentSceneObject = engine().Instantiate(MakeTemplate("rig scene", [build](Object& root) {
      root.Add<AudioSource>();
      root.Add<GetManager>();
      build(root);
    }));
    return *director.CurrentSceneObject;
  }

  Outcome outcome() const {
    if (gm().IsDead) return Outcome::Died;
    return gm().IsScene ? Outcome::Running : Outcome::Ended;
  }
  // Ticks until the scene is decided, at most `n`; the ticks it took.
  int TicksUntilDecided(int n) const {
    for (int i = 1; i <= n; ++i) {
      d.Ticks(1);
      if (outcome() != Outcome::Running) return i;
    }
    return -1;
  }
  void Language(int id) const { engine().prefs().SetInt(keys::kLanguageID, id); }
  int Played(const std::string& clip) const {
    int n = 0;
    for (auto& p : d.sounds()) n += p.clip == clip ? 1 : 0;
    return n;
  }

  Engine& engine() const { return *d.engine; }
  GameManager& gm() const { return d.gm(); }
  PlayerStats& stats() const { return *gm().PlayerStats; }
  inventoryController& inv() const { return *engine().Find("InventoryObj")->Get<inventoryController>(); }
  void Ticks(int n) const { d.Ticks(n); }

  Director d;
};

inline ClipRef NamedClip(const std::string& name) {
  auto c = std::make_shared<SoundClip>();
  c->name = name;
  return c;
}

// An animator whose trigger or bool shows a child once set.
inline Animator& ShowsOn(Object& o, const std::string& param, AnimController::Param::Type type,
                         const std::string& child) {
  using AC = AnimController;
  auto shown = std::make_shared<Clip>();
  shown->length = 0.1f;
  shown->tracks = {{child, Clip::Property::Shown, {{0, {1, 0, 0, 0}}}}};
  auto ctl = std::make_shared<AC>();
  ctl->params = {{type, param, 0}};
  ctl->states = {{"Idle", nullptr, 1}, {"Shown", shown, 1}};
  const auto op = type == AC::Param::Type::Trigger ? AC::Condition::Op::Trigger : AC::Condition::Op::True;
  ctl->transitions = {{"Idle", "Shown", {{param, op}}, -1}};
  auto& a = o.Add<Animator>();
  a.controller = ctl;
  return a;
}

}  // namespace fr::test
