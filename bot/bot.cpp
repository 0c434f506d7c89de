#include "bot/bot.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "bot/jobs.h"
#include "bot/player.h"
#include "content/endings.h"
#include "content/levels.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/headless/headless.h"
#include "player/die_effects.h"
#include "player/player_stats.h"
#include "run/game_manager.h"
#include "run/keys.h"
#include "run/story_manager.h"

namespace fr::bot {

namespace {

constexpr int kSecond = 60;  // frames
// A run whose scene has not changed for this long is stuck: the longest
// scene (qor-079's terminal) talks for 20 seconds, a transition takes 5.
constexpr int kStuckFrames = 120 * kSecond;
// A run that reaches no ending in this many scenes is reported as stuck
// where it stands: the story ends long before.
constexpr int kMostScenes = 600;
// A new scene is covered by the transition for a while after it appears.
constexpr int kUncoverFrames = 40;

std::string EndingOf(const std::string& scene, const StoryManager& story) {
  if (scene == "DoorEnding") return "ending: door";
  if (scene.rfind("GateAEnding", 0) == 0) return "ending: gate A " + scene.substr(11);
  if (scene == "GateBSequence") return story.alpha == 1 ? "ending: gate B armed" : "ending: gate B disarmed";
  return "ending: " + scene;
}

// What killed the player, as the death screen says it: the cause whose
// line it shows. Without a screen to read, an affliction that ran out at a
// scene's end, or the scene itself.
std::string CauseOf(const GameManager& gm, const PlayerStats* status, const std::string& scene) {
  if (const DieEffects* die = gm.die.get(); die && die->causeText)
    for (const auto& [cause, lines] : die->causeTexts)
      if (std::find(lines.begin(), lines.end(), die->causeText->text) != lines.end()) return cause;
  if (!status) return scene;
  const PlayerStats& st = *status;
  if (st.BloodStatus >= 0 && st.BloodStatus >= st.MaxBlood) return "bleeding";
  if (st.ColdStatus >= 0 && st.ColdStatus >= st.MaxCold) return "illness";
  if (st.NuclearStatus >= 0 && st.NuclearStatus >= st.MaxNuclear) return "radiation";
  return scene;
}

}  // namespace

std::string EntryLevel(const Engine& engine) {
  // A player starts at the menu; a build without one starts in the game.
  return engine.HasLevel("Menu") ? "Menu" : "SampleScene";
}

std::string OutcomeNow(Engine& engine, const std::string& lastScene) {
  Obj d = engine.Find("GameManager");
  GameManager* gm = d ? d->Get<GameManager>() : nullptr;
  if (!gm) return "";
  if (GameManager::isEnding)
    return EndingOf(gm->CurrentSceneObject ? gm->CurrentSceneObject->name : lastScene,
                    *d->Get<StoryManager>());
  if (gm->IsDead) {
    Obj status = engine.Find("PlayerStatus");
    return "died: " + CauseOf(*gm, status ? status->Get<PlayerStats>() : nullptr, lastScene);
  }
  return "";
}

void RunWatch::Look(Engine& engine) {
  if (!outcome_.empty()) return;
  Obj d = engine.Find("GameManager");
  GameManager* gm = d ? d->Get<GameManager>() : nullptr;
  if (!gm) return;
  if (Object* scene = gm->CurrentSceneObject.get(); scene && last_.get() != scene) {
    last_ = scene->ref();
    scenes_.push_back(scene->name);
  }
  outcome_ = OutcomeNow(engine, scenes_.empty() ? std::string() : scenes_.back());
}

std::string RecordPath(const std::string& pattern, long index) {
  std::string path = pattern;
  if (const auto at = path.find("%d"); at != std::string::npos)
    path.replace(at, 2, std::to_string(index + 1));
  return path;
}

std::uint64_t RunSeed(std::uint64_t seed, long index) { return seed + std::uint64_t(index); }

RunReport PlayRun(std::uint64_t seed, const RunHooks& hooks, const std::string& language) {
  RunReport report;
  report.seed = seed;
  Services services = MakeHeadlessServices(seed, language);
  services.physics = MakeBox2DPhysics();
  if (hooks.store) services.prefs = hooks.store();
  // The bot's own choices come from its own random numbers, seeded apart
  // from the game's, and it never reads the clock: its input, by frame, is
  // all a replay needs.
  std::unique_ptr<ReplayRecorder> recorder;
  if (hooks.recorded) {
    recorder = std::make_unique<ReplayRecorder>(hooks.game, seed);
    recorder->Wrap(services);
  }
  Engine engine(std::move(services));
  RegisterLevels(engine);
  if (!engine.LoadLevelNow(EntryLevel(engine))) {
    report.outcome = "stuck: " + EntryLevel(engine);
    return report;
  }
  if (recorder) recorder->Attach(engine);
  const int coinsBefore = engine.prefs().GetInt(keys::kCoins);
  Player player(engine, seed);

  // A handle, not an address: a new scene may take the place in memory of
  // the one just removed, but a removed scene's handle reads empty.
  Obj last;
  std::string lastName = EntryLevel(engine);
  int still = 0;
  bool arranged = false;
  while (true) {
    Obj d = engine.Find("GameManager");
    GameManager* gm = d ? d->Get<GameManager>() : nullptr;
    if (!gm) {
      // Not in the game level yet: on the menu, the way into a game. A
      // press, then a moment for the screen to answer it.
      if (++still > kStuckFrames) {
        report.outcome = "stuck: " + engine.levelName();
        report.ticks = engine.fixedTickCount();
        break;
      }
      if (still % kSecond == 1) player.StartFromMenu();
      engine.StepFrame();
      continue;
    }
    if (!arranged && gm->CurrentSceneObject) {
      arranged = true;
      still = 0;
      if (hooks.setup) hooks.setup(engine);
    }
    if (GameManager::isEnding) {
      report.outcome = OutcomeNow(engine, lastName);
      report.ticks = engine.fixedTickCount();
      if (hooks.outcome) hooks.outcome(engine, report);
      // The ending screen credits the run when it comes up.
      for (int i = 0; i < 60 * kSecond && !engine.Find(endings::kEndingUI); ++i) engine.StepFrame();
      for (int i = 0; i < kSecond; ++i) engine.StepFrame();
      break;
    }
    if (gm->IsDead) {
      report.outcome = OutcomeNow(engine, lastName);
      report.ticks = engine.fixedTickCount();
      if (hooks.outcome) hooks.outcome(engine, report);
      for (int i = 0; i < 3 * kSecond; ++i) engine.StepFrame();
      break;
    }
    Object* scene = gm->CurrentSceneObject.get();
    if (scene && last.get() != scene) {
      last = scene->ref();
      lastName = scene->name;
      report.scenes.push_back(lastName);
      still = 0;
      if (hooks.stopAfter > 0 && int(report.scenes.size()) > hooks.stopAfter) {
        report.outcome = "stopped: " + lastName;
        report.ticks = engine.fixedTickCount();
        break;
      }
      if (int(report.scenes.size()) > kMostScenes) {
        report.outcome = "stuck: " + lastName;
        report.ticks = engine.fixedTickCount();
        break;
      }
      const Obj handle = scene->ref();
      if (hooks.scene) hooks.scene(engine, lastName);
      if (!handle) continue;
      player.Frames(kUncoverFrames);
      if (handle && !player.RunOver()) player.Play(*handle);
      continue;
    }
    if (++still > kStuckFrames) {
      report.outcome = "stuck: " + lastName;
      report.ticks = engine.fixedTickCount();
      break;
    }
    // While a scene plays itself out: a find is claimed and an affliction
    // treated at once (a second wound, or a scare while ill, kills). Not
    // between scenes: the transition covers the bag and the gift frame, and
    // hands busy there would come late to the next scene (the code door
    // flashes its first key a second after it comes).
    if (still % 10 == 1 && scene && !Player::Timed(lastName)) player.LookAfterYourself();
    player.CloseAd();
    engine.StepFrame();
  }
  report.coins = engine.prefs().GetInt(keys::kCoins) - coinsBefore;
  if (recorder) hooks.recorded(recorder->Finish(engine));
  if (hooks.after) hooks.after(engine, report);
  return report;
}

std::string FormatRun(long index, const RunReport& run) {
  std::ostringstream o;
  o << "run " << index + 1 << " (seed " << run.seed << "): " << run.scenes.size() << " scenes, " << run.ticks
    << " ticks, " << run.outcome << ", coins " << run.coins << "\n  scenes:";
  for (const std::string& s : run.scenes) o << ' ' << s;
  o << '\n';
  return o.str();
}

std::string FormatSummary(const std::vector<RunReport>& runs) {
  // Per outcome: how many runs, how long they were on average, what they
  // credited in all.
  struct Row {
    int runs = 0;
    double scenes = 0, ticks = 0;
    long coins = 0;
  };
  std::map<std::string, Row> outcomes;
  Row all;
  for (const RunReport& r : runs) {
    for (Row* row : {&outcomes[r.outcome], &all}) {
      ++row->runs;
      row->scenes += double(r.scenes.size());
      row->ticks += double(r.ticks);
      row->coins += r.coins;
    }
  }
  auto line = [](const std::string& name, const Row& row) {
    const double n = row.runs ? double(row.runs) : 1;
    char buf[160];
    std::snprintf(buf, sizeof buf, "  %-32s %6d %12.1f %12.1f %8ld\n", name.c_str(), row.runs, row.scenes / n,
                  row.ticks / n, row.coins);
    return std::string(buf);
  };
  std::ostringstream o;
  o << "summary of " << runs.size() << " runs\n";
  char head[160];
  std::snprintf(head, sizeof head, "  %-32s %6s %12s %12s %8s\n", "outcome", "runs", "mean scenes",
                "mean ticks", "coins");
  o << head;
  for (const auto& [outcome, row] : outcomes) o << line(outcome, row);
  o << line("all", all);
  std::string missing;
  for (const char* ending : {"ending: door", "ending: gate A 0", "ending: gate A 1", "ending: gate A 2",
                             "ending: gate B armed", "ending: gate B disarmed"})
    if (!outcomes.count(ending)) missing += std::string(missing.empty() ? "" : ", ") + (ending + 8);
  if (!missing.empty()) o << "  endings not reached: " << missing << '\n';
  const double n = runs.empty() ? 1 : double(runs.size());
  o.setf(std::ios::fixed);
  o.precision(1);
  o << "  mean length: " << all.scenes / n << " scenes, " << all.ticks / n << " ticks\n";
  o << "  coins credited: " << all.coins << " (mean " << double(all.coins) / n << " a run)\n";
  return o.str();
}

int RunBot(long runs, std::uint64_t seed, std::FILE* out, std::FILE* progress, const std::string& language,
           const std::string& recordPattern, const std::string& game, int jobs) {
  // Played where it is asked to: here, or in a job of its own.
  auto play = [&](long i, bool& failed) {
    RunHooks hooks;
    if (!recordPattern.empty()) {
      hooks.game = game;
      hooks.recorded = [&, i](const ReplayRecord& record) {
        std::string error;
        if (!WriteReplay(RecordPath(recordPattern, i), record, error)) {
          std::fprintf(progress ? progress : stderr, "facility-run: %s\n", error.c_str());
          failed = true;
        }
      };
    }
    return PlayRun(RunSeed(seed, i), hooks, language);
  };
  // Taken here, in the order of the runs, whoever played them.
  std::vector<RunReport> reports;
  int stuck = 0;
  bool unwritten = false;
  auto done = [&](long i, const RunReport& r, bool failed) {
    reports.push_back(r);
    unwritten |= failed;
    if (r.outcome.rfind("stuck: ", 0) == 0) ++stuck;
    std::fputs(FormatRun(i, r).c_str(), out);
    std::fflush(out);
    if (progress)
      std::fprintf(progress, "\rbot: %ld/%ld runs played, last %s%s", i + 1, runs, r.outcome.c_str(),
                   "            ");
  };
  if (jobs <= 1 || runs <= 1) {
    for (long i = 0; i < runs; ++i) {
      bool failed = false;
      const RunReport r = play(i, failed);
      done(i, r, failed);
    }
  } else if (std::string error; !PlayInJobs(runs, jobs, play, done, error)) {
    if (progress) std::fputc('\n', progress);
    std::fprintf(stderr, "facility-run: %s\n", error.c_str());
    return 1;
  }
  if (progress && runs > 0) std::fputc('\n', progress);
  std::fputs(FormatSummary(reports).c_str(), out);
  // A stuck run is a fault of the game or the bot, worth a failing exit; so
  // is a recording that could not be written.
  if (unwritten) return 1;
  return stuck == 0 ? 0 : 3;
}

}  // namespace fr::bot
