// The death screen: shows the run's tally, may offer a revival for an ad
// when the run has a checkpoint to return to, and otherwise settles the run
// into the wallet.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace fr {

class GameManager;
class Ads_controller;

class DieEffects : public Behaviour {
 public:
  Ref<GameManager> manager;
  // The revival offer; its buttons call goAds and closeAds.
  Obj adsObj;
  // An offer has been made in this level: later deaths leave the settling
  // to the screen's buttons.
  bool isLoading = false;
  Ref<Text> rewardText;
  Ref<Ads_controller> ads;
  // What killed the player, by the director's cause: nine texts each
  // (content), and the line for a cause the table lacks.
  Ref<Text> causeText;
  std::map<std::string, std::vector<std::string>, std::less<>> causeTexts;
  std::vector<std::string> unknownCause;

  void Dead();
  void Load();
  void Dead_Button();
  void goAds();
  void closeAds();
};

}  // namespace fr
