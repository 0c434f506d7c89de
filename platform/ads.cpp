#include "platform/ads.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/graphics.h"

namespace fr {

// The match is exact, so "Fill" is refused. On false, out keeps its old value.
bool ParseAdsMode(std::string_view text, AdsMode& out) {
  if (text == "fill")
    out = AdsMode::Fill;
  else if (text == "never")
    out = AdsMode::Never;
  else if (text == "fail")
    out = AdsMode::Fail;
  else
    return false;
  return true;
}

const char* AdsModeName(AdsMode mode) {
  switch (mode) {
    case AdsMode::Fill:
      return "fill";
    case AdsMode::Never:
      return "never";
    case AdsMode::Fail:
      return "fail";
  }
  return "fill";
}

AdRequest& AdRequest::AddExtra(std::string key, std::string value) {
  extras.emplace_back(std::move(key), std::move(value));
  return *this;
}

// AddExtra appends without looking for the key, so when a key was added twice the first value is
// the one returned.
std::string AdRequest::Extra(std::string_view key) const {
  for (auto& [k, v] : extras)
    if (k == key) return v;
  return {};
}

// The request is kept even when the network is gone, but then no answer comes.
void Ad::LoadAd(const AdRequest& request) {
  request_ = request;
  if (auto sdk = sdk_.lock()) (*sdk)->Load(*this);
}

void Ad::Show() {
  if (!loaded_) return;
  if (auto sdk = sdk_.lock()) (*sdk)->Show(*this);
}

namespace {

// Raises a batch of events, in order, then lets the ads go.
template <class DueList, class EventKind>
void RaiseAll(DueList& work) {
  for (auto& d : work) {
    Ad& ad = *d.ad;
    const std::function<void()>* fn = nullptr;
    switch (d.event) {
      case EventKind::Loaded:
        fn = &ad.OnAdLoaded;
        break;
      case EventKind::Failed:
        fn = &ad.OnAdFailedToLoad;
        break;
      case EventKind::Reward:
        fn = &ad.OnUserEarnedReward;
        break;
      case EventKind::Closed:
        fn = &ad.OnAdClosed;
        break;
    }
    if (fn && *fn) (*fn)();
  }
  work.clear();
}

}  // namespace

#ifdef FR_NO_THREADS
// A build without threads (the web page): the events are raised on the
// main thread, at the very point where the threaded network raises them
// while the main thread waits, so a handler sees the same events at the
// same frames; its Engine::Post runs at the next frame's start as before.
struct AdsSdk::Worker {
  void RaiseAndWait(std::vector<Due> events) { RaiseAll<std::vector<Due>, Event>(events); }
};
#else
// The network's own thread: it raises the events handed to it, one batch at
// a time, while the main thread waits.
struct AdsSdk::Worker {
  std::mutex m;
  std::condition_variable cv;
  std::vector<Due> batch;
  // busy means that a batch was handed over and is not finished yet. m guards both flags and the
  // batch.
  bool busy = false, stop = false;
  // Declared last, so the mutex, the condition and the flags exist before Run starts to use them.
  std::thread thread;

  Worker() : thread([this] { Run(); }) {}
  // stop is set under the lock, or the worker could test it just before the change and then sleep
  // through the notification. The lock is released before the join, since Run needs it to leave
  // its wait.
  ~Worker() {
    {
      std::lock_guard<std::mutex> lock(m);
      stop = true;
    }
    cv.notify_all();
    thread.join();
  }

  void Run() {
    std::unique_lock<std::mutex> lock(m);
    for (;;) {
      cv.wait(lock, [this] { return stop || busy; });
      if (stop) return;
      std::vector<Due> work = std::move(batch);
      batch.clear();
      lock.unlock();
      // The ads are let go inside, off the main thread's watch.
      RaiseAll<std::vector<Due>, Event>(work);
      lock.lock();
      busy = false;
      cv.notify_all();
    }
  }

  // Must not be called from a handler: it would wait for busy to fall, which happens only after
  // that handler has returned.
  void RaiseAndWait(std::vector<Due> events) {
    std::unique_lock<std::mutex> lock(m);
    batch = std::move(events);
    busy = true;
    cv.notify_all();
    cv.wait(lock, [this] { return !busy; });
  }
};
#endif

AdsSdk::AdsSdk() : AdsSdk(Options{}) {}

AdsSdk::AdsSdk(Options options)
    : options_(options), self_(std::make_shared<AdsSdk*>(this)), worker_(std::make_unique<Worker>()) {}

// self_ goes first, so ads that outlive the network fail to lock it and do nothing. Resetting the
// worker then joins its thread. Events still queued are not raised.
AdsSdk::~AdsSdk() {
  self_.reset();
  worker_.reset();
}

AdPtr AdsSdk::CreateInterstitial(std::string unitId) {
  // Ad's constructor is private, which rules out make_shared; this class is a friend and can call
  // new.
  return AdPtr(new Ad(self_, Ad::Kind::Interstitial, std::move(unitId)));
}

AdPtr AdsSdk::CreateRewarded(std::string unitId) {
  return AdPtr(new Ad(self_, Ad::Kind::Rewarded, std::move(unitId)));
}

void AdsSdk::Load(Ad& ad) {
  ++loads_;
  ad.loaded_ = false;
  // A new load of the same object replaces the answer still pending.
  std::erase_if(due_, [&](const Due& d) {
    // Only load answers are dropped. A reward or close event from an earlier showing stays queued.
    return d.ad.get() == &ad && (d.event == Event::Loaded || d.event == Event::Failed);
  });
  if (options_.mode == AdsMode::Never) return;
  // With the default delay of 2, a load at time 10 is answered by the first Advance that brings
  // the clock to 12 or later.
  due_.push_back({now_ + options_.loadDelay, ad.shared_from_this(),
                  options_.mode == AdsMode::Fill ? Event::Loaded : Event::Failed});
}

void AdsSdk::Show(Ad& ad) {
  if (shown_) return;  // one full-screen ad at a time
  // Comes after the check, so an ad refused because another is on show stays loaded.
  ad.loaded_ = false;
  shown_ = ad.shared_from_this();
  shownAt_ = now_;
  rewarded_ = false;
  ++shows_;
}

float AdsSdk::Countdown() const {
  if (!shown_) return 0;
  return shown_->kind() == Ad::Kind::Rewarded ? options_.rewardedCountdown : options_.interstitialCountdown;
}

bool AdsSdk::Closable() const { return shown_ && now_ - shownAt_ >= Countdown(); }

void AdsSdk::Close() {
  if (!Closable()) return;
  // Due at once, but raised by the next Advance, so OnAdClosed does not run inside this call.
  // Clearing shown_ already lets another ad be shown.
  due_.push_back({now_, shown_, Event::Closed});
  shown_ = nullptr;
}

// Near the upper right corner, 90 in from the right edge and 60 below the top: the canvas origin
// is the centre, with y up.
Vec2 AdsSdk::CloseControl() { return {kDesignWidth * 0.5f - 90, kDesignHeight * 0.5f - 60}; }

void AdsSdk::Pointer(int kind, Vec2 canvas) {
  if (kind != 2) return;
  const Vec2 c = CloseControl();
  // The same 140 by 80 area that Draw paints, so the two must change together. A release here
  // during the countdown does nothing, because Close checks Closable.
  if (std::fabs(canvas.x - c.x) <= 70 && std::fabs(canvas.y - c.y) <= 40) Close();
}

void AdsSdk::Advance(float seconds) {
  // A negative step counts as 0, so the clock does not run backwards.
  now_ += std::max(0.0f, seconds);
  if (shown_ && shown_->kind() == Ad::Kind::Rewarded && !rewarded_ && Closable()) {
    // The reward is earned when the countdown has run out, before the close.
    rewarded_ = true;
    // Due now, so the scan below picks it up in this same call. A rewarded ad shown at 10 with the
    // default countdown of 5 is rewarded by the first Advance that reaches 15.
    due_.push_back({now_, shown_, Event::Reward});
  }
  std::vector<Due> ready;
  for (auto it = due_.begin(); it != due_.end();) {
    if (it->at <= now_) {
      // Set here, before the batch is handed over, so IsLoaded is already true inside OnAdLoaded.
      if (it->event == Event::Loaded) it->ad->loaded_ = true;
      ready.push_back(std::move(*it));
      it = due_.erase(it);
    } else {
      ++it;
    }
  }
  if (!ready.empty()) worker_->RaiseAndWait(std::move(ready));
}

void AdsSdk::Draw(DrawList& out) const {
  if (!shown_) return;
  auto rect = [&](float x, float y, float w, float h, Color c) {
    DrawItem d;
    d.kind = DrawItem::Kind::Rect;
    d.x = x;
    d.y = y;
    d.w = w;
    d.h = h;
    d.color = c;
    out.items.push_back(d);
  };
  auto label = [&](const std::string& text, float x, float y, float w, float h, int size, Color c) {
    DrawItem d;
    d.kind = DrawItem::Kind::Label;
    d.x = x;
    d.y = y;
    d.w = w;
    d.h = h;
    d.text = text;
    d.fontSize = size;
    d.minSize = 10;
    d.color = c;
    out.items.push_back(d);
  };
  const float W = kDesignWidth, H = kDesignHeight;
  const Color white{1, 1, 1, 1}, grey{0.75f, 0.78f, 0.85f, 1};
  rect(0, 0, W, H, {0.07f, 0.12f, 0.22f, 1});
  rect(W * 0.5f - 380, H * 0.5f - 170, 760, 300, {0.13f, 0.22f, 0.38f, 1});
  const bool rewarded = shown_->kind() == Ad::Kind::Rewarded;
  label("Test ad", W * 0.5f - 360, H * 0.5f - 160, 720, 110, 80, white);
  label(rewarded ? "Rewarded" : "Interstitial", W * 0.5f - 360, H * 0.5f - 40, 720, 60, 40, grey);
  label(shown_->unitId(), W * 0.5f - 360, H * 0.5f + 30, 720, 50, 26, grey);
  // The same comparison as in Closable, turned around: the close control appears in the frame in
  // which it starts to work.
  const double left = Countdown() - (now_ - shownAt_);
  if (left > 0) {
    // Rounded up, so 2.1 seconds left reads 3 and the text does not reach 0.
    const int secs = int(std::ceil(left));
    label((rewarded ? "Reward in " : "Close in ") + std::to_string(secs), W * 0.5f - 300, H * 0.5f + 170, 600,
          60, 36, white);
  } else {
    if (rewarded) label("Reward earned", W * 0.5f - 300, H * 0.5f + 170, 600, 60, 36, {0.6f, 0.95f, 0.6f, 1});
    const Vec2 c = CloseControl();
    // Canvas y is up; the draw list's y is down from the top.
    const float cx = W * 0.5f + c.x, cy = H * 0.5f - c.y;
    rect(cx - 70, cy - 40, 140, 80, {0.9f, 0.9f, 0.92f, 1});
    label("Close", cx - 65, cy - 35, 130, 70, 32, {0.08f, 0.1f, 0.16f, 1});
  }
}

}  // namespace fr
