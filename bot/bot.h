// The bot: plays whole runs of the game headless, seeded, through the same
// pointer input a player uses, and reports how each run went.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/replay.h"

namespace fr::bot {

// How one run went.
struct RunReport {
  std::uint64_t seed = 0;
  std::vector<std::string> scenes;  // every scene shown, in order
  std::uint64_t ticks = 0;          // fixed ticks from the level load to the outcome
  // "ending: door", "ending: gate A 0" (1, 2), "ending: gate B armed"
  // ("disarmed"), "died: CAUSE" or "stuck: SCENE" ("stopped: SCENE" when a
  // test cut it short).
  std::string outcome;
  int coins = 0;  // coins credited to the store by the run
};

// The level a bot run starts in: the menu, as a player starts, when the
// build has one; the bot answers its consent panel and presses start.
std::string EntryLevel(const Engine& engine);

// What a test may do around a run: arrange the game level as soon as its
// first scene is up (past the menu), before the bot plays it, and look at
// the store and the screen after its outcome.
struct RunHooks {
  std::function<void(Engine&)> setup;
  std::function<void(Engine&, const RunReport&)> after;
  // When above 0: the run stops as scene `stopAfter + 1` comes up, with
  // the outcome "stopped: SCENE" (a test of a few scenes, not a whole run).
  int stopAfter = 0;
  // When set, the run is recorded from its first frame (its seed, its store
  // and every input event by frame, in the game version `game`) and the
  // record handed over once the run is over and paid.
  std::function<void(const ReplayRecord&)> recorded;
  std::string game;
  // The store the run plays on (a save on disk, say); a fresh in-memory
  // one when not set.
  std::function<std::unique_ptr<Prefs>()> store;
  // As each scene comes up, before the bot plays it.
  std::function<void(Engine&, const std::string& scene)> scene;
  // As soon as the outcome is known, before an ending screen pays the run.
  std::function<void(Engine&, const RunReport&)> outcome;
};

// Plays one run from a fresh in-memory store, on a device set to
// `language` (a name such as "English", "Chinese").
RunReport PlayRun(std::uint64_t seed, const RunHooks& hooks = {}, const std::string& language = "English");

// How the run in `engine` has ended so far: its outcome as the bot prints
// it, empty while it goes on; `lastScene` is the last scene shown.
std::string OutcomeNow(Engine& engine, const std::string& lastScene);

// The seed of run `index` (0-based) of a series started with `seed`.
std::uint64_t RunSeed(std::uint64_t seed, long index);

// One run as printed: a line of figures and a line of scenes.
std::string FormatRun(long index, const RunReport& run);
// The series' outcomes with their counts, the endings none of its runs
// reached, the mean length and the coins.
std::string FormatSummary(const std::vector<RunReport>& runs);

// Watches a run frame by frame from outside (a replay, say): the scenes it
// shows and its outcome as the bot prints them. Call Look after each frame.
class RunWatch {
 public:
  void Look(Engine& engine);
  const std::vector<std::string>& scenes() const { return scenes_; }
  const std::string& outcome() const { return outcome_; }

 private:
  std::vector<std::string> scenes_;
  std::string outcome_;
  Obj last_;
};

// Where run `index` (0-based) of a series is recorded: the first "%d" of
// `pattern` becomes the run's number (1-based); a pattern without one names
// the file of a single run.
std::string RecordPath(const std::string& pattern, long index);

// Plays `runs` runs, prints each on `out` and the summary at the end; a
// progress line goes to `progress` (may be null). With a `recordPattern`,
// each run is written to its RecordPath as a recorded run of version
// `game`. With `jobs` above 1 the runs are played by that many processes
// at once; every run is still the run of its seed, and what is printed is
// the same. Returns the exit code.
int RunBot(long runs, std::uint64_t seed, std::FILE* out, std::FILE* progress,
           const std::string& language = "English", const std::string& recordPattern = "",
           const std::string& game = "", int jobs = 1);

}  // namespace fr::bot
