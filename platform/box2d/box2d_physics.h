// Contacts and bodies on Box2D. Only this folder sees Box2D; the engine and
// the game reach it through fr::PhysicsBackend.
//
// Units: the world is measured in design pixels and Box2D in metres, one
// metre being kBox2DUnitsPerMetre world units, so the game's 10..1000 px
// shapes land in the 0.1..10 m range Box2D is tuned for.
//
// Gravity pulls down (-y) at 9.81 m/s^2 (981 world units/s^2) times each
// body's Rigidbody2D::gravityScale; the game's bodies use 0, so nothing
// falls unless it asks to.
//
// Contacts reported: trigger enter and exit per pair of colliders (an object
// with two colliders touching a third makes two pairs), solid-solid enter,
// 3D trigger enter. What never meets, as in Box2D: a kinematic body and
// anything without a body of its own that is solid (walls), two objects
// without bodies that both have a solid collider, and a 3D solid pair has no
// callback (it still blocks).
#pragma once

#include <memory>

#include "platform/physics.h"

namespace fr {

inline constexpr float kBox2DUnitsPerMetre = 100.0f;
inline constexpr float kBox2DGravity = 9.81f * kBox2DUnitsPerMetre;  // world units/s^2, downward

std::unique_ptr<PhysicsBackend> MakeBox2DPhysics();

}  // namespace fr
