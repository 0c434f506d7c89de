// Where the game's ads come from: the ad network's unit ids, the devices
// that only get test ads, and the privacy policy page the consent panel
// opens. The content sets them when the levels are registered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fr {

struct AdsSettings {
  // "pub-" and 16 digits (the publisher account), a slash, a 10-digit unit.
  std::string interstitialUnitId;
  std::string rewardedUnitId;
  // 16 upper-case hexadecimal characters each.
  std::vector<std::string> testDeviceIds;
  // An http or https address.
  std::string privacyUrl;
};

// The settings the ads bridge and the consent panel take when they are made.
AdsSettings& CurrentAdsSettings();

bool IsAdUnitId(std::string_view id);
bool IsTestDeviceId(std::string_view id);
bool IsPrivacyUrl(std::string_view url);
// Empty when every setting has its format, else what is wrong.
std::string CheckAdsSettings(const AdsSettings& s);

}  // namespace fr
