// The game's ad settings: the network's unit ids, the test devices and the
// privacy policy page.
#pragma once

#include "shop/ads_settings.h"

namespace fr {

// The settings this build ships with; every one has its format.
AdsSettings DefaultAdsSettings();

}  // namespace fr
