// The window: it runs a few frames under a display (xvfb-run) and fails in
// one clear line without one.
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/desktop.h"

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

}  // namespace
}  // namespace fr
