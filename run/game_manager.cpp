#include "run/game_manager.h"

#include <algorithm>

#include "items/inventory_controller.h"
#include "player/die_effects.h"
#include "player/player_stats.h"
#include "run/keys.h"
#include "run/stored_values.h"
#include "run/story_manager.h"
#include "shop/ads_controller.h"

namespace fr {

bool GameManager::isEnding = false;

void GameManager::Awake() {
  source_ = gameObject().Get<AudioSource>();
  if (!source_) source_ = &gameObject().Add<AudioSource>();
}

void GameManager::Start() {
  // A new load of the game level is a new game: an ending shown earlier in
  // this process must not keep the loop stopped.
  isEnding = false;
  Random& rnd = engine().random();
  adsRnd = rnd.Range(6, 19);
  ToShuzet = rnd.Range(-3, 0);
  ToItem = rnd.Range(-5, -1);
  Prefs& prefs = engine().prefs();
  // A run state the game never writes is settled as a run left past its
  // checkpoint: whatever tally it left is credited once, never lost.
  const int run =
      ReadStoredInt(engine(), keys::kGameStarted, keys::kNoRun, keys::kPastCheckpoint, keys::kPastCheckpoint);
  if (run == keys::kAtCheckpoint) {
    // The run stopped at the break scene (the app was closed there): it goes
    // on with the coins it had collected, which are still stored and not
    // yet credited.
    getedCoins = ReadCoins(engine(), keys::kGetedCoins);
    Load_Break();
    return;
  }
  // A run left unsettled (the app closed past its checkpoint, or on the
  // death screen's offer) is settled now: its coins go to the wallet once,
  // and this new run cannot be revived into that run's checkpoint.
  if (run == keys::kPastCheckpoint) {
    engine().Warn("an earlier run was left unsettled: its coins are credited");
    SettleRun(engine());
  }
  if (prefs.GetInt(keys::kStartTypeID) != 1 && prefs.GetInt(keys::kIsGameStarted) == 1) {
    isStarted = true;
    SetInter(true);
  } else {
    isStarted = false;
  }
}

void GameManager::FixedUpdate() {
  if (IsDead || isEnding) return;
  if (IsScene) return;
  if (timer > kTransitionTicks) {
    timer = 0;
    IsScene = true;
    if (!StartingScene) {
      NextScene();
    } else {
      if (isNS)
        SpawnSceneNS();
      else
        SpawnScene();
      StartingScene = false;
    }
    return;
  }
  if (!isStarted) {
    SpwanStartGame();
    return;
  }
  ++timer;
  // While no scene can be picked the cover stays: the player never sees
  // the empty facility behind it.
  if (timer == kTransitionTicks && !waiting_) SetInter(false);
}

void GameManager::NextScene() {
  if (NoUnikal == 0) {
    int usedUp = 0;
    for (std::size_t i = 0; i < ScenePrefab2.size(); ++i)
      if (i < SceneType2.size() && SceneType2[i] == kUsedUp) ++usedUp;
    NoUnikal = usedUp >= int(ScenePrefab2.size()) ? 1 : 0;
  }
  if (ToShuzet > 4)
    CurrentType = 3;
  else if (ToUnikal < 3)
    CurrentType = 1;
  else if (ToUnikal <= 5) {
    // the category of the previous pick stays
  } else
    CurrentType = NoUnikal == 1 ? 1 : engine().random().Range(1, 2);

  if (isNav && CurrentType != 1 && !isNaved) {
    SpawnSNav();
  } else {
    if (CurrentType == 3) {
      ScenePrefab3 = StoryManager ? StoryManager->GetScene() : nullptr;
      if (!ScenePrefab3) {
        // A story with nothing to offer must not stop the run, nor keep
        // every later pick waiting for it: the count starts over as after
        // a story scene.
        engine().Warn("the story has no scene to show: an ordinary scene instead");
        CurrentType = 1;
        ToShuzet = engine().random().Range(-6, -1);
      }
    }
    if (CurrentType != 3) {
      int pick = GetScene(CurrentType);
      if (pick < 0 && CurrentType == 2) {
        // Only the previous unique scene is left: an ordinary one instead.
        CurrentType = 1;
        pick = GetScene(1);
      }
      if (pick < 0) {
        engine().Warn("no scene can be picked: every ordinary scene is used up");
        IsScene = false;  // try again after another transition
        waiting_ = true;
        SetInter(true);
        return;
      }
      CurrentScene = pick;
    }
    SpawnScene();
  }
  if (inventory && inventory->Drops > 0) --inventory->Drops;
}

bool GameManager::Eligible(int category, int i) const {
  if (category == 2) return SceneType2[std::size_t(i)] != kUsedUp && ScenePrefab2[std::size_t(i)] != PreviousScene;
  return SceneType1[std::size_t(i)] != kUsedUp && !IsAnyRepeat(ScenePrefab1[std::size_t(i)]);
}

int GameManager::GetScene(int category) {
  if (category != 1 && category != 2) return 0;
  const int n = int(category == 1 ? ScenePrefab1.size() : ScenePrefab2.size());
  bool any = false;
  for (int i = 0; i < n && !any; ++i) any = Eligible(category, i);
  Random& rnd = engine().random();
  int pick = -1;
  if (any) {
    do pick = rnd.Range(0, n - 1);
    while (!Eligible(category, pick));
  } else if (category == 1) {
    // Fewer than six ordinary scenes left: a recent one may come again,
    // but not the one just shown when there is another.
    std::vector<int> open;
    for (int i = 0; i < n; ++i)
      if (SceneType1[std::size_t(i)] != kUsedUp) open.push_back(i);
    if (open.size() > 1 && !PreviousScenes.empty())
      std::erase_if(open, [&](int i) { return ScenePrefab1[std::size_t(i)] == PreviousScenes.back(); });
    if (open.empty()) return -1;
    pick = open[std::size_t(rnd.Range(0, int(open.size()) - 1))];
  } else {
    return -1;
  }
  if (category == 2) {
    PreviousScene = ScenePrefab2[std::size_t(pick)];
  } else {
    PreviousScenes.push_back(ScenePrefab1[std::size_t(pick)]);
    if (PreviousScenes.size() > 5) PreviousScenes.erase(PreviousScenes.begin());
  }
  return pick;
}

bool GameManager::IsAnyRepeat(const TemplateRef& obj) const {
  return std::find(PreviousScenes.begin(), PreviousScenes.end(), obj) != PreviousScenes.end();
}

void GameManager::SpawnScene() {
  isNaved = false;
  if (waiting_) {
    // The wait is over: the cover that stayed up opens on the new scene.
    waiting_ = false;
    SetInter(false);
  }
  switch (CurrentType) {
    case 3:
      pickedPool_ = 0;
      CurrentSceneObject = Spawn(ScenePrefab3);
      type = 0;
      ToShuzet = engine().random().Range(-6, -1);
      Standard();
      CurrentType = 1;
      break;
    case 2:
      CurrentSceneObject = Spawn(ScenePrefab2[std::size_t(CurrentScene)]);
      ToUnikal = 0;
      pickedPool_ = 2;
      type = SceneType2[std::size_t(CurrentScene)];
      type == kMinigame ? Minigame() : Standard();
      break;
    case 1:
      CurrentSceneObject = Spawn(ScenePrefab1[std::size_t(CurrentScene)]);
      if (++scenesEnded > 12) {
        getedCoins += engine().random().Range(1, 2);
        engine().prefs().SetInt(keys::kGetedCoins, getedCoins);
        scenesEnded = 0;
      }
      pickedPool_ = 1;
      type = SceneType1[std::size_t(CurrentScene)];
      type == kMinigame ? Minigame() : Standard();
      break;
    default:
      break;
  }
}

void GameManager::SpawnSNav() {
  pickedPool_ = 0;
  CurrentSceneObject = Spawn(sNavPrefab);
  type = 0;
  Standard();
}

void GameManager::SpawnSceneNS() {
  engine().Log("SpawnNs");
  CurrentSceneObject = Spawn(SpawnPrefabNS);
  type = pickedPool_ == 1 && std::size_t(CurrentScene) < SceneType1.size()
             ? SceneType1[std::size_t(CurrentScene)]
             : 0;
  Standard();
  isNS = false;
}

void GameManager::SpwanStartGame() {
  engine().Log("Started");
  Standard();
  IsScene = true;
  CurrentSceneObject = Spawn(StartScenePrefab);
}

void GameManager::EndScene() {
  // Drawn at every end, so the random sequence does not depend on the kinds
  // of the scenes shown.
  const int draw = engine().random().Range(1, 4);
  const int index = type == kMinigame ? 0 : draw;
  if (std::size_t(index) < end.size()) source_->PlayOneShot(end[std::size_t(index)], 0.7f);
  Standard();
  if (CurrentType == 1) {
    if (++toAds > adsRnd) {
      engine().Log("Ads must show");
      if (ads) ads->ShowAdsInterstial();
      toAds = 0;
      adsRnd = engine().random().Range(6, 19);
    }
    ++ToUnikal;
    ++ToItem;
    ++ToShuzet;
  }
  // Only a pool-2 pick marks pool 2: after the navigator or a story scene
  // CurrentScene may be an index of the other pool.
  if (CurrentType == 2 && !isNav && pickedPool_ == 2 && std::size_t(CurrentScene) < SceneType2.size() &&
      SceneType2[std::size_t(CurrentScene)] == kMinigame)
    SceneType2[std::size_t(CurrentScene)] = kUsedUp;
  SetInter(true);
  engine().Destroy(CurrentSceneObject);
  IsScene = false;
  if (PlayerStats) PlayerStats->CheckStatus();
}

void GameManager::EndGame() {
  if (deathCause.empty() && CurrentSceneObject) deathCause = CurrentSceneObject->name;
  Standard();
  engine().Log("Ads must show");
  if (ads) ads->ShowAdsInterstial();
  SetInter(true);
  engine().Destroy(CurrentSceneObject);
  IsScene = false;
  if (DeathUI) DeathUI->SetActive(true);
  IsDead = true;
  if (die) die->Dead();
  deathCause.clear();
}

void GameManager::StartSceneNS(const TemplateRef& Scene) {
  type = 0;
  SetInter(true);
  engine().Destroy(CurrentSceneObject);
  SpawnPrefabNS = Scene;
  IsScene = false;
  StartingScene = true;
  isNS = true;
}

void GameManager::StartScene(const TemplateRef& Scene) {
  SetInter(true);
  engine().Destroy(CurrentSceneObject);
  ScenePrefab3 = Scene;
  CurrentType = 3;
  IsScene = false;
  StartingScene = true;
}

void GameManager::SetCamera(const std::string& camera) {
  if (camera == "Minigame")
    Minigame();
  else if (camera == "Standard")
    Standard();
}

void GameManager::Load_Break() {
  isStarted = true;
  IsDead = false;
  if (DeathUI) DeathUI->SetActive(false);
  Prefs& prefs = engine().prefs();
  // The return to the checkpoint is one save, with whatever its readings
  // corrected.
  prefs.Together([&] {
    if (PlayerStats) PlayerStats->Load_Stats();
    if (StoryManager) StoryManager->Load_StoryManager();
    prefs.SetInt(keys::kGameStarted, keys::kAtCheckpoint);
    prefs.SetInt(keys::kCode, prefs.GetInt(keys::kCodeSaved));
  });
  if (inventory && inventory->inventoryUI) inventory->inventoryUI->SetActive(false);
  StartSceneNS(std::size_t(kBreakScene) < ScenePrefab1.size() ? ScenePrefab1[kBreakScene] : nullptr);
}

void GameManager::ToItemReset() { ToItem = engine().random().Range(-5, -1); }

void GameManager::Restartcene() { engine().LoadLevel("SampleScene"); }

void GameManager::Load_menu() { engine().LoadLevel("SampleScene"); }

void SettleRun(Engine& engine) {
  Prefs& p = engine.prefs();
  // All at once: killed half way, the game would next find the run either
  // settled without its coins or still unsettled with its coins paid.
  p.Together([&] {
    p.SetInt(keys::kCode, 0);
    p.SetInt(keys::kGameStarted, keys::kNoRun);
    AddCoins(engine, keys::kCoins, ReadCoins(engine, keys::kGetedCoins));
    p.SetInt(keys::kGetedCoins, 0);
  });
}

void GameManager::Standard() {
  if (cam1) cam1->SetActive(true);
  if (cam2) cam2->SetActive(false);
}

void GameManager::Minigame() {
  if (cam1) cam1->SetActive(false);
  if (cam2) cam2->SetActive(true);
}

Obj GameManager::Spawn(const TemplateRef& t) {
  if (!t) return {};
  return engine().Instantiate(t, {0, 0, 0});
}

void GameManager::SetInter(bool covering) {
  if (InterAnimation) InterAnimation->SetBool("IsInter", covering);
}

}  // namespace fr
