// Colliders, bodies and the contact backend.
#pragma once

#include <string>
#include <vector>

#include "platform/object.h"

namespace fr {

// A shape on an object, in the object's local space (scaled with it).
// Solid colliders stop bodies; triggers only report contacts. A 3D collider
// only meets other 3D colliders and reports through OnTriggerEnter.
class Collider2D : public Component {
 public:
  enum class Shape { Box, Circle };
  Shape shape = Shape::Box;
  Vec2 size{1, 1};  // box
  float radius = 0.5f;  // circle
  Vec2 offset;
  bool isTrigger = false;
  bool is3D = false;
  // A collider turned off leaves the world as if its object were hidden.
  bool enabled = true;

  // Owned by the physics backend while the collider is in its world.
  void* backendData = nullptr;
  // Engine bookkeeping: the collider has been added to the backend.
  bool inWorld = false;
};

class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 s = {1, 1}, bool trigger = false) {
    shape = Shape::Box;
    size = s;
    isTrigger = trigger;
  }
};

class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float r = 0.5f, bool trigger = false) {
    shape = Shape::Circle;
    radius = r;
    isTrigger = trigger;
  }
};

// Makes an object a moving body: its velocity (world units per second)
// moves it at every fixed tick and solid colliders stop it. An object with
// colliders but no body stays where its transform puts it.
class Rigidbody2D : public Component {
 public:
  Vec2 velocity;
  float gravityScale = 0;
  bool kinematic = false;  // moved by velocity, never pushed back
};

struct Contact {
  enum class Kind { TriggerEnter2D, TriggerExit2D, TriggerEnter3D, CollisionEnter2D };
  Kind kind;
  Collider2D* a;
  Collider2D* b;
};

// What the engine needs of a physics library. The engine adds a collider
// when its object becomes active in the scene (and the collider is enabled)
// and removes it when the object is hidden or removed or the collider turned
// off. Before it removes one it asks what touches it: the engine itself then
// tells both sides of each such pair their exit, so Remove reports none.
class PhysicsBackend {
 public:
  virtual ~PhysicsBackend() = default;
  virtual void Add(Collider2D& c) = 0;
  virtual void Remove(Collider2D& c) = 0;
  // Appends the colliders in the world that touch `c` in a pair that would
  // report an exit (one of the two is a 2D trigger).
  virtual void TouchingExits(const Collider2D& /*c*/, std::vector<Collider2D*>& /*out*/) {}
  // Moves body-less colliders to their objects' transforms, moves bodies by
  // their velocity for dt seconds, writes body positions and velocities
  // back, and appends the contacts that began or ended, each once.
  virtual void Step(float dt, std::vector<Contact>& out) = 0;
};

}  // namespace fr
