// The on-screen joystick of the minigames: a ring on the overlay canvas with
// a knob that follows the pointer while it is held. Its two axes lie within
// the unit circle; releasing it brings the knob back to the centre, and both
// axes to 0. On a desktop the arrow keys and W, A, S, D drive the same axes
// while the pointer does not hold the knob.
#pragma once

#include "platform/engine.h"

namespace fr {

class Joystick : public Behaviour {
 public:
  // How far the knob travels from the centre at full deflection, in design
  // pixels of the canvas.
  float radius = 80;
  // The knob, a child drawn over the ring; moved to show the deflection.
  Obj handle;

  // Each in -1..1, together never longer than 1.
  float Horizontal() const { return Axes().x; }
  float Vertical() const { return Axes().y; }
  Vec2 Axes() const;
  bool held() const { return held_; }

  void Awake() override;
  void Update() override;

  // Pointer input at a canvas point, and its release (bound in Awake to the
  // object's pointer handler; callable by hand).
  void PointerAt(Vec2 canvas);
  void Release();

 private:
  Vec2 Keys() const;
  bool held_ = false;
  Vec2 drag_;
};

}  // namespace fr
