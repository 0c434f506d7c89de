// The countdown bar of the scenes with a time limit.
#include "content/kit.h"
#include "scenes/time_left.h"

namespace fr::kit {

TimeLeft& TimeBar(Object& parent, Object& owner, const int& counter, int limit, Vec2 at, float width,
                  int order) {
  Object& bar = parent.engine().Create("TimeBar", &parent);
  bar.localPosition = at;
  Object& track = Panel(bar, "Track", {0.04f, 0.05f, 0.06f, 0.85f}, {0, 0}, {width + 8, 14}, order);
  Object& fill = Panel(bar, "Fill", kAmber, {0, 0}, {width, 8}, order + 1);
  fill.Get<Image>()->raycastTarget = false;
  track.Get<Image>()->raycastTarget = false;
  auto& left = bar.Add<TimeLeft>();
  left.owner = owner.ref();
  left.elapsed = &counter;
  left.limit = limit;
  left.track = track.ref();
  left.fill = RefOf<Image>(&fill);
  left.width = width;
  left.color = kAmber;
  left.lateColor = kDanger;
  // Hidden until the scene's behaviour is wired and its clock runs.
  track.SetActive(false);
  fill.SetActive(false);
  return left;
}

}  // namespace fr::kit
