#include "shop/gdpr.h"

#include "run/keys.h"
#include "shop/ads_settings.h"

namespace fr {

gdpr::gdpr() : privacyUrl_(CurrentAdsSettings().privacyUrl) {}

void gdpr::Start() {
  Prefs& p = engine().prefs();
  const int answer = p.GetInt(keys::kGdpr);
  if (answer == 0)
    isGDPR();
  else
    p.SetInt(keys::kNpd, answer == 1 ? 0 : 1);
}

void gdpr::isGDPR() {
  if (gdprUI) gdprUI->SetActive(true);
}

void gdpr::closeGDPR(int decition) {
  Prefs& p = engine().prefs();
  // The answer and its flag at once, never one without the other.
  p.Together([&] {
    p.SetInt(keys::kGdpr, decition != 0 ? 2 : 1);
    p.SetInt(keys::kNpd, decition != 0 ? 1 : 0);
  });
  if (gdprUI) gdprUI->SetActive(false);
}

void gdpr::npdChange() {
  Prefs& p = engine().prefs();
  const bool first = p.GetInt(keys::kGdpr) == 1;
  p.Together([&] {
    p.SetInt(keys::kGdpr, first ? 2 : 1);
    p.SetInt(keys::kNpd, first ? 1 : 0);
  });
}

void gdpr::read() {
  // Only a web address goes to the browser; the setting is checked here as
  // well as where it is made.
  if (IsPrivacyUrl(privacyUrl_))
    engine().host().OpenURL(privacyUrl_);
  else
    engine().Warn("the privacy address is not a web address: not opened");
}

}  // namespace fr
