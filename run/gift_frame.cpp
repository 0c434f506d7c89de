#include "run/gift_frame.h"

#include "items/item_drag.h"
#include "run/game_manager.h"
#include "run/in_sight.h"

namespace fr {

namespace {

// How many frames a new scene is looked at while the frame is hidden: its
// words take their text as it starts.
constexpr int kFreshLooks = 3;

}  // namespace

void GiftFrame::Update() {
  Object* panel = frame.get();
  if (!panel || spots.empty()) return;
  Object* scene = director ? director->CurrentSceneObject.get() : nullptr;
  if (scene != lookedAt_.get()) {
    lookedAt_ = scene ? scene->ref() : Obj();
    looks_ = kFreshLooks;
  }
  const bool shown = panel->activeInHierarchy();
  // Hidden, it is placed for each new scene, so that a find shows where it
  // hides nothing.
  if (!shown && looks_ == 0) return;
  if (find && find->IsDrag) return;  // the find is under the player's finger
  if (!shown) {
    --looks_;
  } else if (++sinceLook_ < kLookEveryFrames) {
    return;  // shown, it looks a few times a second
  }
  sinceLook_ = 0;
  const auto* picture = panel->Get<Graphic>();
  if (!picture) return;
  std::vector<ScreenBox> keep;
  if (director && director->CurrentSceneObject)
    SceneKeepers(*director->CurrentSceneObject, engine().ActiveCamera(), false, keep);
  if (hud) HudKeepers(*hud, panel, keep);
  const Vec2 size = picture->size;
  const Vec2 here = panel->localPosition.xy();
  if (shown) {
    if (Covered(BoxAt(here, size), keep) == 0) return;
    std::vector<float> seen = Flat(keep);
    if (seen == searched_) return;
    searched_ = std::move(seen);
  } else {
    searched_.clear();
  }
  Vec2 best = spots.front();
  float least = -1;
  for (const Vec2& at : spots) {
    const float area = Covered(BoxAt(at, size), keep);
    if (least < 0 || area < least) {
      best = at;
      least = area;
    }
    if (area == 0) break;
  }
  // Shown, it moves only for a place that hides less than where it is.
  if (shown && least >= Covered(BoxAt(here, size), keep)) return;
  panel->localPosition = {best.x, best.y, panel->localPosition.z};
}

}  // namespace fr
