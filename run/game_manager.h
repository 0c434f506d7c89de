// The run director: shows one scene at a time, plays the transition between
// two, picks the next scene from the pools and the story, counts coins, and
// resumes an interrupted run at the break scene.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace fr {

class StoryManager;
class PlayerStats;
class Ads_controller;
class inventoryController;
class DieEffects;

class GameManager : public Behaviour {
 public:
  // Scene kinds, parallel to the pools.
  static constexpr int kMinigame = 1;
  static constexpr int kUsedUp = -2;
  // The break scene's index in pool 1, where an interrupted run resumes.
  static constexpr int kBreakScene = 13;
  // Transition length in fixed ticks: it uncovers on the 250th tick.
  static constexpr int kTransitionTicks = 250;

  std::vector<TemplateRef> ScenePrefab1;
  std::vector<int> SceneType1;
  TemplateRef StartScenePrefab;
  TemplateRef SpawnPrefabNS;
  bool isNS = false;
  bool isStarted = false;
  TemplateRef sNavPrefab;
  bool isNav = false;
  bool isNaved = false;
  std::vector<TemplateRef> ScenePrefab2;
  std::vector<int> SceneType2;
  TemplateRef ScenePrefab3;
  Ref<::fr::StoryManager> StoryManager;
  Ref<::fr::PlayerStats> PlayerStats;
  int CurrentScene = 0;
  int CurrentType = 0;
  int type = 0;
  Obj CurrentSceneObject;
  TemplateRef PreviousScene;
  std::vector<TemplateRef> PreviousScenes;
  int ToUnikal = 0;
  int ToItem = 0;
  int ToShuzet = 0;
  int NoUnikal = 0;
  int toAds = 0;
  int adsRnd = 0;
  Ref<Ads_controller> ads;
  int scenesEnded = 0;
  int getedCoins = 0;
  bool IsScene = false;
  Ref<Animator> InterAnimation;
  int timer = 0;
  Obj cam1;
  Obj cam2;
  bool IsDead = false;
  // One per process: an ending is on show. A new load of the game level
  // lowers it again, so a later game in the same process runs.
  static bool isEnding;
  Obj DeathUI;
  // What ended the run, for the death screen: an affliction ("bleeding",
  // "illness", "radiation") when the condition killed, otherwise the name of
  // the scene on show.
  std::string deathCause;
  std::vector<ClipRef> end;
  bool StartingScene = false;
  Ref<inventoryController> inventory;
  Ref<DieEffects> die;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void EndScene();
  void EndGame();
  void StartScene(const TemplateRef& Scene);
  void StartSceneNS(const TemplateRef& Scene);
  void SetCamera(const std::string& camera);
  void Load_Break();
  void ToItemReset();
  void Restartcene();
  void Load_menu();

  void NextScene();
  // A pool index for category 1 or 2; 0 for any other. -1 when the pool has
  // no eligible entry at all (content that can't be scheduled).
  int GetScene(int category);
  bool IsAnyRepeat(const TemplateRef& obj) const;
  void SpawnScene();
  void SpawnSNav();
  void SpawnSceneNS();
  void SpwanStartGame();

 private:
  void Standard();
  void Minigame();
  Obj Spawn(const TemplateRef& t);
  void SetInter(bool covering);
  bool Eligible(int category, int index) const;

  AudioSource* source_ = nullptr;
  // The pool CurrentScene indexes: 1 or 2, 0 when the scene on show came
  // from neither (a story scene, the navigator).
  int pickedPool_ = 1;
  // No scene could be picked: the transition keeps covering the screen.
  bool waiting_ = false;
};

// The outcome of a run that ends without an ending: the checkpoint is
// cleared and the run's tally goes into the wallet, once (a second call
// adds 0).
void SettleRun(Engine& engine);

}  // namespace fr
