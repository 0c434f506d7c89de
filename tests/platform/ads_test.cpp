// The ads network stand-in: its three modes, events raised on its own
// thread at the engine's time, the full-screen test ad that takes the
// screen and the pointer and stops the fixed ticks, and the back key.
#include "platform/ads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/engine.h"
#include "platform/headless/headless.h"

namespace fr {
namespace {

struct Counter : Behaviour {
  int ticks = 0;
  void FixedUpdate() override { ++ticks; }
};

Engine Make(AdsMode mode) {
  Services s = MakeHeadlessServices(1);
  // At 50 frames a second a frame lasts 0.02 s, the length of a fixed tick, so an unpaused frame
  // gives exactly one tick.
  s.frameRate = 50;
  s.ads = std::make_unique<AdsSdk>(AdsSdk::Options{mode, 0.5f, 1.0f, 0.4f});
  return Engine(std::move(s));
}

TEST(AdsStandIn, EachModeAnswersALoadAsItSaysOnTheNetworksThread) {
  struct Case {
    AdsMode mode;
    bool loaded, failed;
  };
  for (Case c : {Case{AdsMode::Fill, true, false}, Case{AdsMode::Never, false, false},
                 Case{AdsMode::Fail, false, true}}) {
    SCOPED_TRACE(AdsModeName(c.mode));
    Engine e = Make(c.mode);
    AdPtr ad = e.ads().CreateRewarded("pub-1234567890123456/1234567890");
    // Atomic because the callbacks run on another thread. Each callback writes the plain variable
    // from before it raises its counter, so a test that has read the raised counter can read from
    // as well.
    std::atomic<int> loaded{0}, failed{0};
    std::thread::id from;
    ad->OnAdLoaded = [&] {
      from = std::this_thread::get_id();
      ++loaded;
    };
    ad->OnAdFailedToLoad = [&] {
      from = std::this_thread::get_id();
      ++failed;
    };
    ad->LoadAd(AdRequest().AddExtra("npa", "2"));
    EXPECT_EQ(ad->request().Extra("npa"), "2");
    // 24 frames make 0.48 s, just short of the 0.5 s load delay; the two below bring it to 0.52 s.
    for (int i = 0; i < 24; ++i) e.StepFrame();  // under the delay
    EXPECT_FALSE(ad->IsLoaded());
    for (int i = 0; i < 2; ++i) e.StepFrame();
    EXPECT_EQ(ad->IsLoaded(), c.loaded);
    EXPECT_EQ(loaded.load(), c.loaded ? 1 : 0);
    EXPECT_EQ(failed.load(), c.failed ? 1 : 0);
    // In Never mode no callback sets from, and a default thread id differs from this thread's
    // anyway, so the check would prove nothing.
    if (c.loaded || c.failed) {
      EXPECT_NE(from, std::this_thread::get_id());
    }
  }
  AdsMode m;
  EXPECT_TRUE(ParseAdsMode("never", m));
  EXPECT_EQ(m, AdsMode::Never);
  EXPECT_FALSE(ParseAdsMode("sometimes", m));
}

TEST(AdsStandIn, AShownAdTakesTheScreenStopsTheTicksAndClosesAfterItsCountdown) {
  Engine e = Make(AdsMode::Fill);
  e.RegisterLevel("L", [](Engine& en) {
    Object& b = en.Create("Button");
    // Larger than the screen, so a tap that got past the ad would land on the button and leave
    // "clicked" in the log.
    b.Add<Image>().size = {2000, 2000};
    b.Add<Button>().onClick.push_back([&en] { en.Log("clicked"); });
    en.Create("Counter").Add<Counter>();
  });
  e.LoadLevelNow("L");
  Counter& counter = *e.Find("Counter")->Get<Counter>();
  AdPtr ad = e.ads().CreateRewarded("pub-1234567890123456/1234567890");
  int rewards = 0, closes = 0;
  ad->OnUserEarnedReward = [&] { ++rewards; };
  ad->OnAdClosed = [&] { ++closes; };
  ad->LoadAd({});
  // 30 frames are 0.6 s, past the load delay, so the ad is ready to show.
  for (int i = 0; i < 30; ++i) e.StepFrame();
  ad->Show();
  ASSERT_TRUE(e.ads().Showing());
  EXPECT_FALSE(ad->IsLoaded());  // an ad shows once
  const int before = counter.ticks;
  DrawList list;
  e.BuildDrawList(list);
  ASSERT_FALSE(list.items.empty());
  EXPECT_EQ(list.items.back().text, "Reward in 1");
  e.Tap(AdsSdk::CloseControl());  // too early: no close control yet
  e.Tap({0, 0});                  // the game under it hears nothing
  // 0.2 s into the 1 s countdown: the early tap must not have closed the ad, and no tick may have
  // run.
  for (int i = 0; i < 10; ++i) e.StepFrame();
  EXPECT_TRUE(e.ads().Showing());
  EXPECT_EQ(counter.ticks, before);
  // 55 frames since Show make 1.1 s, so the countdown is over and the reward has been given once.
  for (int i = 0; i < 45; ++i) e.StepFrame();
  EXPECT_EQ(rewards, 1);
  e.BuildDrawList(list);
  EXPECT_EQ(list.items.back().text, "Close");
  e.KeyDown(Key::Back);  // the back key closes a closable ad
  for (int i = 0; i < 3; ++i) e.StepFrame();
  EXPECT_FALSE(e.ads().Showing());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(rewards, 1);
  EXPECT_GT(counter.ticks, before);
  // Checked last, so a tap delivered late, after the ad closed, would be caught too.
  for (const auto& line : e.logLines()) EXPECT_NE(line, "clicked");
}

TEST(AdsStandIn, TheTestAdIsInTheHeadlessPicture) {
  Engine e = Make(AdsMode::Fill);
  // An empty level leaves the ad as the only thing that can colour the corner pixel read below.
  e.RegisterLevel("L", [](Engine&) {});
  e.LoadLevelNow("L");
  AdPtr ad = e.ads().CreateInterstitial("pub-1234567890123456/1234567890");
  ad->LoadAd({});
  for (int i = 0; i < 30; ++i) e.StepFrame();
  ad->Show();
  e.StepFrame();
  std::filesystem::create_directories(FR_TEST_TMP);
  const std::string path = std::string(FR_TEST_TMP) + "/test_ad.png";
  std::string error;
  ASSERT_TRUE(RenderToPNG(e, path, error)) << error;
  PixelImage img;
  ASSERT_TRUE(ReadPNG(path, img, error)) << error;
  const std::uint8_t* corner = img.At(5, 5);  // the ad's dark blue, not the level's black
  EXPECT_GT(corner[2], corner[0]);
  EXPECT_GT(corner[2], 40);
}

TEST(Engine, PauseStopsTheFixedTicksAndTheBackKeyReachesActiveHandlers) {
  Engine e = Make(AdsMode::Never);
  int heard = 0;
  e.RegisterLevel("L", [&heard](Engine& en) {
    en.Create("Counter").Add<Counter>();
    en.Create("Back").Add<KeyHandler>().onBack = [&heard] { ++heard; };
    Object& hidden = en.Create("Hidden");
    // Adds 100 rather than 1, so a total of 101 would show that the hidden handler was reached as
    // well.
    hidden.Add<KeyHandler>().onBack = [&heard] { heard += 100; };
    hidden.SetActive(false);
  });
  e.LoadLevelNow("L");
  Counter& counter = *e.Find("Counter")->Get<Counter>();
  e.SetPaused(true);
  for (int i = 0; i < 10; ++i) e.StepFrame();
  EXPECT_EQ(counter.ticks, 0);
  e.SetPaused(false);
  for (int i = 0; i < 10; ++i) e.StepFrame();
  // Exactly 10, not 20: the frames spent paused are not made up afterwards.
  EXPECT_EQ(counter.ticks, 10);
  e.KeyDown(Key::Back);
  e.StepFrame();
  EXPECT_EQ(heard, 1);
  // The back key only reaches the handlers; quitting takes the explicit Quit below.
  EXPECT_FALSE(e.quitRequested());
  e.Quit();
  EXPECT_TRUE(e.quitRequested());
}

}  // namespace
}  // namespace fr
