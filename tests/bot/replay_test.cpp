// A bot run recorded and played back: the bot's input goes through the
// engine's one input path, so its record, played on a store of its own,
// shows the same scenes, ends the same way, leaves the same store and logs
// the same lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/bot.h"
#include "content/levels.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/headless/headless.h"
#include "platform/replay.h"
#include "run/keys.h"

namespace fr::bot {
namespace {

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
  ReplayPlayer replay(back);
  Services services = MakeHeadlessServices(back.seed, back.language);
  services.physics = MakeBox2DPhysics();
  replay.Wrap(services);
  Engine engine(std::move(services));
  RegisterLevels(engine);
  ASSERT_TRUE(engine.LoadLevelNow(back.level));
  replay.Attach(engine);

  // Watched frame by frame, as the bot watched its run.
  RunWatch watch;
  while (!replay.done(engine)) {
    engine.StepFrame();
    watch.Look(engine);
  }
  EXPECT_EQ(replay.Compare(), "");
  EXPECT_EQ(watch.scenes(), run.scenes);
  EXPECT_EQ(watch.outcome(), run.outcome);
  EXPECT_EQ(engine.prefs().GetInt(keys::kCoins), run.coins);
}

TEST(BotReplay, ASeriesIsRecordedOneFilePerRunNamedByItsNumber) {
  EXPECT_EQ(RecordPath("runs/bot-%d.txt", 0), "runs/bot-1.txt");
  EXPECT_EQ(RecordPath("runs/bot-%d.txt", 11), "runs/bot-12.txt");
  EXPECT_EQ(RecordPath("one.txt", 0), "one.txt");
}

}  // namespace
}  // namespace fr::bot
