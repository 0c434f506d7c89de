// A recorded run of the game level plays back the same way: the same log,
// the same store, the same scenes; a damaged record or one of another
// format or version is refused with one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/levels.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/headless/headless.h"
#include "platform/replay.h"
#include "run/game_manager.h"
#include "run/keys.h"

namespace fr {
namespace {

constexpr const char* kVersion = "test-1";

// What a run shows along the way.
struct Seen {
  std::vector<std::string> log;
  std::vector<std::string> scenes;  // each scene on show, once per appearance
};

void NoteScene(Engine& e, Seen& seen) {
  Obj gmo = e.Find("GameManager");
  Object* scene = gmo ? gmo->Get<GameManager>()->CurrentSceneObject.get() : nullptr;
  const std::string name = scene ? scene->name : "-";
  if (seen.scenes.empty() || seen.scenes.back() != name) seen.scenes.push_back(name);
}

// A curious player: every few frames it taps, in turn, whatever in the
// scene on show takes a press, now and then drags across the screen, and
// presses a key. Only what it does is recorded, not how it chose.
void Play(Engine& e, int frames) {
  int action = 0;
  for (int f = 0; f < frames; ++f) {
    if (f % 24 == 0) {
      std::vector<Vec2> targets;
      std::function<void(const Object&)> walk = [&](const Object& o) {
        if (!o.activeInHierarchy()) return;
        if (o.Get<Button>() || o.Get<PointerHandler>()) targets.push_back(o.position().xy());
        for (auto& c : o.children()) walk(*c);
      };
      for (auto& root : e.roots()) walk(*root);
      ++action;
      if (action % 9 == 0) {
        e.PointerDown({-300, -250});
        for (int i = 1; i <= 6; ++i) e.PointerMove({-300.0f + 70 * i, -250.0f + 60 * i});
        e.PointerUp({120, 110});
      } else if (action % 13 == 0) {
        e.KeyDown("Space");
      } else if (!targets.empty()) {
        e.Tap(targets[std::size_t(action * 7) % targets.size()]);
      }
    }
    if (f % 24 == 12 && e.keyHeld("Space")) e.KeyUp("Space");
    e.StepFrame();
  }
}

Services GameServices(std::uint64_t seed) {
  Services s = MakeHeadlessServices(seed);
  s.physics = MakeBox2DPhysics();
  return s;
}

ReplayRecord RecordRun(Seen& seen) {
  Services s = GameServices(11);
  // A player who has played before: coins and a worn condition in the store.
  auto store = std::make_unique<MemoryPrefs>();
  store->SetInt(keys::kCoins, 37);
  store->SetFloat(keys::kBloodStatus, 0.75f);
  s.prefs = std::move(store);
  s.logSink = [&seen](const std::string& line) { seen.log.push_back(line); };
  ReplayRecorder recorder(kVersion, 11);
  recorder.Wrap(s);
  Engine e(std::move(s));
  RegisterLevels(e);
  e.LoadLevelNow("SampleScene");
  recorder.Attach(e);
  for (int chunk = 0; chunk < 40; ++chunk) {
    Play(e, 150);
    NoteScene(e, seen);
  }
  return recorder.Finish(e);
}

std::string Replayed(const ReplayRecord& record, Seen& seen) {
  ReplayPlayer player(record);
  Services s = GameServices(999);  // the record's seed wins
  s.logSink = [&seen](const std::string& line) { seen.log.push_back(line); };
  player.Wrap(s);
  Engine e(std::move(s));
  RegisterLevels(e);
  e.LoadLevelNow(record.level);
  player.Attach(e);
  while (!player.done(e)) {
    // Whatever the backend would give meanwhile is not the recorded input.
    e.Tap({0, 0});
    e.StepFrame();
    if (e.frameCount() % 150 == 0) NoteScene(e, seen);
  }
  return player.Compare();
}

TEST(Replay, ARecordedRunPlaysBackToTheSameEnd) {
  Seen recorded;
  const ReplayRecord record = RecordRun(recorded);
  ASSERT_FALSE(record.input.empty());
  ASSERT_GT(recorded.scenes.size(), 2u) << "the run should get past a few scenes";
  EXPECT_EQ(record.level, "SampleScene");

  // Through the file, as the program does it.
  const std::string dir = std::string(FR_TEST_TMP) + "/replay";
  std::filesystem::create_directories(dir);
  std::string error;
  ASSERT_TRUE(WriteReplay(dir + "/run.txt", record, error)) << error;
  ReplayRecord read;
  ASSERT_TRUE(ReadReplay(dir + "/run.txt", kVersion, read, error)) << error;
  EXPECT_EQ(read.start, record.start);
  EXPECT_EQ(read.end, record.end);
  EXPECT_EQ(read.input.size(), record.input.size());

  Seen replayed;
  EXPECT_EQ(Replayed(read, replayed), "");
  EXPECT_EQ(replayed.log, recorded.log);
  EXPECT_EQ(replayed.scenes, recorded.scenes);

  // A run that goes otherwise is told apart: the player idle for the first
  // half of it.
  ReplayRecord changed = read;
  std::erase_if(changed.input, [&](const auto& in) { return in.first < read.frames / 2; });
  Seen other;
  EXPECT_NE(Replayed(changed, other), "");
  // A log of as many lines but other text is named as such.
  ReplayRecord otherText = read;
  otherText.logDigest ^= 1;
  Seen same;
  EXPECT_NE(Replayed(otherText, same).find("as many lines as recorded, " + std::to_string(read.logLines) +
                                           ", but not the same text"),
            std::string::npos);
}

TEST(Replay, ADamagedOrForeignRecordIsRefusedInOneLine) {
  ReplayRecord r;
  r.game = kVersion;
  r.seed = 5;
  r.level = "SampleScene";
  r.language = "Chinese";
  r.start = {{"coins", false, 12, 0}, {"Blood Status", true, 0, 0.5f}};
  r.input = {{3, {InputEvent::Kind::PointerDown, {10.5f, -20}, {}}},
             {3, {InputEvent::Kind::PointerUp, {10.5f, -20}, {}}},
             {9, {InputEvent::Kind::KeyDown, {}, "Left Shift"}}};
  r.frames = 20;
  r.end = {{"coins", false, 14, 0}};
  r.logLines = 3;
  r.logDigest = 0xabcdef;
  const std::string good = FormatReplay(r);

  ReplayRecord back;
  std::string error;
  ASSERT_TRUE(ParseReplay(good, kVersion, back, error)) << error;
  EXPECT_EQ(back.start, r.start);
  EXPECT_EQ(back.input[2].second.key, "Left Shift");
  EXPECT_EQ(back.input[0].second.p.x, 10.5f);
  EXPECT_EQ(FormatReplay(back), good);

  std::string flipped = good;
  flipped[good.find("coins 12")] = 'C';
  std::string other = good;
  other.replace(0, good.find('\n'), "facility-run replay 2");
  // Counts past what a record holds, with a check line that matches them.
  ReplayRecord endless = r;
  endless.frames = 100000000000ull;
  ReplayRecord justFits = r;
  justFits.frames = ReplayRecord::kMaxFrames;
  ASSERT_TRUE(ParseReplay(FormatReplay(justFits), kVersion, back, error)) << error;
  const struct {
    const char* what;
    std::string text;
    std::string game;
    const char* says;
  } cases[] = {
      {"empty", "", kVersion, "damaged"},
      {"not a replay", "hello\n", kVersion, "damaged"},
      {"cut short", good.substr(0, good.size() / 2), kVersion, "damaged"},
      {"no check line", good.substr(0, good.rfind("check")), kVersion, "damaged"},
      {"a changed byte", flipped, kVersion, "damaged"},
      {"another format", other, kVersion, "of format 2"},
      {"more frames than a record holds", FormatReplay(endless), kVersion, "more than a recorded run holds"},
      {"another version of the game", good, "test-2", "version test-1"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(ParseReplay(c.text, c.game, back, why)) << c.what;
    EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
    EXPECT_EQ(why.find('\n'), std::string::npos) << c.what;
  }
}

// A recorded run sits between the game and its store: the store's word
// that it is not saving (the corner notice) and its writes made together
// still reach the game and the store.
TEST(Replay, ARecordedRunPassesTheStoresStateAndBatchesThrough) {
  struct NotSaving : MemoryPrefs {
    int batches = 0;
    Status status() const override { return {false, "read-only"}; }
    void Together(const std::function<void()>& writes) override {
      ++batches;
      writes();
    }
  };
  Services s;
  auto store = std::make_unique<NotSaving>();
  NotSaving* inner = store.get();
  s.prefs = std::move(store);
  RunTrace trace;
  trace.Wrap(s);
  EXPECT_FALSE(s.prefs->status().saving);
  EXPECT_EQ(s.prefs->status().why, "read-only");
  s.prefs->Together([&] { s.prefs->SetInt("coins", 3); });
  EXPECT_EQ(inner->batches, 1);
  EXPECT_EQ(inner->GetInt("coins"), 3);
}

}  // namespace
}  // namespace fr
