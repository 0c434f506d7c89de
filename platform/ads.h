// The mobile ads network as the game sees it: test devices, interstitial and
// rewarded ads for a unit id, requests with string extras, load, is-loaded,
// show, and the events an ad raises.
//
// This is the stand-in of the desktop and headless builds. An ad "loads"
// after a delay (or never, or fails, as the mode says), shows a full-screen
// test ad with a countdown and a close control, and raises its events from
// the network's own thread, as a phone's ads library does: a handler must
// hand its work to the main thread (Engine::Post) before touching the game.
//
// Time is the engine's: the main thread advances the network's clock once a
// frame, and the events that fall due are raised on the network's thread
// while the main thread waits for them. So a run with the same seed and the
// same input sees its ads at the same frames, headless or in a window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/draw_list.h"
#include "platform/math.h"

namespace fr {

// How the stand-in answers a load.
enum class AdsMode {
  Fill,   // an ad is ready after the load delay
  Never,  // no ad ever comes (no answer at all)
  Fail,   // the load fails after the load delay
};
// "fill", "never" or "fail".
bool ParseAdsMode(std::string_view text, AdsMode& out);
const char* AdsModeName(AdsMode mode);

struct AdRequest {
  std::vector<std::pair<std::string, std::string>> extras;
  AdRequest& AddExtra(std::string key, std::string value);
  // The value of an extra, empty when the request has none by that key.
  std::string Extra(std::string_view key) const;
};

class AdsSdk;

class Ad : public std::enable_shared_from_this<Ad> {
 public:
  enum class Kind { Interstitial, Rewarded };

  Kind kind() const { return kind_; }
  const std::string& unitId() const { return unitId_; }

  // Asks for an ad; the answer comes as OnAdLoaded or OnAdFailedToLoad.
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_; }
  // Shows the loaded ad full-screen; nothing when none is loaded. An ad
  // shows once: it is no longer loaded afterwards.
  void Show();
  // The request of the last load, as the network received it.
  const AdRequest& request() const { return request_; }

  // Raised on the network's thread. Set them before the load.
  std::function<void()> OnAdLoaded, OnAdFailedToLoad, OnUserEarnedReward, OnAdClosed;

 private:
  friend class AdsSdk;
  Ad(std::weak_ptr<AdsSdk*> sdk, Kind kind, std::string unitId)
      : sdk_(std::move(sdk)), kind_(kind), unitId_(std::move(unitId)) {}
  std::weak_ptr<AdsSdk*> sdk_;  // empty once the network is gone
  Kind kind_;
  std::string unitId_;
  AdRequest request_;
  bool loaded_ = false;  // main thread only
};
using AdPtr = std::shared_ptr<Ad>;

class AdsSdk {
 public:
  struct Options {
    AdsMode mode = AdsMode::Fill;
    float loadDelay = 2;              // seconds from a load to its answer
    float rewardedCountdown = 5;      // seconds of a rewarded ad before its reward
    float interstitialCountdown = 3;  // seconds before an interstitial can be closed
  };

  AdsSdk();
  explicit AdsSdk(Options options);
  ~AdsSdk();
  AdsSdk(const AdsSdk&) = delete;
  AdsSdk& operator=(const AdsSdk&) = delete;

  Options& options() { return options_; }

  // The devices that get test ads only.
  void SetTestDeviceIds(std::vector<std::string> ids) { testDevices_ = std::move(ids); }
  const std::vector<std::string>& testDeviceIds() const { return testDevices_; }

  AdPtr CreateInterstitial(std::string unitId);
  AdPtr CreateRewarded(std::string unitId);

  // Main thread, once a frame: the clock moves on and the events that fall
  // due are raised on the network's thread; returns when they have been.
  void Advance(float seconds);

  // ---- the full-screen ad on show
  bool Showing() const { return shown_ != nullptr; }
  const Ad* shownAd() const { return shown_.get(); }
  // Whether the close control is there (the countdown has run out).
  bool Closable() const;
  // Closes the ad on show if its close control is there.
  void Close();
  // A pointer event (0 down, 1 move, 2 up) in canvas coordinates while an
  // ad shows; a release on the close control closes it.
  void Pointer(int kind, Vec2 canvas);
  // Appends the ad's picture to the frame.
  void Draw(DrawList& out) const;
  // The close control's centre in canvas coordinates.
  static Vec2 CloseControl();

  // Loads and shows asked for so far, for tests and the log.
  int loadsRequested() const { return loads_; }
  int adsShown() const { return shows_; }

 private:
  friend class Ad;
  enum class Event { Loaded, Failed, Reward, Closed };
  struct Due {
    double at;
    AdPtr ad;
    Event event;
  };
  void Load(Ad& ad);
  void Show(Ad& ad);
  void Raise(std::vector<Due> events);  // on the worker, waits for it
  float Countdown() const;

  struct Worker;
  Options options_;
  std::shared_ptr<AdsSdk*> self_;  // ads hold it weakly
  std::unique_ptr<Worker> worker_;
  std::vector<std::string> testDevices_;
  std::vector<Due> due_;
  double now_ = 0;
  AdPtr shown_;
  double shownAt_ = 0;
  bool rewarded_ = false;
  int loads_ = 0, shows_ = 0;
};

}  // namespace fr
