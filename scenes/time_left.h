// The time a scene leaves the player, shown running out: a bar whose fill
// shrinks as the scene behaviour's own tick counter climbs to its limit.
// The bar reads the counter; it never decides anything about the scene.
#pragma once

#include "platform/engine.h"

namespace fr {

class TimeLeft : public Behaviour {
 public:
  // The object whose behaviour owns the counter and flags below; while it is
  // gone the bar reads nothing and stays hidden.
  Obj owner;
  // Ticks counted so far by the scene behaviour; time is up at `limit`.
  const int* elapsed = nullptr;
  int limit = 0;
  // The counter holds the ticks left instead, from `limit` down to 0.
  bool countsDown = false;
  // The clock runs only while this is true (no flag: from the start).
  const bool* counting = nullptr;
  // Once true the scene is decided and the bar goes.
  const bool* decided = nullptr;
  // What is drawn: the bar's track and its fill, `width` across when full.
  Obj track;
  Ref<Image> fill;
  float width = 0;
  // The fill turns to `lateColor` once less than `lateShare` is left.
  Color color, lateColor;
  float lateShare = 0.25f;

  // The share of the time still left, 1 at the start .. 0 when it is up.
  float Fraction() const;
  // Whether the bar is on show: the clock runs and nothing is decided.
  bool Running() const;

  void Update() override;
};

}  // namespace fr
