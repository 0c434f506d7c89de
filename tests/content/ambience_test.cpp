// The music and ambience: the bed follows the family of the scene on show,
// and the pause panel's slider sets its volume, stored for the next start.
#include <gtest/gtest.h>

#include "content/death_screen.h"
#include "run/ambience.h"
#include "run/keys.h"
#include "run/scene_catalogue.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

const RecordingAudio& Heard(const test::Game& g) { return dynamic_cast<RecordingAudio&>(g.engine->audio()); }

TEST(Ambience, TheBedFollowsTheFamilyOfTheSceneOnShow) {
  test::Game g(2);
  g.Frames(5);
  EXPECT_EQ(Heard(g).loop, "bed_facility") << "the start scene is one of the facility's rooms";
  const struct {
    const char* scene;
    const char* bed;
  } cases[] = {{"Qor049Chase", "bed_chase"}, {"GasCorridor", "bed_hazard"}, {"BreakScene", "bed_calm"},
               {"CodeDoor", "bed_facility"}, {"Qor106Chase", "bed_chase"},  {"DoorEnding", "bed_calm"}};
  for (const auto& c : cases) {
    std::string error;
    ASSERT_TRUE(ShowScene(*g.engine, c.scene, error)) << error;
    g.Frames(3);
    ASSERT_EQ(g.scene()->name, c.scene);
    EXPECT_EQ(Heard(g).loop, c.bed) << c.scene;
    EXPECT_FLOAT_EQ(Heard(g).loopVolume, Ambience::kDefaultVolume);
  }
  // Back to the menu: calm again.
  ASSERT_TRUE(g.engine->LoadLevelNow("Menu"));
  g.Frames(2);
  EXPECT_EQ(Heard(g).loop, "bed_calm");
}

TEST(Ambience, ThePausePanelsSliderSetsTheVolumeAndTheStoreKeepsIt) {
  auto store = std::make_unique<MemoryPrefs>();
  MemoryPrefs* prefs = store.get();
  test::Game g(2, std::move(store));
  g.Frames(30);
  g.engine->KeyDown(Key::Back);
  g.Frames(2);
  Obj pause = g.engine->Find(death::kPause);
  ASSERT_TRUE(pause);
  Object* row = pause->Find(death::kMusicVolume);
  ASSERT_NE(row, nullptr);
  Slider& slider = *row->Get<Slider>();
  EXPECT_FLOAT_EQ(slider.value, Ambience::kDefaultVolume);
  // Pressed at the slider's left quarter, while the game is paused.
  g.engine->PointerDown(row->position().xy() - Vec2{slider.size.x / 4, 0});
  g.engine->PointerUp(row->position().xy() - Vec2{slider.size.x / 4, 0});
  g.Frames(1);
  EXPECT_NEAR(slider.value, 0.25f, 0.02f);
  EXPECT_NEAR(prefs->GetFloat(keys::kMusicVolume), 0.25f, 0.02f);
  EXPECT_NEAR(Heard(g).loopVolume, 0.25f, 0.02f);
  // Silence is a volume too: stored as 0, not taken for "never set".
  slider.SetValue(0);
  EXPECT_TRUE(prefs->HasKey(keys::kMusicVolume));
  EXPECT_FLOAT_EQ(Heard(g).loopVolume, 0);

  auto again = std::make_unique<MemoryPrefs>();
  again->SetFloat(keys::kMusicVolume, 0);
  test::Game next(2, std::move(again));
  next.Frames(5);
  EXPECT_EQ(Heard(next).loop, "bed_facility");
  EXPECT_FLOAT_EQ(Heard(next).loopVolume, 0);
}

}  // namespace
}  // namespace fr
