// A bot run recorded and played back: the bot's input goes through the
// engine's one input path, so its record, played on a store of its own,
// shows the same scenes, ends the same way, leaves the same store and logs
// the same lines.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <iterator>
#include <string>
#include <vector>

#include "bot/bot.h"
#include "content/levels.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/draw_list.h"
#include "platform/headless/headless.h"
#include "platform/replay.h"
#include "run/keys.h"

namespace fr::bot {
namespace {

// A record on an engine of its own, loaded and ready to step, as --replay
// plays it.
struct Playback {
  explicit Playback(const ReplayRecord& record) : replay(record), engine(Start(replay, record)) {
    RegisterLevels(*engine);
    loaded = engine->LoadLevelNow(record.level);
    replay.Attach(*engine);
  }
  // Steps to the recorded end, watched frame by frame as the bot watches
  // its runs.
  RunWatch PlayToTheEnd() {
    RunWatch watch;
    while (!replay.done(*engine)) {
      engine->StepFrame();
      watch.Look(*engine);
    }
    return watch;
  }

  ReplayPlayer replay;
  std::unique_ptr<Engine> engine;
  bool loaded = false;

 private:
  static std::unique_ptr<Engine> Start(ReplayPlayer& replay, const ReplayRecord& record) {
    Services services = MakeHeadlessServices(record.seed, record.language);
    services.physics = MakeBox2DPhysics();
    replay.Wrap(services);
    return std::make_unique<Engine>(std::move(services));
  }
};

TEST(BotReplay, ARecordedBotRunPlaysBackToTheSameScenesOutcomeStoreAndLog) {
  ReplayRecord record;
  RunHooks hooks;
  hooks.game = "test";
  hooks.recorded = [&record](const ReplayRecord& r) { record = r; };
  const RunReport run = PlayRun(2, hooks);
  ASSERT_GE(run.scenes.size(), 5u) << run.outcome;
  ASSERT_FALSE(record.input.empty());
  EXPECT_EQ(record.level, "Menu");

  // Through the file's text, as --replay reads it.
  ReplayRecord back;
  std::string error;
  ASSERT_TRUE(ParseReplay(FormatReplay(record), "test", back, error)) << error;
  Playback play(back);
  ASSERT_TRUE(play.loaded);
  ReplayPlayer& replay = play.replay;
  Engine& engine = *play.engine;

  // Watched frame by frame, as the bot watched its run.
  const RunWatch watch = play.PlayToTheEnd();
  EXPECT_EQ(replay.Compare(), "");
  EXPECT_EQ(watch.scenes(), run.scenes);
  EXPECT_EQ(watch.outcome(), run.outcome);
  EXPECT_EQ(engine.prefs().GetInt(keys::kCoins), run.coins);
}

// A whole bot run (seed 7: chases, drags, the story to the door) recorded by
// an earlier build of the engine. However the engine is made faster, the
// game must play it exactly as it did then. A change of the game's rules
// (not of the engine's speed) records it again.
// The recorded run of seed 7. Recorded as version 0.1; the file's version
// line is taken as it is, so a new version number does not throw it away.
ReplayRecord Seed7() {
  std::ifstream in(std::string(FR_TEST_RUNS) + "/seed-7.txt");
  EXPECT_TRUE(in) << "the recorded run is missing";
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto at = text.find("\ngame ");
  const std::string game =
      at == std::string::npos ? "" : text.substr(at + 6, text.find('\n', at + 1) - at - 6);
  ReplayRecord back;
  std::string error;
  EXPECT_TRUE(ParseReplay(text, game, back, error)) << error;
  return back;
}

TEST(BotReplay, ARunRecordedByAnEarlierBuildStillPlaysToTheSameEnd) {
  const ReplayRecord back = Seed7();
  ASSERT_GT(back.frames, 0u);
  Playback play(back);
  ASSERT_TRUE(play.loaded);
  ReplayPlayer& replay = play.replay;
  Engine& engine = *play.engine;
  RunWatch watch = play.PlayToTheEnd();
  EXPECT_EQ(replay.Compare(), "") << "the store or the log ended differently";
  const std::vector<std::string> scenes = {
      "StartScene", "GasCorridor", "WireBox", "Corridor", "Screamer", "LaserGrid", "CardReader", "Door079",
      "BreakScene", "GasCorridor", "Qor106Drag", "MedicalRoom", "Qor409", "ItemRoom", "CodeDoor", "Hole",
      "GasCorridor", "Qor012", "Door079", "RefiningMachine", "DrinkMachine", "BreakScene", "MedicalRoom",
      "CandyBowl", "PowerRoom", "WireBox", "VentGrate", "RemoteDoorControl", "LaserGrid", "Screamer", "Qor409",
      "Door079", "Terminal079", "ItemRoom", "GasCorridor", "Qor173Chase", "Corridor", "VentGrate", "Qor096",
      "BreakScene", "Hole", "Door079", "EyesScene", "Qor409", "Qor012", "GasCorridor", "Screamer",
      "DrinkMachine", "LevelThreeEntrance", "Door079", "Terminal079", "CameraRoom", "ItemRoom", "Qor106Chase",
      "Qor096", "PowerRoom", "VentGrate", "DoorEnding"};
  EXPECT_EQ(watch.scenes(), scenes);
  EXPECT_EQ(watch.outcome(), "ending: door");
  EXPECT_EQ(engine.frameCount(), 41792u);
}

// A headless image draws again only where a frame differs from the last.
// Over the menu, the start scene, transitions, drags and a chase, the image
// must be the very picture a whole redraw of the same frame gives.
TEST(BotReplay, DrawingOnlyWhatChangedGivesTheSamePictureAsDrawingItWhole) {
  const ReplayRecord back = Seed7();
  Playback play(back);
  ASSERT_TRUE(play.loaded);
  ReplayPlayer& replay = play.replay;
  Engine& engine = *play.engine;
  std::string error;
  auto changes = HeadlessRenderer::Create(error);
  auto whole = HeadlessRenderer::Create(error);
  ASSERT_TRUE(changes && whole) << error;
  whole->SetDrawOnlyChanges(false);
  DrawList list;
  PixelImage a, b;
  int compared = 0;
  for (std::uint64_t frame = 1; frame <= 7000 && !replay.done(engine); ++frame) {
    engine.StepFrame();
    engine.BuildDrawList(list);
    changes->Draw(list);
    if (frame % 23 != 0) continue;
    whole->Draw(list);
    changes->ReadPixels(a);
    whole->ReadPixels(b);
    ASSERT_TRUE(a.rgba == b.rgba) << "frame " << frame << " differs from its whole redraw";
    ++compared;
  }
  EXPECT_GT(compared, 250);
  // It did draw only parts, and left unchanged frames alone.
  EXPECT_GT(changes->stats().partFrames, 300u);
  EXPECT_GT(changes->stats().unchangedFrames, 1000u);
}

TEST(BotReplay, ASeriesIsRecordedOneFilePerRunNamedByItsNumber) {
  EXPECT_EQ(RecordPath("runs/bot-%d.txt", 0), "runs/bot-1.txt");
  EXPECT_EQ(RecordPath("runs/bot-%d.txt", 11), "runs/bot-12.txt");
  EXPECT_EQ(RecordPath("one.txt", 0), "one.txt");
}

}  // namespace
}  // namespace fr::bot
