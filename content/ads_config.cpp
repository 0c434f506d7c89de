#include "content/ads_config.h"

namespace fr {

AdsSettings DefaultAdsSettings() {
  AdsSettings s;
  // The studio's publisher account and its two units: one interstitial,
  // one rewarded (the shop's reward and the revival share it).
  s.interstitialUnitId = "pub-4417200951386620/6180032715";
  s.rewardedUnitId = "pub-4417200951386620/3927514408";
  // The studio's own test phones: they only ever get test ads.
  s.testDeviceIds = {"3F9A1C7E52B04D18", "A07D6E22C9F1354B"};
  s.privacyUrl = "https://facility-run.example/privacy";
  return s;
}

}  // namespace fr
