// Every scene the game level wires can be listed and shown by name, the way
// the director shows it; a scene wired later (an ending) is listed as well.
#include <gtest/gtest.h>

#include <set>

#include "run/scene_catalogue.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

using test::Game;

TEST(SceneCatalogue, EveryWiredSceneIsListedOnceAndShownByName) {
  Game listing(3);
  const std::vector<SceneEntry> scenes = LevelScenes(*listing.engine);
  ASSERT_FALSE(scenes.empty());
  std::set<std::string> names, where;
  for (const SceneEntry& e : scenes) {
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
    where.insert(e.where.substr(0, e.where.find(' ')));
  }
  for (const char* from : {"start", "pool", "navigator", "story"}) EXPECT_TRUE(where.count(from)) << from;
  EXPECT_TRUE(names.count("BreakScene"));

  for (const SceneEntry& e : scenes) {
    Game g(3);
    std::string error;
    ASSERT_TRUE(ShowScene(*g.engine, e.name, error)) << error;
    g.Frames(10);
    ASSERT_TRUE(g.scene()) << e.name;
    EXPECT_EQ(g.scene()->name, e.scene->name);
    // Shown at once, not after the start scene or a transition.
    EXPECT_EQ(g.gm().timer, 0) << e.name;
    const bool minigame = e.pool == 1   ? g.gm().SceneType1[std::size_t(e.index)] == GameManager::kMinigame
                          : e.pool == 2 ? g.gm().SceneType2[std::size_t(e.index)] == GameManager::kMinigame
                                        : false;
    EXPECT_EQ(g.gm().cam2->activeSelf(), minigame) << e.name << ": the camera of its kind";
  }

  Game g(3);
  auto ending = MakeTemplate("SomeEnding", [](Object&) {});
  g.story().endingsAfterStory1.push_back(ending);
  const std::vector<SceneEntry> more = LevelScenes(*g.engine);
  ASSERT_EQ(more.size(), scenes.size() + 1);
  EXPECT_EQ(more.back().name, "SomeEnding");
  EXPECT_EQ(more.back().where, "ending " + std::to_string(g.story().endingsAfterStory1.size() - 1));

  std::string error;
  EXPECT_FALSE(ShowScene(*g.engine, "Nowhere", error));
  EXPECT_NE(error.find("Nowhere"), std::string::npos);
}

}  // namespace
}  // namespace fr
