// The minigames' own measure. Their rooms, figures, stalkers and speeds are
// laid out in units of about one walking figure's width, so "within 2.8" or
// "0.5 from its waypoint" mean what a player sees: a few steps, half a step.
// One unit is kMinigameUnit world units (design pixels); the minigame camera
// then shows it at its zoom. The behaviours that measure or move in a
// minigame and the content that lays one out both go through this header.
#pragma once

#include <cmath>

#include "platform/math.h"
#include "platform/object.h"

namespace fr {

inline constexpr float kMinigameUnit = 40.0f;

// Distance in the x-y plane, in minigame units.
inline float PlaneDistance(Vec3 a, Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy) / kMinigameUnit;
}

// Distance over all three coordinates, in minigame units.
inline float UnitDistance(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) / kMinigameUnit;
}

// A point of a minigame's layout given in units, in world units.
inline constexpr Vec3 InUnits(float x, float y, float z = 0) {
  return {x * kMinigameUnit, y * kMinigameUnit, z};
}

// Moves `from` toward `to` by `speed` units per second for `dt` seconds: the
// normalised difference over all three coordinates, nothing when the two
// are 0.00001 units apart or closer.
inline Vec3 StepToward(Vec3 from, Vec3 to, float speed, float dt) {
  const Vec3 d = to - from;
  const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (len <= 0.00001f * kMinigameUnit) return from;
  const float k = speed * kMinigameUnit * dt / len;
  return {from.x + d.x * k, from.y + d.y * k, from.z + d.z * k};
}

// A figure's picture faces left; turned about the vertical axis it faces
// right, toward a target further right than the figure.
inline void FaceTarget(Object* visual, float selfX, float targetX) {
  if (visual) visual->SetEulerAngles(selfX < targetX ? Vec3{0, 180, 0} : Vec3{});
}

}  // namespace fr
