// The window: it runs a few frames under a display (xvfb-run) and fails in
// one clear line without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/levels.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/desktop/desktop.h"
#include "platform/headless/headless.h"

namespace fr {
namespace {

TEST(RunDesktop, RunsWithADisplayAndFailsInOneLineWithout) {
  Engine engine;
  engine.Create("Camera").Add<Camera>();
  DesktopOptions options;
  options.maxFrames = 3;
  std::string error;
  const bool ran = RunDesktop(engine, options, error);
  if (ran) {
    EXPECT_EQ(engine.frameCount(), 3u);
  } else {
    EXPECT_NE(error.find("window"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// The game level in a window looks as it does headless: the window's frame,
// read back, against the same frame drawn into an image. Scaled art that
// bleeds across its edges, or stray lines from the window's renderer, show
// as pixels that differ.
TEST(RunDesktop, TheWindowDrawsTheGameAsTheHeadlessImageDoes) {
  std::string error;
  if (!DisplayAvailable(error)) GTEST_SKIP() << error;
  Services services;
  services.physics = MakeBox2DPhysics();
  services.audio = MakeMixerAudio({}, /*openNow=*/false);  // as the game opens it
  Engine engine(std::move(services));
  RegisterLevels(engine);
  ASSERT_TRUE(engine.LoadLevelNow("SampleScene"));
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::string windowShot = (dir / "fr-window-frame.png").string();
  const std::string headlessShot = (dir / "fr-headless-frame.png").string();
  DesktopOptions options;
  options.maxFrames = 60;
  options.screenshot = windowShot;
  ASSERT_TRUE(RunDesktop(engine, options, error)) << error;
  ASSERT_TRUE(RenderToPNG(engine, headlessShot, error)) << error;
  PixelImage window, headless;
  ASSERT_TRUE(ReadPNG(windowShot, window, error)) << error;
  ASSERT_TRUE(ReadPNG(headlessShot, headless, error)) << error;
  ASSERT_EQ(window.width, headless.width);
  ASSERT_EQ(window.height, headless.height);
  // Blending rounds a little differently on a graphics card: only a
  // difference a player could see counts.
  int differ = 0;
  for (int y = 0; y < window.height; ++y)
    for (int x = 0; x < window.width; ++x)
      for (int c = 0; c < 3; ++c)
        if (std::abs(int(window.At(x, y)[c]) - int(headless.At(x, y)[c])) > 12) {
          ++differ;
          break;
        }
  EXPECT_LT(differ, 100) << "of " << window.width * window.height << " pixels; see " << windowShot;
}

}  // namespace
}  // namespace fr
