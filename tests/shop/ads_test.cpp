// The ads bridge and the consent panel over the network stand-in: rewards,
// requests with the consent answer, the main thread, and the faults a
// network can cause.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "content/ads_config.h"
#include "run/keys.h"
#include "shop/ads_controller.h"
#include "shop/ads_settings.h"
#include "shop/gdpr.h"
#include "tests/shop/shop_fixture.h"

namespace fr {
namespace {

using test::ShopMenu;

// Remembers the thread of every write, so a test can tell where the game's
// state was changed.
class ThreadPrefs : public MemoryPrefs {
 public:
  // The lock covers only the list of writers and is released before the base class stores the
  // value. Each write is noted, repeats included, so the list shows every thread that changed an
  // int.
  void SetInt(std::string_view key, int value) override {
    {
      std::lock_guard<std::mutex> lock(m);
      writers.push_back(std::this_thread::get_id());
    }
    MemoryPrefs::SetInt(key, value);
  }
  std::mutex m;
  std::vector<std::thread::id> writers;
};

// Short times, so a test needs only a few dozen frames for an ad to load, run and pay.
const AdsSdk::Options kQuick{AdsMode::Fill, 0.1f, 0.2f, 0.1f};

// The shop with its reward offer and the bridge beside it.
struct AdsMenu : ShopMenu {
  Obj adsObject, consent, panel;
  explicit AdsMenu(std::unique_ptr<Prefs> prefs = nullptr, AdsSdk::Options o = kQuick)
      : ShopMenu(std::move(prefs), o) {
    // The builder captures this and fills the three handles only when the level loads. Preferences
    // can therefore be set before Load, but ads() and consentPanel() are usable only after it.
    engine->RegisterLevel("Menu", [this](Engine& e) {
      Build(e);
      Object& a = e.Create("Ads");
      auto& ads = a.Add<Ads_controller>();
      ads.shop = shopObject->Get<Shop_controller>()->ref(shopObject->Get<Shop_controller>());
      ads.advice = shopObject->Find("Reward")->ref();
      ads.kasa = test::Clip("kasa");
      ads.beepGood = test::Clip("beepGood");
      adsObject = a.ref();
      Object& c = e.Create("Consent");
      Object& p = e.Create("Panel", &c);
      // Only the child is hidden. The gdpr component sits on the parent, which stays active, so it
      // can bring the panel up by itself at load.
      p.SetActive(false);
      c.Add<gdpr>().gdprUI = p.ref();
      consent = c.ref();
      panel = p.ref();
    });
  }
  Ads_controller& ads() const { return *adsObject->Get<Ads_controller>(); }
  gdpr& consentPanel() const { return *consent->Get<gdpr>(); }
  void Frames(int n) const {
    for (int i = 0; i < n; ++i) engine->StepFrame();
  }
  // Watches the shown ad to its end and closes it.
  void WatchAndClose() const {
    // Outlasts the countdown before the close control is tapped; the two frames after the tap let
    // the closing go through.
    Frames(20);
    engine->Tap(AdsSdk::CloseControl());
    Frames(2);
  }
};

TEST(Ads, AShopRewardPaysTwentyOnTheMainThreadAndRefreshesTheBalanceAtOnce) {
  auto prefs = std::make_unique<ThreadPrefs>();
  // Taken before the move below, since the menu then owns the store and this pointer is the only
  // typed way back to it.
  ThreadPrefs* store = prefs.get();
  AdsMenu m(std::move(prefs));
  m.prefs().SetInt(keys::kCoins, 5);
  m.Load();
  m.Open();
  m.shop().Rewarded_advice();
  m.Frames(10);  // the ads have loaded
  ASSERT_TRUE(m.ads().shopRewardAd()->IsLoaded());
  std::thread::id rewardThread;
  // The original callback is copied before it is replaced; the wrapper notes its thread and then
  // calls the copy. This has to happen before the show, because showing puts a fresh ad behind
  // shopRewardAd().
  auto pay = m.ads().shopRewardAd()->OnUserEarnedReward;
  m.ads().shopRewardAd()->OnUserEarnedReward = [&, pay] {
    rewardThread = std::this_thread::get_id();
    pay();
  };
  // Drops the writes made during set-up, so only those caused by the show are judged.
  store->writers.clear();
  m.ads().UserChoseToWatchAd();
  EXPECT_TRUE(m.engine->ads().Showing());
  EXPECT_EQ(m.ads().adsID, 1);
  EXPECT_FALSE(m.ads().shopRewardAd()->IsLoaded());  // a fresh one, loading
  // Countdown of 0.2 s: the reward event is raised, then posted to the game.
  for (int i = 0; i < 30 && m.prefs().GetInt(keys::kCoins) == 5; ++i) m.Frames(1);
  EXPECT_EQ(m.prefs().GetInt(keys::kCoins), 25);
  EXPECT_EQ(m.text("Money"), "25");
  EXPECT_FALSE(m.shown("Reward"));
  EXPECT_EQ(m.lastSound(), "kasa");
  // A default id would mean the callback never ran. The callback must run off the main thread,
  // while every write noted since the clear must be on it; the check for an empty list keeps that
  // loop from passing with nothing to look at.
  EXPECT_NE(rewardThread, std::thread::id());
  EXPECT_NE(rewardThread, std::this_thread::get_id());
  ASSERT_FALSE(store->writers.empty());
  for (auto id : store->writers) EXPECT_EQ(id, std::this_thread::get_id());
  m.WatchAndClose();
  EXPECT_FALSE(m.engine->ads().Showing());
  EXPECT_TRUE(m.ads().shopRewardAd()->IsLoaded());
}

TEST(Ads, TheWatchButtonWhileTheAdLoadsChangesOnlyTheRewardNumber) {
  AdsMenu m(nullptr, {AdsMode::Never});
  m.Load();
  m.Open();
  m.Frames(10);
  m.ads().UserChoseToWatchAd();
  EXPECT_EQ(m.ads().adsID, 1);
  EXPECT_FALSE(m.engine->ads().Showing());
  m.ads().ShowAdsInterstial();
  EXPECT_FALSE(m.engine->ads().Showing());
  // One request each for the interstitial, the shop reward and the revival ad, all made at load.
  // Neither attempt to show an unloaded ad adds another.
  EXPECT_EQ(m.engine->ads().loadsRequested(), 3);  // no retry
  EXPECT_EQ(m.prefs().GetInt(keys::kCoins), 0);
}

TEST(Ads, RequestsCarryTheConsentAnswerAsItStandsWhenTheyAreMade) {
  AdsMenu m;
  m.Load();
  EXPECT_TRUE(m.panel->activeSelf());  // not answered yet: the panel comes up
  for (const AdPtr* ad : {&m.ads().interstitialAd(), &m.ads().shopRewardAd(), &m.ads().revivalAd()})
    EXPECT_EQ((*ad)->request().Extra("npa"), "0");
  struct Step {
    std::function<void(gdpr&)> answer;
    int gdprValue, npd;
    const char* npa;
  };
  const Step steps[] = {
      {[](gdpr& g) { g.closeGDPR(0); }, 1, 0, "1"},
      {[](gdpr& g) { g.closeGDPR(3); }, 2, 1, "2"},
      {[](gdpr& g) { g.npdChange(); }, 1, 0, "1"},
      {[](gdpr& g) { g.npdChange(); }, 2, 1, "2"},
  };
  // The ad shown in each step was requested before it, under the previous answer; only its
  // replacement carries the new one. The ten frames let the ad load, as an unloaded one would not
  // show and nothing new would be requested.
  for (const Step& s : steps) {
    s.answer(m.consentPanel());
    EXPECT_EQ(m.prefs().GetInt(keys::kGdpr), s.gdprValue);
    EXPECT_EQ(m.prefs().GetInt(keys::kNpd), s.npd);
    m.Frames(10);
    m.ads().ShowAdsInterstial();  // shows, and the next one is requested now
    EXPECT_EQ(m.ads().interstitialAd()->request().Extra("npa"), s.npa);
    m.WatchAndClose();
  }
  EXPECT_FALSE(m.panel->activeSelf());
  // npdChange from 0 (never answered) gives the first answer.
  m.prefs().SetInt(keys::kGdpr, 0);
  m.consentPanel().npdChange();
  EXPECT_EQ(m.prefs().GetInt(keys::kGdpr), 1);
}

TEST(Ads, TheConsentPanelComesUpByItselfOnlyWhileUnanswered) {
  for (int answer : {0, 1, 2}) {
    AdsMenu m;
    m.prefs().SetInt(keys::kGdpr, answer);
    // Neither answer stores 7, so finding 0 or 1 afterwards proves that loading rewrote the value
    // from the consent answer.
    m.prefs().SetInt(keys::kNpd, 7);
    m.Load();
    EXPECT_EQ(m.panel->activeSelf(), answer == 0) << answer;
    if (answer) {
      EXPECT_EQ(m.prefs().GetInt(keys::kNpd), answer == 2 ? 1 : 0);
    }
  }
}

TEST(Ads, ThePrivacyPageOpensInTheBrowserOnlyAsAWebAddress) {
  // The settings are global, so they are copied here and put back at the end. The checks between
  // are EXPECTs, which do not return early and skip the restore.
  AdsSettings saved = CurrentAdsSettings();
  for (const char* url : {"https://facility.example/privacy", "file:///etc/passwd"}) {
    CurrentAdsSettings().privacyUrl = url;
    AdsMenu m;
    m.Load();
    m.consentPanel().read();
    auto& opened = static_cast<HeadlessHost&>(m.engine->host()).openedUrls;
    EXPECT_EQ(opened.size(), url[0] == 'h' ? 1u : 0u) << url;
  }
  CurrentAdsSettings() = saved;
}

// Calling the handler twice during one show pays 20, not 40. The same show's own reward then
// arrives while it is watched to the end, and the final balance of 20 shows that it added nothing
// either.
TEST(Ads, TwoRewardsForOneShowPayOnceAndARewardAfterItsLevelIsGoneIsDropped) {
  AdsMenu m;
  m.Load();
  m.Open();
  m.Frames(10);
  m.ads().UserChoseToWatchAd();
  m.ads().HandleUserEarnedReward();
  m.ads().HandleUserEarnedReward();
  EXPECT_EQ(m.prefs().GetInt(keys::kCoins), 20);

  // A show whose reward arrives after the menu was left.
  m.WatchAndClose();
  m.Frames(10);
  m.ads().UserChoseToWatchAd();
  // Without a running show, the unchanged balance below would prove nothing about a late reward.
  ASSERT_TRUE(m.engine->ads().Showing());
  m.engine->RegisterLevel("Elsewhere", [](Engine&) {});
  m.engine->LoadLevelNow("Elsewhere");
  m.Frames(30);
  EXPECT_EQ(m.prefs().GetInt(keys::kCoins), 20);
}

// An ad unit id is pub-, 16 digits, a slash and 10 digits; a test device id is 16 upper-case hex
// digits. CheckAdsSettings returns an empty string when all is well and otherwise a message
// containing the bad value.
TEST(AdsSettings, TheDefaultsHaveTheirFormatsAndMalformedOnesAreNamed) {
  EXPECT_TRUE(IsAdUnitId("pub-1234567890123456/1234567890"));
  for (const char* bad :
       {"pub-123/1234567890", "pub-1234567890123456/123", "1234567890123456/1234567890", ""})
    EXPECT_FALSE(IsAdUnitId(bad)) << bad;
  EXPECT_TRUE(IsTestDeviceId("0123456789ABCDEF"));
  for (const char* bad : {"0123456789abcdef", "0123456789ABCDE", "0123456789ABCDEG"})
    EXPECT_FALSE(IsTestDeviceId(bad)) << bad;
  AdsSettings s{"pub-1234567890123456/1234567890",
                "pub-1234567890123456/0987654321",
                {"0123456789ABCDEF"},
                "https://x.example/p"};
  EXPECT_EQ(CheckAdsSettings(s), "");
  EXPECT_EQ(CheckAdsSettings(DefaultAdsSettings()), "");  // what the game ships with
  s.testDeviceIds.push_back("nope");
  EXPECT_NE(CheckAdsSettings(s).find("nope"), std::string::npos);
}

}  // namespace
}  // namespace fr
