#include "run/first_hints.h"

#include <algorithm>
#include <string>

#include "items/inventory_controller.h"
#include "run/game_manager.h"
#include "run/hud_aside.h"
#include "run/keys.h"

namespace fr {

namespace {

bool Shown(const Obj& o) { return o && o->activeInHierarchy(); }

struct Box {
  Vec2 low, high;  // canvas points
  float Overlap(const Box& o) const {
    const float w = std::min(high.x, o.high.x) - std::max(low.x, o.low.x);
    const float h = std::min(high.y, o.high.y) - std::max(low.y, o.low.y);
    return w > 0 && h > 0 ? w * h : 0;
  }
};

bool OnCanvas(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (p->Get<Canvas>()) return true;
  return false;
}

// Where the player sees a graphic: canvas ones where they are, world ones
// through the camera.
Box OnScreen(const Object& o, const Graphic& g, const Camera* cam) {
  const Affine m = o.WorldMatrix();
  Vec2 centre = m.Translation().xy();
  Vec2 size{g.size.x * m.ApplyVector({1, 0, 0}).Length(), g.size.y * m.ApplyVector({0, 1, 0}).Length()};
  if (cam && !OnCanvas(o)) {
    centre = (centre - cam->gameObject().position().xy()) * cam->zoom;
    size = size * cam->zoom;
  }
  return {centre - size * 0.5f, centre + size * 0.5f};
}

bool IsFigure(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (p->tag == "Player" || p->name == "Subject") return true;
  return false;
}

bool IsPrompt(const Object& o) {
  return o.name == "Prompt" || o.name == "PromptBand" || o.name == "Hint" || o.name == "HintBand";
}

// The figure and the prompt of the scene: what a hint must leave in sight.
void Keepers(const Object& o, const Camera* cam, std::vector<Box>& out) {
  if (!o.activeSelf()) return;
  if (const auto* g = o.Get<Graphic>(); g && (IsFigure(o) || IsPrompt(o))) out.push_back(OnScreen(o, *g, cam));
  for (const auto& c : o.children()) Keepers(*c, cam, out);
}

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
  for (Obj& p : plates)
    if (p) p->SetActive(false);
}

void FirstHints::Dismiss() {
  if (showing_ == kCount) return;
  if (Obj& p = plates[std::size_t(showing_)]) p->SetActive(false);
  showing_ = kCount;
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
  Object* plate = plates[std::size_t(showing_)].get();
  const auto& places = spots[std::size_t(showing_)];
  const Image* picture = plate ? plate->Get<Image>() : nullptr;
  if (!picture || places.empty()) return;
  std::vector<Box> keep;
  if (director && director->CurrentSceneObject) Keepers(*director->CurrentSceneObject, engine().ActiveCamera(), keep);
  const Vec2 half = picture->size * 0.5f;
  auto covered = [&](Vec2 at) {
    const Box box{at - half, at + half};
    float area = 0;
    for (const Box& k : keep) area += box.Overlap(k);
    return area;
  };
  // Where it stands is kept while it is clear: a plate that hops about is
  // hard to read.
  const Vec2 now = plate->localPosition.xy();
  if (covered(now) == 0 && std::find(places.begin(), places.end(), now) != places.end()) return;
  Vec2 best = places.front();
  float least = covered(best);
  for (const Vec2& at : places)
    if (const float area = covered(at); area < least) {
      best = at;
      least = area;
    }
  plate->localPosition = {best.x, best.y, plate->localPosition.z};
}

void FirstHints::Update() {
  const bool down = engine().pointerHeld();
  if (showing_ != kCount) {
    // A hint speaks of its scene: it goes with it.
    if (!SceneOnShow() || (director && director->CurrentSceneObject != scene_)) {
      Dismiss();
    } else if (down && !pressWasDown_) {
      Dismiss();
    } else {
      Place();  // the figure may have walked under it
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
    Place();
    pressWasDown_ = down;
    return;
  }
}

}  // namespace fr
