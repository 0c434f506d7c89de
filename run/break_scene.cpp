#include "run/break_scene.h"

#include "player/player_stats.h"
#include "run/keys.h"
#include "run/stored_values.h"
#include "run/story_manager.h"

namespace fr {

void BreakScene::Awake() {
  Expose("NextScene", [this] { NextScene(); });
}

void BreakScene::Start() {
  Prefs& p = engine().prefs();
  if (p.GetInt(keys::kGameStarted) == keys::kAtCheckpoint) return;
  Obj director = engine().Find("GameManager");
  // The checkpoint is one save: killed half way, the next start would
  // resume at a checkpoint without its condition or story.
  p.Together([&] {
    if (auto* story = director ? director->Get<StoryManager>() : nullptr) story->Save_StoryManager();
    p.SetInt(keys::kCodeSaved, p.GetInt(keys::kCode));
    p.SetInt(keys::kGameStarted, keys::kAtCheckpoint);
    p.SetInt(keys::kGetedCoinsSave, ReadCoins(engine(), keys::kGetedCoins));
    if (auto* gm = director ? director->Get<GameManager>() : nullptr)
      if (gm->PlayerStats) gm->PlayerStats->Save_Stats();
  });
}

void BreakScene::NextScene() {
  // From here on, a restart settles the run instead of resuming it.
  engine().prefs().SetInt(keys::kGameStarted, keys::kPastCheckpoint);
  manager->GameManager->EndScene();
}

}  // namespace fr
