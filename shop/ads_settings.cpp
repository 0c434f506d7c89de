/*
 * Keeps the one shared settings object and judges its texts by their format alone.
 * CheckAdsSettings puts them through the format checks in a fixed order and stops at the first
 * failure. The address check also serves the consent panel, which repeats it before opening the
 * page.
 */
#include "shop/ads_settings.h"

#include <algorithm>

namespace fr {

AdsSettings& CurrentAdsSettings() {
  // Built on the first call and then kept, so changes made through the returned reference reach
  // later callers.
  static AdsSettings settings;
  return settings;
}

namespace {

bool Digits(std::string_view s, std::size_t n) {
  return s.size() == n && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsAdUnitId(std::string_view id) {
  const std::size_t slash = id.find('/');
  if (slash == std::string_view::npos) return false;
  const std::string_view account = id.substr(0, slash), unit = id.substr(slash + 1);
  // The prefix is tested first because substr(4) throws on a text shorter than that. A second
  // slash would end up in the unit part and fail its digit test.
  return account.starts_with("pub-") && Digits(account.substr(4), 16) && Digits(unit, 10);
}

bool IsTestDeviceId(std::string_view id) {
  return id.size() == 16 && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
         });
}

bool IsPrivacyUrl(std::string_view url) {
  const bool scheme = url.starts_with("https://") || url.starts_with("http://");
  return scheme && url.find_first_of(" \t\r\n\"'<>") == std::string_view::npos && url.size() > 8;
}

std::string CheckAdsSettings(const AdsSettings& s) {
  if (!IsAdUnitId(s.interstitialUnitId))
    return "the interstitial unit id \"" + s.interstitialUnitId + "\" is malformed";
  if (!IsAdUnitId(s.rewardedUnitId)) return "the rewarded unit id \"" + s.rewardedUnitId + "\" is malformed";
  // An empty list passes: test devices are optional, unlike the unit ids and the address.
  for (auto& d : s.testDeviceIds)
    if (!IsTestDeviceId(d)) return "the test device id \"" + d + "\" is malformed";
  if (!IsPrivacyUrl(s.privacyUrl)) return "the privacy address \"" + s.privacyUrl + "\" is not a web address";
  return {};
}

}  // namespace fr
