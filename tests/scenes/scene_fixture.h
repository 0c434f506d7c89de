// A scene's behaviours on the director's fixture level, with real contacts:
// a scene root with its bridge, the player's figure, and a way to tell how
// the scene ended (success, death, or another scene started in its place).
#pragma once

#include <string>

#include "run/get_manager.h"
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

}  // namespace fr::test
