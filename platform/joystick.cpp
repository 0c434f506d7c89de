/*
 * Turns pointer drags or held keys into one two-axis deflection inside the unit circle, and moves
 * the knob to match. PointerAt and Release maintain the held flag and the drag vector; Axes picks
 * the drag while held and the keys otherwise, and Update places the knob from the result.
 */
#include "platform/joystick.h"

#include <cmath>

namespace fr {

namespace {

Vec2 WithinUnitCircle(Vec2 v) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  return len > 1 ? Vec2{v.x / len, v.y / len} : v;
}

}  // namespace

Vec2 Joystick::Axes() const { return held_ ? drag_ : Keys(); }

Vec2 Joystick::Keys() const {
  const Engine& e = engine();
  // Opposite keys cancel: Left and Right together give 1 - 1 = 0.
  const float x = float(e.KeyHeld(Key::Right)) - float(e.KeyHeld(Key::Left));
  const float y = float(e.KeyHeld(Key::Up)) - float(e.KeyHeld(Key::Down));
  // A diagonal walks no faster than a straight line.
  return WithinUnitCircle({x, y});
}

void Joystick::Awake() {
  auto* h = gameObject().Get<PointerHandler>();
  // A handler already on the object keeps its own hit size; its four callbacks below are replaced.
  if (!h) {
    h = &gameObject().Add<PointerHandler>();
    h->size = {radius * 2, radius * 2};
  }
  h->onDown = [this](const PointerEvent& e) { PointerAt(e.position); };
  h->onDrag = [this](const PointerEvent& e) { PointerAt(e.position); };
  h->onUp = [this](const PointerEvent&) { Release(); };
  h->onEndDrag = [this](const PointerEvent&) { Release(); };
}

void Joystick::PointerAt(Vec2 canvas) {
  const Vec3 centre = gameObject().position();
  // Keeps a radius of 0 from dividing by zero. With radius 80, a pointer 120 to the right gives
  // 1.5, which is cut to 1.
  const float r = radius > 0 ? radius : 1;
  drag_ = WithinUnitCircle({(canvas.x - centre.x) / r, (canvas.y - centre.y) / r});
  held_ = true;
}

void Joystick::Release() {
  held_ = false;
  drag_ = {};
}

void Joystick::Update() {
  if (!handle) return;
  const Vec2 a = Axes();
  handle->localPosition = {a.x * radius, a.y * radius, handle->localPosition.z};
}

}  // namespace fr
