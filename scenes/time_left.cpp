/*
 * Turns a borrowed tick counter into the width, place and colour of a bar on each update, or hides
 * the bar once Running says no.
 */
#include "scenes/time_left.h"

#include <algorithm>

namespace fr {

float TimeLeft::Fraction() const {
  if (!owner || !elapsed || limit <= 0) return 0;
  const float share = float(*elapsed) / float(limit);
  // With limit 600, a counter at 150 gives 0.75 counting up and 0.25 counting down; a count past
  // the limit is held at the ends.
  return std::clamp(countsDown ? share : 1 - share, 0.f, 1.f);
}

bool TimeLeft::Running() const {
  if (!owner || !elapsed || limit <= 0) return false;
  if (counting && !*counting) return false;
  return !(decided && *decided);
}

void TimeLeft::Update() {
  const bool shown = Running();
  if (track) track->SetActive(shown);
  if (!fill) return;
  fill->gameObject().SetActive(shown);
  if (!shown) return;
  const float f = Fraction();
  // Shrinks toward its left end, the way a fuse burns down.
  fill->size.x = width * f;
  // Moves the centre to keep the left end still: with width 200 and f 0.75 the fill is 150 wide at
  // x -25, so it still begins at -100.
  fill->gameObject().localPosition.x = -width * (1 - f) / 2;
  fill->color = f < lateShare ? lateColor : color;
}

}  // namespace fr
