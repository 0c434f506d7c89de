// Draws each of the facility's scenes as a player sees it, a moment in, and
// keeps the pictures where FR_SCREENS_DIR says (to look at them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "content/facility_kit.h"
#include "content/facility_scenes.h"
#include "platform/headless/headless.h"
#include "run/keys.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

using test::Game;

// One picture: which scene to enter, in which language, what to do there and how long to wait
// before drawing.
struct Shot {
  const char* file;
  const char* scene;
  int language;
  // Counted from the end of act, so input comes first and the picture shows its effect this many
  // frames later.
  int frames;  // after the scene is on show
  std::function<void(Game&)> act;
};

TEST(Screens, TheFacilitysScenes) {
  // An empty function would throw when called, and act is called for every shot, so shots without
  // input use this.
  auto none = [](Game&) {};
  auto tapArea = [](Game& g) { g.TapOn(*g.scene()->Find(facility::kTapArea)); };
  const Shot shots[] = {
      {"qor012", "Qor012", 0, 60, none},
      {"qor096", "Qor096", 0, 30, none},
      {"qor096-open", "Qor096", 0, 60, tapArea},
      {"qor409-ru", "Qor409", 1, 30,
       [](Game& g) {
         for (int i = 0; i < 3; ++i) g.TapOn(*g.scene()->Find(facility::kTapArea));
       }},
      {"screamer", "Screamer", 0, 40, none},
      {"gas-corridor", "GasCorridor", 0, 95, none},
      {"power-room", "PowerRoom", 0, 20, none},
      {"camera-room", "CameraRoom", 4, 20, none},
      {"remote-door-control", "RemoteDoorControl", 0, 20, none},
      {"secure-minigame", "SecureMinigame", 0, 60, none},
      {"drink-machine", "DrinkMachine", 0, 12,
       [](Game& g) {
         for (int i = 0; i < 3; ++i) {
           // Each press is followed by 22 frames, 66 in all, before the fourth press below; the
           // picture is taken 12 frames after that one.
           g.TapOn(*g.scene()->Find("Key0"));
           g.Frames(22);
         }
         g.TapOn(*g.scene()->Find("Key0"));
       }},
      {"corridor", "Corridor", 0, 20,
       [](Game& g) {
         for (int i = 0; i < 2; ++i) g.TapOn(*g.scene()->Find("StepBack"));
       }},
      {"candy-bowl-de", "CandyBowl", 4, 30, [](Game& g) { g.TapOn(*g.scene()->Find("Bowl")); }},
      {"hole", "Hole", 0, 30, [](Game& g) { g.TapOn(*g.scene()->Find("TheHole")); }},
      {"level-3-entrance-zh", "LevelThreeEntrance", 3, 20, none},
  };
  const char* dir = std::getenv("FR_SCREENS_DIR");
  // An unset and an empty variable both fall back to the tests' own temporary folder.
  const std::string folder = dir && *dir ? dir : FR_TEST_TMP;
  std::filesystem::create_directories(folder);
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.file);
    Game g(3);
    g.engine->prefs().SetInt(keys::kIsGameStarted, 1);
    // Stored before the level loads, so that it is built with the shot's language already chosen.
    g.engine->prefs().SetInt(keys::kLanguageID, shot.language);
    g.engine->LoadLevelNow("SampleScene");
    TemplateRef t;
    // Both pools are searched to the end, so if a name occurs twice the last match is used.
    for (auto* pool : {&g.gm().ScenePrefab1, &g.gm().ScenePrefab2})
      for (auto& p : *pool)
        if (p->name == shot.scene) t = p;
    // The entrance is a story step: drawn on its own.
    if (!t && std::string(shot.scene) == "LevelThreeEntrance") t = facility::LevelThreeEntrance(nullptr);
    // A scene name found in neither pool stops the whole test here, and the shots after it are not
    // drawn.
    ASSERT_TRUE(t);
    g.gm().StartSceneNS(t);
    ASSERT_TRUE(g.NextSceneWithin(400));
    shot.act(g);
    g.Frames(shot.frames);
    const std::string path = folder + "/" + shot.file + ".png";
    std::string error;
    ASSERT_TRUE(RenderToPNG(*g.engine, path, error)) << error;
    PixelImage img;
    // Read back from disk, so the colours counted below are those of the file a person will open.
    ASSERT_TRUE(ReadPNG(path, img, error)) << error;
    // A drawn room, not a blank screen.
    std::set<std::uint32_t> seen;
    // Every 7th pixel of every 7th row is enough, about one in 49.
    for (int y = 0; y < img.height; y += 7)
      for (int x = 0; x < img.width; x += 7) {
        const std::uint8_t* p = img.At(x, y);
        // Packs three bytes into one number, so 0x12, 0x34, 0x56 become 0x123456 and equal colours
        // count once.
        seen.insert(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
      }
    EXPECT_GT(seen.size(), 100u);
  }
}

}  // namespace
}  // namespace fr
