// A scene behaviour on show in the director's fixture level: the director
// has spawned it and it is the scene the run waits on (OnShow); or a scene's
// behaviours with real contacts: a scene root with its bridge, the player's
// figure, and a way to tell how the scene ended (SceneRig).
#pragma once

#include <memory>
#include <string>

#include "run/get_manager.h"
#include "run/keys.h"
#include "scenes/minigame_units.h"
#include "tests/run/director_fixture.h"

namespace fr::test {

struct SceneRig {
  enum Outcome { None, Survived, Died, Started };

  explicit SceneRig(std::uint64_t seed = 1) : d(seed, nullptr, true) {
    d.Load();
    root = &engine().Create("Scene");
    bridge = &root->Add<GetManager>();
    player = &engine().Create("Player", root);
    player->tag = "Player";
    player->Add<BoxCollider2D>(Vec2{kMinigameUnit, kMinigameUnit}, true);
    player->Add<Rigidbody2D>();
  }
  Engine& engine() const { return *d.engine; }
  GameManager& gm() const { return d.gm(); }
  Ref<GetManager> manager() const { return bridge->ref(bridge); }
  void Frames(int n) const { d.Ticks(n); }
  void PlaceAt(Object& o, float x, float y) const { o.SetPosition(InUnits(x, y)); }

  // How the scene ended since the last look; forgets it.
  Outcome Take() const {
    GameManager& g = gm();
    Outcome o = None;
    if (g.IsDead)
      o = Died;
    else if (g.isNS)
      o = Started;
    else if (d.covering())
      o = Survived;
    g.IsDead = false;
    g.isNS = false;
    g.InterAnimation->SetBool("IsInter", false);
    return o;
  }
  long Count(const std::string& line) const {
    const auto& log = engine().logLines();
    return std::count(log.begin(), log.end(), line);
  }
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (auto& p : d.sounds()) out.push_back(p.clip);
    return out;
  }

  Director d;
  Object* root = nullptr;
  GetManager* bridge = nullptr;
  Object* player = nullptr;
};

inline ClipRef Clip(const std::string& name) {
  auto c = std::make_shared<SoundClip>();
  c->name = name;
  return c;
}

struct OnShow : Director {
  // Spawns `t` as the next scene; its first frame has passed when this returns.
  explicit OnShow(const TemplateRef& t, std::uint64_t seed = 1, int language = 0) : Director(seed) {
    engine->prefs().SetInt(keys::kIsGameStarted, 1);
    engine->prefs().SetInt(keys::kLanguageID, language);
    Load();
    gm().StartSceneNS(t);
    Ticks(252);
  }
  Object& root() const { return *gm().CurrentSceneObject; }
  template <class T>
  T& Get() const {
    return *root().GetInChildren<T>();
  }
  bool ended() const { return !gm().CurrentSceneObject && !gm().IsDead; }
  bool died() const { return gm().IsDead; }
  int Played(const std::string& clip) const {
    int n = 0;
    for (auto& p : sounds())
      if (p.clip == clip) ++n;
    return n;
  }
};

}  // namespace fr::test
