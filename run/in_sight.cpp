#include "run/in_sight.h"

#include <algorithm>

#include "platform/physics.h"
#include "run/clue.h"

namespace fr {

namespace {

bool OnCanvas(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (p->Get<Canvas>()) return true;
  return false;
}

// Where the player sees a graphic: canvas ones where they are, world ones
// through the camera.
ScreenBox OnScreen(const Object& o, Vec2 own, const Camera* cam) {
  const Affine m = o.WorldMatrix();
  Vec2 centre = m.Translation().xy();
  Vec2 size{own.x * m.ApplyVector({1, 0, 0}).Length(), own.y * m.ApplyVector({0, 1, 0}).Length()};
  if (cam && !OnCanvas(o)) {
    centre = (centre - cam->gameObject().position().xy()) * cam->zoom;
    size = size * cam->zoom;
  }
  return BoxAt(centre, size);
}

bool IsFigure(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (p->tag == "Player" || p->name == "Subject") return true;
  return false;
}

bool IsPrompt(const Object& o) {
  return o.name == "Prompt" || o.name == "PromptBand" || o.name == "Hint" || o.name == "HintBand";
}

// What the player presses, or drops an item on.
bool IsControl(const Object& o) {
  return o.Get<Button>() || o.Get<PointerHandler>() || o.Get<Slider>() || o.tag == "Interact" ||
         o.tag == "Garbage";
}

bool IsWords(const Object& o) {
  const auto* t = o.Get<Text>();
  return t && !t->text.empty();
}

// What the player reads to get through the scene: its words, and the
// pictures it marks as clues (with what they are made of).
bool IsClue(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (p->Get<Clue>()) return true;
  return IsWords(o);
}

// The box the player sees of `o`: its graphic's, or a bare control's hit size.
bool Seen(const Object& o, const Camera* cam, ScreenBox& out) {
  if (const auto* g = o.Get<Graphic>()) {
    out = OnScreen(o, g->size, cam);
    return true;
  }
  const auto* h = o.Get<PointerHandler>();
  if (h && h->size.x > 0 && h->size.y > 0) {
    out = OnScreen(o, h->size, cam);
    return true;
  }
  if (const auto* s = o.Get<Slider>()) {
    out = OnScreen(o, s->size, cam);
    return true;
  }
  // A place to drop an item on, known by its trigger alone.
  const auto* area = o.Get<Collider2D>();
  if (area && (o.tag == "Interact" || o.tag == "Garbage")) {
    const Vec2 size =
        area->shape == Collider2D::Shape::Box ? area->size : Vec2{area->radius * 2, area->radius * 2};
    out = OnScreen(o, size, cam);
    return true;
  }
  return false;
}

// A control that takes a tap anywhere on the screen: a plate that lets the
// pointer through takes nothing of it away.
bool Anywhere(const ScreenBox& box) {
  return box.high.x - box.low.x >= kDesignWidth && box.high.y - box.low.y >= kDesignHeight;
}

}  // namespace

float ScreenBox::Overlap(const ScreenBox& o) const {
  const float w = std::min(high.x, o.high.x) - std::max(low.x, o.low.x);
  const float h = std::min(high.y, o.high.y) - std::max(low.y, o.low.y);
  return w > 0 && h > 0 ? w * h : 0;
}

float Covered(const ScreenBox& box, const std::vector<ScreenBox>& keep) {
  float area = 0;
  for (const ScreenBox& k : keep) area += box.Overlap(k);
  return area;
}

void SceneKeepers(const Object& o, const Camera* cam, bool figure, std::vector<ScreenBox>& out) {
  if (!o.activeSelf()) return;
  ScreenBox box;
  const bool seen = (figure && IsFigure(o)) || IsPrompt(o) || IsClue(o);
  if ((seen || IsControl(o)) && Seen(o, cam, box) && (seen || !Anywhere(box))) out.push_back(box);
  for (const auto& c : o.children()) SceneKeepers(*c, cam, figure, out);
}

void HudKeepers(const Object& o, const Object* apart, std::vector<ScreenBox>& out) {
  if (!o.activeSelf() || &o == apart) return;
  ScreenBox box;
  if ((IsControl(o) || IsClue(o)) && Seen(o, nullptr, box)) out.push_back(box);
  for (const auto& c : o.children()) HudKeepers(*c, apart, out);
}

std::vector<float> Flat(const std::vector<ScreenBox>& boxes) {
  std::vector<float> flat;
  flat.reserve(boxes.size() * 4);
  for (const ScreenBox& k : boxes) flat.insert(flat.end(), {k.low.x, k.low.y, k.high.x, k.high.y});
  return flat;
}

}  // namespace fr
