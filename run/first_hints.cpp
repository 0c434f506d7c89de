#include "run/first_hints.h"

#include <algorithm>
#include <string>

#include "items/inventory_controller.h"
#include "run/game_manager.h"
#include "run/hud_aside.h"
#include "run/in_sight.h"
#include "run/keys.h"

namespace fr {

namespace {

// The stride of the search for a clear place, in canvas points.
constexpr float kSearchStep = 10;
// The plate's other shape, for a scene with no gap wide enough.
constexpr float kNarrow = 0.75f, kTaller = 1.5f;

bool Shown(const Obj& o) { return o && o->activeInHierarchy(); }

}  // namespace

bool FirstHints::Seen(Hint h) const { return (seen_ >> int(h)) & 1; }

bool FirstHints::Matters(Hint h) const {
  const inventoryController* inv = inventory.get();
  if (!inv) return false;
  switch (h) {
    case Gift:
      return Shown(inv->AddItemObject);
    case Slots:
      if (!Shown(inv->inventoryUI)) return false;
      for (int i = 0; i < items::kGiftSlot; ++i)  // the six regular slots
        if (inv->ItemIn(i) != items::kEmpty) return true;
      return false;
    case Bag:
      // Put away by the bag (or by a resumed run): the bag brings them back.
      return inv->inventoryUI && !inv->inventoryUI->activeSelf();
    case Bin:
      return Shown(inv->Garbage1) || Shown(inv->Garbage2);
    case kCount:
      break;
  }
  return false;
}

void FirstHints::Start() {
  seen_ = engine().prefs().GetInt(keys::kHintsSeen);
  for (std::size_t h = 0; h < plates.size(); ++h)
    if (Obj& p = plates[h]) {
      if (const auto* picture = p->Get<Image>()) ownSize_[h] = picture->size;
      p->SetActive(false);
    }
}

void FirstHints::Dismiss() {
  if (showing_ == kCount) return;
  if (Obj& p = plates[std::size_t(showing_)]) p->SetActive(false);
  showing_ = kCount;
  searched_.clear();
  scene_ = nullptr;
}

bool FirstHints::SceneOnShow() const {
  // Without a director (a bare test level) every moment is a scene's.
  if (!director) return true;
  Object* scene = director->CurrentSceneObject.get();
  // A scene that tells its story alone has no room for a hint.
  return director->IsScene && scene && !speaksAlone_(scene) && !director->IsDead && !GameManager::isEnding;
}

void FirstHints::Place() {
  const std::size_t h = std::size_t(showing_);
  Object* plate = plates[h].get();
  const auto& places = spots[h];
  Image* picture = plate ? plate->Get<Image>() : nullptr;
  if (!picture || places.empty()) return;
  std::vector<ScreenBox> keep;
  if (director && director->CurrentSceneObject)
    SceneKeepers(*director->CurrentSceneObject, engine().ActiveCamera(), true, keep);
  if (hud) HudKeepers(*hud, nullptr, keep);
  auto covered = [&](Vec2 at, Vec2 size) { return Covered(BoxAt(at, size), keep); };
  // Where it stands is kept while it is clear: a plate that hops about is
  // hard to read.
  if (covered(plate->localPosition.xy(), picture->size) == 0) return;
  // A scene that left no clear place is not searched again until
  // something in it moves.
  std::vector<float> seen = Flat(keep);
  if (seen == searched_) return;
  searched_ = std::move(seen);
  auto put = [&](Vec2 at, Vec2 size) {
    // The words keep their margins on a plate of another shape.
    const Vec2 grow = size - picture->size;
    for (const auto& c : plate->children())
      if (auto* words = c->Get<Text>()) words->size = words->size + grow;
    picture->size = size;
    plate->localPosition = {at.x, at.y, plate->localPosition.z};
  };
  const Vec2 own = ownSize_[h];
  // Its own places first, at its own size; then the clear place on the
  // screen nearest the first of them, at its own size and then narrower
  // and taller (a busy scene may leave no wide gap).
  for (const Vec2& at : places)
    if (covered(at, own) == 0) return put(at, own);
  const Vec2 want = places.front();
  for (const Vec2 size : {own, Vec2{own.x * kNarrow, own.y * kTaller}}) {
    const Vec2 half = size * 0.5f;
    float nearest = -1;
    Vec2 best;
    for (float y = -kDesignHeight / 2.f + half.y; y <= kDesignHeight / 2.f - half.y; y += kSearchStep)
      for (float x = -kDesignWidth / 2.f + half.x; x <= kDesignWidth / 2.f - half.x; x += kSearchStep) {
        const Vec2 at{x, y};
        const float d = (at - want).Length();
        if ((nearest < 0 || d < nearest) && covered(at, size) == 0) {
          best = at;
          nearest = d;
        }
      }
    if (nearest >= 0) return put(best, size);
  }
  // Nowhere clear: its own place that covers least.
  Vec2 best = places.front();
  float least = covered(best, own);
  for (const Vec2& at : places)
    if (const float area = covered(at, own); area < least) {
      best = at;
      least = area;
    }
  put(best, own);
}

void FirstHints::Update() {
  const bool down = engine().pointerHeld();
  if (showing_ != kCount) {
    // A hint speaks of its scene: it goes with it.
    if (!SceneOnShow() || (director && director->CurrentSceneObject != scene_)) {
      Dismiss();
    } else if (down && !pressWasDown_) {
      Dismiss();
    } else if (++sinceLook_ >= kLookEveryFrames) {
      // The figure may have walked under it.
      sinceLook_ = 0;
      Place();
    }
    pressWasDown_ = down;
    return;
  }
  if (!SceneOnShow()) return;
  for (int h = 0; h < kCount; ++h) {
    const Hint hint = Hint(h);
    if (!plates[std::size_t(h)] || Seen(hint) || !Matters(hint)) continue;
    // Remembered as soon as it is shown: a hint is never shown twice.
    seen_ |= 1 << h;
    engine().prefs().SetInt(keys::kHintsSeen, seen_);
    plates[std::size_t(h)]->SetActive(true);
    showing_ = hint;
    scene_ = director ? director->CurrentSceneObject : nullptr;
    sinceLook_ = 0;
    Place();
    pressWasDown_ = down;
    return;
  }
}

}  // namespace fr
