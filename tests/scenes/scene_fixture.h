// A scene behaviour on show in the director's fixture level: the director
// has spawned it and it is the scene the run waits on.
#pragma once

#include <memory>
#include <string>

#include "run/keys.h"
#include "tests/run/director_fixture.h"

namespace fr::test {

inline std::shared_ptr<SoundClip> Clip(const std::string& name) {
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
