/*
 * Builds a named list of the level's scene templates from the director and its story manager, and
 * puts one of them on show by name. LevelScenes reads the wiring afresh at each call and keeps
 * nothing between calls. ShowScene looks the name up in that list, sets the director's fields to
 * match the entry and then calls its SpawnScene.
 */
#include "run/scene_catalogue.h"

#include <map>

#include "run/game_manager.h"
#include "run/story_manager.h"

namespace fr {

namespace {

GameManager* Director(Engine& engine) {
  Obj o = engine.Find("GameManager");
  return o ? o->Get<GameManager>() : nullptr;
}

}  // namespace

std::vector<SceneEntry> LevelScenes(Engine& engine) {
  std::vector<SceneEntry> out;
  GameManager* gm = Director(engine);
  if (!gm) return out;
  std::map<std::string, int> names;
  // Skips unset templates and those already listed, so a template wired in two places keeps its
  // first place, pool and index.
  auto add = [&](const TemplateRef& t, std::string where, int pool = 0, int index = -1) {
    if (!t) return;
    for (const SceneEntry& e : out)
      if (e.scene == t) return;
    // Counts different templates that share a name: the first "Hall" stays "Hall", the second
    // becomes "Hall#2".
    const int n = ++names[t->name];
    out.push_back({n == 1 ? t->name : t->name + "#" + std::to_string(n), t, std::move(where), pool, index});
  };
  add(gm->StartScenePrefab, "start");
  for (std::size_t i = 0; i < gm->ScenePrefab1.size(); ++i)
    add(gm->ScenePrefab1[i], "pool 1 #" + std::to_string(i), 1, int(i));
  for (std::size_t i = 0; i < gm->ScenePrefab2.size(); ++i)
    add(gm->ScenePrefab2[i], "pool 2 #" + std::to_string(i), 2, int(i));
  add(gm->sNavPrefab, "navigator");
  if (StoryManager* story = gm->StoryManager.get()) {
    for (std::size_t i = 0; i < story->Story1.size(); ++i)
      add(story->Story1[i], "story " + std::to_string(i));
    add(story->doorScene, "story side door");
    add(story->alphaScene, "story alpha");
    for (std::size_t i = 0; i < story->endingsAfterStory1.size(); ++i)
      add(story->endingsAfterStory1[i], "ending " + std::to_string(i));
  }
  return out;
}

bool ShowScene(Engine& engine, const std::string& name, std::string& error) {
  GameManager* gm = Director(engine);
  if (!gm) {
    error = "the level " + engine.levelName() + " has no scenes to show";
    return false;
  }
  for (const SceneEntry& e : LevelScenes(engine)) {
    if (e.name != name) continue;
    engine.Destroy(gm->CurrentSceneObject);
    // As if the director had just picked it at the end of a transition.
    gm->isStarted = true;
    gm->StartingScene = false;
    gm->timer = 0;
    gm->IsScene = true;
    if (gm->InterAnimation) gm->InterAnimation->SetBool("IsInter", false);
    // A pool entry is named to the director by type and index; a template from elsewhere goes in
    // through ScenePrefab3 as type 3, replacing what that field held.
    if (e.pool != 0) {
      gm->CurrentType = e.pool;
      gm->CurrentScene = e.index;
    } else {
      gm->CurrentType = 3;
      gm->ScenePrefab3 = e.scene;
    }
    gm->SpawnScene();
    return true;
  }
  error = "the level " + engine.levelName() + " has no scene named \"" + name + "\" (see --list-scenes)";
  return false;
}

}  // namespace fr
