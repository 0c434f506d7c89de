// Every scene template the game level wires, by name: the director's pools,
// its start, break and navigator scenes, and the story line with its side
// scenes and endings. A screenshot or a tester shows any one of them at
// once, the way the director itself would show it.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace fr {

struct SceneEntry {
  std::string name;  // unique in the list: a second template of one name gets "#2"
  TemplateRef scene;
  std::string where;  // "pool 1 #3", "story 2", "ending 1", "start", ...
  int pool = 0;       // 1 or 2 when it is a pool entry, at `index`
  int index = -1;
};

// The templates of the level loaded now, each once, in the order above.
// Empty when the level has no director.
std::vector<SceneEntry> LevelScenes(Engine& engine);

// Ends the scene on show and has the director show the template named
// `name` instead of its own pick, uncovered. False with one line in `error`
// when the level has no director or no scene of that name.
bool ShowScene(Engine& engine, const std::string& name, std::string& error);

}  // namespace fr
