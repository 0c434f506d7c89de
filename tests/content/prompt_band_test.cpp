// Every scene's prompt sits whole on the screen, on its solid band, under
// whichever camera the scene is seen through.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "run/scene_catalogue.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

// The first object of that name below `o`, shown or not.
Object* Below(Object& o, const std::string& name) {
  for (auto& c : o.children()) {
    if (c->name == name) return c.get();
    if (Object* found = Below(*c, name)) return found;
  }
  return nullptr;
}

bool OnACanvas(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (p->Get<Canvas>()) return true;
  return false;
}

TEST(PromptBand, EveryScenesPromptIsWholeOnTheScreenOverASolidBand) {
  test::Game g(7);
  g.Frames(2);
  int checked = 0;
  for (const SceneEntry& entry : LevelScenes(*g.engine)) {
    std::string error;
    ASSERT_TRUE(ShowScene(*g.engine, entry.name, error)) << error;
    g.Frames(3);
    Object* scene = g.scene();
    ASSERT_TRUE(scene) << entry.name;
    Object* prompt = Below(*scene, "Prompt");
    if (!prompt) prompt = Below(*scene, "Hint");
    if (!prompt) continue;  // the endings and story scenes speak otherwise
    ++checked;
    const float zoom = OnACanvas(*prompt) ? 1 : g.engine->ActiveCamera()->zoom;
    const Vec2 at = g.Screen(*prompt);
    const Vec2 half = prompt->Get<Text>()->size * (zoom / 2);
    EXPECT_LE(std::abs(at.y) + half.y, kDesignHeight / 2.f + 0.5f) << entry.name;
    EXPECT_LE(std::abs(at.x) + half.x, kDesignWidth / 2.f + 0.5f) << entry.name;
    Object* band = prompt->parent()->Find("PromptBand");
    if (!band) band = prompt->parent()->Find("HintBand");
    ASSERT_TRUE(band) << entry.name;
    EXPECT_GE(band->Get<Image>()->color.a, 0.9f) << entry.name << ": the room's art shows through";
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace fr
