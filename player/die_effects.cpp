#include "player/die_effects.h"

#include <string>

#include "items/inventory_controller.h"
#include "lang/language.h"
#include "run/game_manager.h"
#include "run/keys.h"
#include "run/stored_values.h"
#include "shop/ads_controller.h"

namespace fr {

void DieEffects::Dead() {
  if (manager && manager->inventory && manager->inventory->inventoryUI)
    manager->inventory->inventoryUI->SetActive(false);
  if (rewardText) rewardText->text = std::to_string(ReadCoins(engine(), keys::kGetedCoins));
  if (causeText && manager) {
    auto it = causeTexts.find(manager->deathCause);
    const auto& texts = it == causeTexts.end() ? unknownCause : it->second;
    if (auto t = ChooseEntry(texts, CurrentLanguage(engine().prefs()))) causeText->text = *t;
  }
  // The offer of an earlier death in this level (a revival since) is still
  // shown under the death screen: it must not stand in for this death's roll.
  if (adsObj) adsObj->SetActive(false);
  Load();
  if (isLoading) return;
  SettleRun(engine());
}

void DieEffects::Load() {
  const int r = engine().random().Range(1, 99);
  engine().Log(std::to_string(r));
  // A roll of 49 passes and 50 fails; without a past checkpoint no roll brings an offer.
  if (r <= 49 && engine().prefs().GetInt(keys::kGameStarted) == keys::kPastCheckpoint) {
    if (adsObj) adsObj->SetActive(true);
    isLoading = true;
  }
}

void DieEffects::Dead_Button() { SettleRun(engine()); }

void DieEffects::goAds() {
  // Until an ad is loaded the press does nothing and the offer stays up.
  if (ads && ads->IsAdsLoaded()) ads->UserChoseToWatchAdLoad();
}

void DieEffects::closeAds() {
  if (adsObj) adsObj->SetActive(false);
  SettleRun(engine());
}

}  // namespace fr
