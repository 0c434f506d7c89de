// The ads bridge. No ad is shown yet: an interstitial opportunity passes.
#pragma once

#include "platform/engine.h"

namespace fr {

class Ads_controller : public Behaviour {
 public:
  void ShowAdsInterstial() {}
};

}  // namespace fr
