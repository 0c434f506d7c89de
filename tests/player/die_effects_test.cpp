// The death screen on the director's fixture level: the revival offer, the
// settling of the run, the revival through the ads bridge, the ending's
// clean-up and the player's bump sound.
#include "player/die_effects.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/box2d/box2d_physics.h"
#include "player/end.h"
#include "player/player_collider.h"
#include "run/keys.h"
#include "tests/run/director_fixture.h"

namespace fr {
namespace {

using test::Director;

// The fixture's death screen wired as the game level's content does.
struct Death {
  // Builds the death screen by hand on the loaded fixture level. The ads mode is set before Load,
  // so the level and the ads bridge run under it from their first frame.
  explicit Death(std::uint64_t seed = 1, AdsMode mode = AdsMode::Never) : d(seed) {
    d.engine->ads().options() = {mode, 0.1f, 0.2f, 0.1f};
    d.Load();
    Engine& e = *d.engine;
    Object& screen = *d.gm().DeathUI;
    die = screen.Get<DieEffects>();
    Object& offer = e.Create("Offer", &screen);
    // Starts hidden, so offered() can turn true only when a death shows the offer.
    offer.SetActive(false);
    Object& tally = e.Create("Tally", &screen);
    die->rewardText = RefOf<Text>(&tally);
    tally.Add<Text>();
    die->rewardText = RefOf<Text>(&tally);
    die->adsObj = offer.ref();
    die->manager = d.gm().ref(&d.gm());
    die->ads = d.gm().ads;
    d.gm().ads->manager = die->manager;
    auto good = std::make_shared<SoundClip>();
    good->name = "beepGood";
    d.gm().ads->beepGood = good;
  }
  // The roll of the last death, as logged.
  int roll() const {
    // Searches from the newest log line back for one made of digits only. The check for an empty
    // line matters: find_first_not_of gives npos for it too, and stoi would throw.
    for (auto it = d.engine->logLines().rbegin(); it != d.engine->logLines().rend(); ++it)
      if (!it->empty() && it->find_first_not_of("0123456789") == std::string::npos) return std::stoi(*it);
    // Lies outside the valid rolls of 1 to 99, so a death that logged no roll fails the caller's
    // range check.
    return -1;
  }
  bool offered() const { return die->adsObj->activeSelf(); }
  Prefs& prefs() const { return d.engine->prefs(); }
  Director d;
  // Borrowed from the death screen inside d, so it is of use no longer than that level.
  DieEffects* die = nullptr;
};

TEST(Death, TheOfferComesOnlyPastTheCheckpointWithARollOfAtMost49) {
  int offers = 0, refusals = 0;
  for (int gameStarted : {0, 1, 2}) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(testing::Message() << gameStarted << " seed " << seed);
      // A fresh level for each case, so that the roll is the first one its seed gives.
      Death t(seed);
      t.prefs().SetInt(keys::kGameStarted, gameStarted);
      // With 6 in the tally and 10 in the wallet, settling gives 10 + 6 = 16 and a tally of 0,
      // while a pending offer leaves both numbers as they are.
      t.prefs().SetInt(keys::kGetedCoins, 6);
      t.prefs().SetInt(keys::kCoins, 10);
      t.d.gm().EndGame();
      const int r = t.roll();
      ASSERT_GE(r, 1);
      ASSERT_LE(r, 99);
      // Both conditions are needed: a roll of 30 makes an offer at 2 but none at 0 or 1, and a
      // roll of 50 makes none at all.
      const bool offer = gameStarted == 2 && r <= 49;
      EXPECT_EQ(t.offered(), offer);
      EXPECT_EQ(t.die->isLoading, offer);
      EXPECT_EQ(t.die->rewardText->text, "6");  // the tally as it stood at death
      // Without an offer the run is settled at once.
      EXPECT_EQ(t.prefs().GetInt(keys::kCoins), offer ? 10 : 16);
      EXPECT_EQ(t.prefs().GetInt(keys::kGetedCoins), offer ? 6 : 0);
      EXPECT_FALSE(t.d.gm().inventory->inventoryUI->activeSelf());
      (offer ? offers : refusals)++;
    }
  }
  EXPECT_GT(offers, 0);  // the seeds reach both sides of the roll
}

// A seed whose first death roll is an offer.
std::uint64_t OfferSeed() {
  // Tries seeds upward and relies on the same seed repeating its first roll in a new Death.
  // Callers may use another ads mode or run ticks first, so they assert the offer again before
  // building on it.
  for (std::uint64_t seed = 1;; ++seed) {
    Death t(seed);
    t.prefs().SetInt(keys::kGameStarted, 2);
    t.d.gm().EndGame();
    if (t.offered()) return seed;
  }
}

TEST(Death, SettlingCreditsTheTallyOnceHoweverOftenItRuns) {
  Death t(OfferSeed());
  t.prefs().SetInt(keys::kGameStarted, 2);
  t.prefs().SetInt(keys::kGetedCoins, 9);
  t.prefs().SetInt(keys::kCoins, 1);
  t.prefs().SetInt(keys::kCode, 1);
  t.d.gm().EndGame();
  ASSERT_TRUE(t.offered());
  // Turns the offer down. The first settling moves the tally into the wallet, 1 + 9 = 10, and
  // empties it, so each later call has 0 left to add.
  t.die->closeAds();
  EXPECT_FALSE(t.offered());
  t.die->Dead_Button();
  t.die->Dead_Button();
  EXPECT_EQ(t.prefs().GetInt(keys::kCoins), 10);
  EXPECT_EQ(t.prefs().GetInt(keys::kGetedCoins), 0);
  EXPECT_EQ(t.prefs().GetInt(keys::kGameStarted), 0);
  EXPECT_EQ(t.prefs().GetInt(keys::kCode), 0);
}

// Follows one run through two deaths. The wallet must stay at 3 and the tally at 4 until the
// button after the second death settles them.
TEST(Death, ARevivalPaysNoCoinsResumesAtTheBreakSceneAndASecondDeathWaitsForTheButtons) {
  Death t(OfferSeed(), AdsMode::Fill);
  t.d.Ticks(20);  // the ads have loaded
  t.prefs().SetInt(keys::kGameStarted, 2);
  t.prefs().SetInt(keys::kGetedCoins, 4);
  t.prefs().SetInt(keys::kCoins, 3);
  t.d.gm().EndGame();
  ASSERT_TRUE(t.offered());
  // The death's interstitial comes first; the player closes it.
  ASSERT_TRUE(t.d.engine->ads().Showing());
  t.d.Ticks(10);
  t.d.engine->Tap(AdsSdk::CloseControl());
  t.d.Ticks(1);
  ASSERT_FALSE(t.d.engine->ads().Showing());
  t.die->goAds();
  ASSERT_TRUE(t.d.engine->ads().Showing());
  // The id is 2 while the revival ad shows; when goAds finds no ad to show it stays 0, as the next
  // test checks.
  EXPECT_EQ(t.d.gm().ads->adsID, 2);
  t.d.Ticks(30);
  t.d.engine->Tap(AdsSdk::CloseControl());
  t.d.Ticks(2);
  EXPECT_FALSE(t.d.engine->ads().Showing());
  EXPECT_FALSE(t.d.gm().IsDead);
  EXPECT_FALSE(t.d.gm().DeathUI->activeSelf());
  EXPECT_EQ(t.prefs().GetInt(keys::kCoins), 3);
  EXPECT_EQ(t.prefs().GetInt(keys::kGetedCoins), 4);
  // The revival drops the value from 2 to 1, and a first death offers a revival only at 2.
  EXPECT_EQ(t.prefs().GetInt(keys::kGameStarted), 1);
  // Long enough for the director to bring on the next scene.
  t.d.Ticks(252);
  EXPECT_EQ(t.d.scene(), "p1_break");

  // Dies again, past the checkpoint or not: no settling by itself.
  t.d.gm().CurrentSceneObject->Get<BreakScene>()->NextScene();
  t.d.Ticks(252);
  t.d.gm().EndGame();
  // A first death without an offer settles at once, but one after a revival leaves wallet and
  // tally alone until Dead_Button, which then makes 3 + 4 = 7.
  EXPECT_EQ(t.prefs().GetInt(keys::kCoins), 3);
  EXPECT_EQ(t.prefs().GetInt(keys::kGetedCoins), 4);
  t.die->Dead_Button();
  EXPECT_EQ(t.prefs().GetInt(keys::kCoins), 7);
}

TEST(Death, EveryLaterDeathRollsAfreshForTheOffer) {
  // Revived, then killed again past the checkpoint: the offer of the first
  // death is not still up; only a winning roll shows it again.
  int losses = 0;
  for (std::uint64_t seed = OfferSeed(), tries = 0; tries < 12; ++seed) {
    Death t(seed);
    t.prefs().SetInt(keys::kGameStarted, 2);
    t.d.gm().EndGame();
    if (!t.offered()) continue;
    ++tries;
    SCOPED_TRACE(seed);
    for (int death = 0; death < 3; ++death) {
      t.d.gm().Load_Break();
      t.prefs().SetInt(keys::kGameStarted, 2);
      t.d.gm().EndGame();
      EXPECT_EQ(t.offered(), t.roll() <= 49) << "roll " << t.roll();
      if (t.roll() > 49) ++losses;
    }
  }
  EXPECT_GT(losses, 0);  // the seeds reach a lost roll after an offer
}

TEST(Death, GoAdsWithoutALoadedRevivalAdLeavesTheOfferOnScreen) {
  Death t(OfferSeed(), AdsMode::Never);
  t.prefs().SetInt(keys::kGameStarted, 2);
  t.d.gm().EndGame();
  // The same wait lets the ads load in the revival test, so here it is the Never mode that keeps
  // the ad away, not a lack of time.
  t.d.Ticks(20);
  t.die->goAds();
  EXPECT_FALSE(t.d.engine->ads().Showing());
  EXPECT_TRUE(t.offered());
  EXPECT_EQ(t.d.gm().ads->adsID, 0);
}

TEST(Death, ARunClosedOnTheOfferIsCreditedOnceAtTheNextGameAndNotRevivedIntoIt) {
  auto store = std::make_unique<MemoryPrefs>();
  // The store as a run leaves it when closed on the offer: still at 2, with its tally unpaid. It
  // must be filled before the Director takes it over, because loading the level does the
  // crediting: 2 + 8 = 10.
  store->SetInt(keys::kGameStarted, 2);
  store->SetInt(keys::kGetedCoins, 8);
  store->SetInt(keys::kCoins, 2);
  store->SetInt(keys::kCode, 1);
  store->SetInt(keys::kIsGameStarted, 1);
  Director d(1, std::move(store));
  d.Load();
  Prefs& p = d.engine->prefs();
  EXPECT_EQ(p.GetInt(keys::kCoins), 10);
  EXPECT_EQ(p.GetInt(keys::kGetedCoins), 0);
  EXPECT_EQ(p.GetInt(keys::kGameStarted), 0);
  EXPECT_EQ(p.GetInt(keys::kCode), 0);
  d.engine->LoadLevelNow("SampleScene");  // and again: nothing more
  EXPECT_EQ(p.GetInt(keys::kCoins), 10);
}

TEST(Ending, EndClearsTheRunKeysAndLeavesTheWallet) {
  Director d;
  d.Load();
  Prefs& p = d.engine->prefs();
  p.SetInt(keys::kCoins, 55);
  p.SetInt(keys::kGetedCoins, 7);
  p.SetInt(keys::kCode, 1);
  p.SetInt(keys::kGameStarted, 2);
  d.engine->Create("EndScreen").Add<end>();
  // Lets the new component do its work; the test calls nothing on it directly.
  d.engine->Settle();
  // The tally of 7 is dropped, not paid out: the wallet stays at 55 instead of reaching 62.
  EXPECT_EQ(p.GetInt(keys::kCoins), 55);
  EXPECT_EQ(p.GetInt(keys::kGetedCoins), 0);
  EXPECT_EQ(p.GetInt(keys::kCode), 0);
  EXPECT_EQ(p.GetInt(keys::kGameStarted), 0);
}

TEST(PlayerCollider, EveryCollisionPlaysTheBump) {
  Services s = MakeHeadlessServices(1);
  s.physics = MakeBox2DPhysics();
  Engine e(std::move(s));
  e.RegisterLevel("Walls", [](Engine& en) {
    Object& wall = en.Create("Wall");
    wall.localPosition = {100, 0, 0};
    wall.Add<BoxCollider2D>(Vec2{20, 200});
    Object& player = en.Create("Player");
    player.Add<BoxCollider2D>(Vec2{20, 20});
    // At 400 units per second the player needs less than 0.25 seconds to reach the wall centred
    // 100 units away, which the 30 frames below must cover.
    player.Add<Rigidbody2D>().velocity = {400, 0};
    auto bump = std::make_shared<SoundClip>();
    bump->name = "bump";
    player.Add<playerCollider>().beep = bump;
  });
  e.LoadLevelNow("Walls");
  for (int i = 0; i < 30; ++i) e.StepFrame();
  // The cast is unchecked and holds only while the headless services supply a RecordingAudio.
  auto& played = static_cast<RecordingAudio&>(e.audio()).played;
  // Must stop the test here, since front() on an empty list is undefined.
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.front().clip, "bump");
  EXPECT_FLOAT_EQ(played.front().volume, 0.7f);
}

}  // namespace
}  // namespace fr
