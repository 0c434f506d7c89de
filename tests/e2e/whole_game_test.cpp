// The whole game as a player goes through it, from the menu, by pointer
// input (the bot plays the scenes): a fresh store to an ending and back to
// the menu with the coins in the wallet; the process killed at the
// checkpoint and started again on its save; a revival bought with an ad.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bot/bot.h"
#include "bot/player.h"
#include "content/death_screen.h"
#include "content/endings.h"
#include "content/menu.h"
#include "platform/sqlite/sqlite_prefs.h"
#include "run/game_manager.h"
#include "run/keys.h"

namespace fr::bot {
namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Steps frames until `ready` holds, at most `frames` of them.
template <class F>
bool StepUntil(Engine& e, int frames, F ready) {
  for (int i = 0; i < frames && !ready(); ++i) e.StepFrame();
  return ready();
}

bool Shown(Engine& e, const char* name) {
  Obj o = e.Find(name);
  return o && o->activeInHierarchy();
}

TEST(WholeGame, AFreshStoreGoesThroughTheMenuToAnEndingAndBackToTheMenuWithTheCoinsInTheWallet) {
  bool reached = false;
  for (std::uint64_t seed = 1; seed <= 40 && !reached; ++seed) {
    SCOPED_TRACE(seed);
    int tally = -1;
    RunHooks hooks;
    // The tally as the last scene came up: the ending pays it, with 40 more,
    // and clears the run in one go.
    hooks.scene = [&tally](Engine& e, const std::string&) { tally = e.prefs().GetInt(keys::kGetedCoins); };
    hooks.after = [&](Engine& e, const RunReport& r) {
      if (!StartsWith(r.outcome, "ending: ")) return;
      reached = true;
      Prefs& p = e.prefs();
      EXPECT_EQ(p.GetInt(keys::kCoins), tally + 40);
      EXPECT_EQ(r.coins, tally + 40);
      EXPECT_EQ(p.GetInt(keys::kGetedCoins), 0);
      EXPECT_EQ(p.GetInt(keys::kGameStarted), keys::kNoRun);

      // The ending screen's button, once it shows, leads to the menu.
      Player hand(e, seed);
      Obj screen = e.Find(endings::kEndingUI);
      ASSERT_TRUE(screen);
      Object* toMenu = screen->Find(endings::kToMenu);
      ASSERT_TRUE(toMenu);
      ASSERT_TRUE(StepUntil(e, 60 * 60, [&] { return toMenu->activeInHierarchy(); }));
      hand.TapOn(*toMenu);
      ASSERT_TRUE(
          StepUntil(e, 20 * 60, [&] { return e.levelName() == "Menu" && Shown(e, menu::kShopButton); }));
      hand.TapOn(*e.Find(menu::kShopButton));
      ASSERT_TRUE(StepUntil(e, 5 * 60, [&] { return Shown(e, "Money"); }));
      EXPECT_EQ(e.Find("Money")->Get<Text>()->text, std::to_string(tally + 40));
      EXPECT_EQ(p.GetInt(keys::kCoins), tally + 40);
    };
    PlayRun(seed, hooks);
  }
  EXPECT_TRUE(reached);
}

TEST(WholeGame, KilledAtTheCheckpointTheGameStartsAgainAtTheBreakSceneWithTheTally) {
  const std::string dir = std::string(FR_TEST_TMP) + "/whole_game_kill";
  const std::string store = dir + "/prefs.db";
  auto open = [&store] { return OpenSqlitePrefs(store, [](const std::string&) {}); };
  std::uint64_t killedSeed = 0;
  for (std::uint64_t seed = 1; seed <= 40 && !killedSeed; ++seed) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The game on its save on disk, killed outright once the break
      // scene is on show and its checkpoint stored.
      RunHooks hooks;
      hooks.store = open;
      hooks.scene = [](Engine& e, const std::string& scene) {
        if (scene != "BreakScene") return;
        for (int i = 0; i < 5; ++i) e.StepFrame();
        // A run that has collected coins by then shows the tally kept.
        if (e.prefs().GetInt(keys::kGameStarted) == keys::kAtCheckpoint &&
            e.prefs().GetInt(keys::kGetedCoins) > 0)
          kill(getpid(), SIGKILL);
      };
      PlayRun(seed, hooks);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) killedSeed = seed;
  }
  ASSERT_NE(killedSeed, 0u) << "no run of 40 reached the checkpoint with coins";

  int tally = 0, saved = 0;
  {
    auto p = open();
    ASSERT_EQ(p->GetInt(keys::kGameStarted), keys::kAtCheckpoint);
    tally = p->GetInt(keys::kGetedCoins);
    saved = p->GetInt(keys::kGetedCoinsSave);
    EXPECT_GT(tally, 0);
  }
  // Started again on the same save, from the menu's start button.
  std::string first;
  int tallyThen = -1, savedThen = -1;
  RunHooks hooks;
  hooks.store = open;
  hooks.stopAfter = 1;
  hooks.scene = [&](Engine& e, const std::string& scene) {
    if (!first.empty()) return;
    first = scene;
    tallyThen = e.prefs().GetInt(keys::kGetedCoins);
    savedThen = e.prefs().GetInt(keys::kGetedCoinsSave);
  };
  PlayRun(killedSeed + 1000, hooks);
  EXPECT_EQ(first, "BreakScene");
  EXPECT_EQ(tallyThen, tally);
  EXPECT_EQ(savedThen, saved);
}

TEST(WholeGame, ADeathPastTheCheckpointIsRevivedByAnAdAndTheRunGoesOnFromTheBreakScene) {
  bool revived = false;
  for (std::uint64_t seed = 1; seed <= 80 && !revived; ++seed) {
    SCOPED_TRACE(seed);
    RunHooks hooks;
    hooks.outcome = [&](Engine& e, const RunReport& r) {
      if (!StartsWith(r.outcome, "died: ") || e.prefs().GetInt(keys::kGameStarted) != keys::kPastCheckpoint)
        return;
      // A revival keeps the tally as it stood at the death, the coins found
      // since the checkpoint included.
      const int atDeath = e.prefs().GetInt(keys::kGetedCoins);
      // The offer comes with the death screen when the roll allows it.
      if (!StepUntil(e, 10 * 60, [&] { return Shown(e, death::kOffer); })) return;
      revived = true;
      Player hand(e, seed);
      AdsSdk& ads = e.ads();
      // The death's own ad comes first and is closed as soon as it may be;
      // then the offer's ad is watched until its reward.
      auto closeAd = [&] {
        if (!StepUntil(e, 30 * 60, [&] { return ads.Showing() && ads.Closable(); })) return false;
        e.Tap(AdsSdk::CloseControl());
        return StepUntil(e, 60, [&] { return !ads.Showing(); });
      };
      if (ads.Showing()) {
        ASSERT_TRUE(closeAd());
      }
      const int shown = ads.adsShown();
      hand.TapOn(*e.Find(death::kOffer)->Find("Watch"));
      ASSERT_TRUE(StepUntil(e, 60, [&] { return ads.adsShown() == shown + 1; }));
      ASSERT_TRUE(closeAd());
      // The reward takes the run back to its checkpoint.
      GameManager* gm = nullptr;
      ASSERT_TRUE(StepUntil(e, 30 * 60, [&] {
        Obj d = e.Find("GameManager");
        gm = d ? d->Get<GameManager>() : nullptr;
        return gm && !gm->IsDead && gm->CurrentSceneObject && gm->CurrentSceneObject->name == "BreakScene";
      }));
      EXPECT_EQ(e.prefs().GetInt(keys::kGetedCoins), atDeath);
      EXPECT_EQ(e.prefs().GetInt(keys::kGameStarted), keys::kAtCheckpoint);
    };
    PlayRun(seed, hooks);
  }
  EXPECT_TRUE(revived);
}

}  // namespace
}  // namespace fr::bot
