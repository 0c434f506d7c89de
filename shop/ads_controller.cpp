/*
 * Keeps three ad slots filled and turns an earned reward into coins or a call to the game manager.
 * Start requests all three ads; each show method leaves at once when its ad has not loaded,
 * otherwise shows it and requests the next one into the same slot. Both rewarded slots end in
 * HandleUserEarnedReward, where adsID picks the payout and rewardOwed_ stops a repeated event from
 * paying again.
 */
#include "shop/ads_controller.h"

#include <string>

#include "run/game_manager.h"
#include "run/keys.h"
#include "run/stored_values.h"
#include "shop/ads_settings.h"
#include "shop/shop_controller.h"

namespace fr {

Ads_controller::Ads_controller() {
  const AdsSettings& s = CurrentAdsSettings();
  adUnitId = s.interstitialUnitId;
  rewardAdUnitId = s.rewardedUnitId;
  rewardAdLoadUnitId = s.rewardedUnitId;
}

void Ads_controller::Awake() {
  audioSource = gameObject().Get<AudioSource>();
  if (!audioSource) audioSource = &gameObject().Add<AudioSource>();
  Expose("UserChoseToWatchAd", [this] { UserChoseToWatchAd(); });
}

void Ads_controller::Start() {
  engine().ads().SetTestDeviceIds(CurrentAdsSettings().testDeviceIds);
  RequestInterstitial();
  RequestRewarded();
  RequestRewardedLoad();
}

AdRequest Ads_controller::Request() {
  // The consent answer as it stands now travels with the request.
  AdRequest r;
  r.AddExtra("npa", std::to_string(engine().prefs().GetInt(keys::kGdpr)));
  return r;
}

// The handler sits on the ad object, not on the slot, so each newly created rewarded ad has to be
// subscribed again.
void Ads_controller::SubscribeReward(const AdPtr& ad) {
  // Runs on the network's thread: only a handle is copied and the work is
  // posted; a bridge gone with its level by then is not there to pay.
  Engine* e = &engine();
  Ref<Ads_controller> self = ref(this);
  ad->OnUserEarnedReward = [e, self] {
    e->Post([self] {
      if (self) self->HandleUserEarnedReward();
    });
  };
}

void Ads_controller::RequestInterstitial() {
  interstitial = engine().ads().CreateInterstitial(adUnitId);
  interstitial->LoadAd(Request());
}

void Ads_controller::RequestRewarded() {
  rewardedAd = engine().ads().CreateRewarded(rewardAdUnitId);
  SubscribeReward(rewardedAd);
  rewardedAd->LoadAd(Request());
}

void Ads_controller::RequestRewardedLoad() {
  rewardedAdLoad = engine().ads().CreateRewarded(rewardAdUnitId);
  SubscribeReward(rewardedAdLoad);
  rewardedAdLoad->LoadAd(Request());
}

void Ads_controller::ShowAdsInterstial() {
  if (!interstitial || !interstitial->IsLoaded()) return;
  interstitial->Show();
  RequestInterstitial();
}

void Ads_controller::UserChoseToWatchAd() {
  adsID = 1;
  if (!rewardedAd || !rewardedAd->IsLoaded()) return;
  rewardedAd->Show();
  rewardOwed_ = true;
  // From here IsShopAdLoaded answers for the replacement, not for the ad on screen.
  RequestRewarded();
}

void Ads_controller::UserChoseToWatchAdLoad() {
  adsID = 2;
  if (!rewardedAdLoad || !rewardedAdLoad->IsLoaded()) return;
  rewardedAdLoad->Show();
  rewardOwed_ = true;
  RequestRewardedLoad();
}

void Ads_controller::HandleUserEarnedReward() {
  if (!rewardOwed_) {
    engine().Warn("a second reward for one ad is not paid");
    return;
  }
  // Cleared before paying, so another event for the same show ends in the branch above.
  rewardOwed_ = false;
  // Any id but 1 takes the revival branch.
  if (adsID == 1) {
    AddCoins(engine(), keys::kCoins, 20);
    PlayOneShot(kasa);
    if (advice) advice->SetActive(false);
    // The coins went straight to the store, so the shop's shown balance has to be read again.
    if (shop) shop->UpdateMoney();
  } else {
    PlayOneShot(beepGood);
    if (manager) manager->Load_Break();
  }
}

bool Ads_controller::IsAdsLoaded() const { return rewardedAdLoad && rewardedAdLoad->IsLoaded(); }

bool Ads_controller::IsShopAdLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }

void Ads_controller::PlayOneShot(const ClipRef& clip) {
  if (audioSource && clip) audioSource->PlayOneShot(clip, 0.7f);
}

}  // namespace fr
