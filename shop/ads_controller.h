// The ads bridge: keeps one interstitial, one shop-reward and one revival ad
// loading ahead, shows them when asked, and pays the reward the network
// reports. The network's events come from its own thread; every handler is
// handed to the main thread before it touches the game.
#pragma once

#include <string>

#include "platform/engine.h"

namespace fr {

class GameManager;
class Shop_controller;

class Ads_controller : public Behaviour {
 public:
  // The unit ids are taken from the ads settings here.
  Ads_controller();

  Ref<GameManager> manager;
  ClipRef kasa, beepBad, beepNeut, beepGood;
  // The shop's reward offer.
  Obj advice;
  Ref<Shop_controller> shop;
  // The reward the next earned-reward event pays: 1 the shop's 20 coins,
  // 2 the revival.
  int adsID = 0;
  int scenesCount = 0;
  Ref<Text> adStatusText;

  void Awake() override;
  void Start() override;

  void RequestInterstitial();
  void RequestRewarded();
  void RequestRewardedLoad();
  void ShowAdsInterstial();
  void UserChoseToWatchAd();
  void UserChoseToWatchAdLoad();
  // Main thread only (the network's event is posted here).
  void HandleUserEarnedReward();
  // Whether the revival ad has finished loading.
  bool IsAdsLoaded() const;
  // Whether the shop's reward ad has finished loading (a watch button can
  // say there is none yet).
  bool IsShopAdLoaded() const;

  const AdPtr& interstitialAd() const { return interstitial; }
  const AdPtr& shopRewardAd() const { return rewardedAd; }
  const AdPtr& revivalAd() const { return rewardedAdLoad; }

 private:
  AdRequest Request();
  void SubscribeReward(const AdPtr& ad);
  void PlayOneShot(const ClipRef& clip);

  AdPtr interstitial;
  std::string adUnitId;
  AdPtr rewardedAd;
  std::string rewardAdUnitId;
  AdPtr rewardedAdLoad;
  std::string rewardAdLoadUnitId;
  AudioSource* audioSource = nullptr;
  // A rewarded ad has been shown and has not paid yet: a network that
  // reports two rewards for one show pays once.
  bool rewardOwed_ = false;
};

}  // namespace fr
