// The contact backend on Box2D 2.4.
//
// One b2Body per scene object, shared by the object's colliders (one fixture
// each). Which kind of body an object gets:
//   - it has a Rigidbody2D: a dynamic body (kinematic when asked), fixed
//     rotation; its velocity is written in before each step and read back
//     after, with its position;
//   - every collider is a trigger: a dynamic body without gravity that sits
//     wherever the object's transform puts it. Box2D only looks for contacts
//     when one side is dynamic, and a dragged icon meeting an inventory slot
//     (neither has a Rigidbody2D) must still report;
//   - otherwise a static body: a solid wall, moved when its transform moves.
// Sensors have no response, so the trigger-only bodies never push anything.
//
// Shapes follow the object's world scale: the fixtures are reshaped in place
// when it changes, so the contacts they are in survive an animated scale.
#include "platform/box2d/box2d_physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/object.h"

namespace fr {
namespace {

constexpr float kToMetres = 1.0f / kBox2DUnitsPerMetre;
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
// 2D colliders meet 2D ones and 3D colliders 3D ones, never across.
constexpr uint16 kLayer2D = 0x0001;
constexpr uint16 kLayer3D = 0x0002;
// A shape scaled to nothing (a pop-in animation starts at scale 0) still
// needs an area for Box2D's mass computation.
constexpr float kMinHalfExtent = 0.001f;  // metres, a tenth of a pixel

b2Vec2 ToMetres(Vec2 v) { return {v.x * kToMetres, v.y * kToMetres}; }
Vec2 ToUnits(const b2Vec2& v) { return {v.x * kBox2DUnitsPerMetre, v.y * kBox2DUnitsPerMetre}; }

// An object's world transform as a Box2D body sees it: a position and an
// angle in the plane, and the scale left over in the body's own frame (a
// negative y means the object is mirrored).
struct Placement {
  b2Vec2 position;
  float angle = 0;
  float z = 0;
  Vec2 scale{1, 1};
};

Placement PlacementOf(const Object& o) {
  const Affine m = o.WorldMatrix();
  // Images of the local x and y axes in the plane.
  const float ax = m.m[0][0], ay = m.m[1][0];
  const float bx = m.m[0][1], by = m.m[1][1];
  Placement p;
  p.position = {m.m[0][3] * kToMetres, m.m[1][3] * kToMetres};
  p.z = m.m[2][3];
  const float sx = std::sqrt(ax * ax + ay * ay);
  if (sx > 1e-6f) {
    p.angle = std::atan2(ay, ax);
    p.scale = {sx, (ax * by - ay * bx) / sx};
  } else {
    p.scale = {0, std::sqrt(bx * bx + by * by)};
  }
  return p;
}

bool SameScale(Vec2 a, Vec2 b) {
  auto close = [](float x, float y) {
    return std::fabs(x - y) <= 1e-5f * std::max(std::fabs(x), std::fabs(y));
  };
  return close(a.x, b.x) && close(a.y, b.y);
}

// The local transforms from an object up to its root, as last seen. Comparing
// them is much cheaper than composing the world matrix every step.
struct Link {
  const Object* object;
  Vec3 position, euler, scale;
};

bool ChainChanged(const Object& o, const std::vector<Link>& chain) {
  std::size_t i = 0;
  for (const Object* p = &o; p; p = p->parent(), ++i) {
    if (i == chain.size()) return true;
    const Link& l = chain[i];
    if (l.object != p || !(l.position == p->localPosition) || !(l.euler == p->localEulerAngles) ||
        !(l.scale == p->localScale))
      return true;
  }
  return i != chain.size();
}

void Snapshot(const Object& o, std::vector<Link>& chain) {
  chain.clear();
  for (const Object* p = &o; p; p = p->parent())
    chain.push_back({p, p->localPosition, p->localEulerAngles, p->localScale});
}

struct Body;

// A collider in the world: its fixture on its object's body.
struct Fixture {
  Collider2D* collider;
  Body* body;
  b2Fixture* fixture = nullptr;
};

struct Body {
  Object* object;
  b2Body* body = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  std::vector<std::unique_ptr<Fixture>> fixtures;
  std::vector<Link> chain;
  Vec2 scale{1, 1};
  float z = 0;
  float minExtent = 0;  // metres: the thinnest shape, to tell when CCD is needed
  b2Vec2 written;       // the position last written into the object
  // The parent's world transform, inverted, while `chain` holds: writing a
  // body's position back is then one multiply.
  Affine parentInverse;
  bool rooted = true;
  // The Rigidbody2D velocity last written back; while the game leaves it so,
  // Box2D's own velocity carries on (setting it would keep a creeping body
  // from ever falling asleep).
  Vec2 velocity{NAN, NAN};
  // How many components the object had when its Rigidbody2D was last looked
  // for: one added later makes a wall or a trigger a moving body.
  std::size_t components = 0;
  std::size_t index = 0;  // in Box2DPhysics::bodies_
};

b2BodyType WantedType(const Body& b) {
  if (b.rigidbody) return b.rigidbody->kinematic ? b2_kinematicBody : b2_dynamicBody;
  for (const auto& f : b.fixtures)
    if (!f->collider->isTrigger) return b2_staticBody;
  return b2_dynamicBody;
}

// Writes the collider's shape, scaled into the body's frame, into `shape`.
// Returns the shape's thinnest extent in metres.
float ShapeBox(const Collider2D& c, Vec2 scale, b2PolygonShape& shape) {
  const float hx = std::max(std::fabs(scale.x * c.size.x) * 0.5f * kToMetres, kMinHalfExtent);
  const float hy = std::max(std::fabs(scale.y * c.size.y) * 0.5f * kToMetres, kMinHalfExtent);
  shape.SetAsBox(hx, hy, ToMetres({scale.x * c.offset.x, scale.y * c.offset.y}), 0);
  return 2 * std::min(hx, hy);
}

float ShapeCircle(const Collider2D& c, Vec2 scale, b2CircleShape& shape) {
  const float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
  shape.m_radius = std::max(std::fabs(c.radius) * s * kToMetres, kMinHalfExtent);
  shape.m_p = ToMetres({scale.x * c.offset.x, scale.y * c.offset.y});
  return 2 * shape.m_radius;
}

// Wakes every body that may touch the boxes it is asked about.
class Waker final : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* f) override {
    f->GetBody()->SetAwake(true);  // does nothing to a static body
    return true;
  }
};

void WakeTouching(b2Body* body) {
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

class Box2DPhysics final : public PhysicsBackend, private b2ContactListener {
 public:
  Box2DPhysics() : world_(b2Vec2(0, -kBox2DGravity * kToMetres)) {
    world_.SetContactListener(this);
    // Resting bodies and still triggers sleep, which makes them nearly free.
    // Box2D only looks at a contact when one side is awake, so whatever moves
    // or changes a body wakes what it may touch (see Wake).
    world_.SetAllowSleeping(true);
    pending_.reserve(64);
  }

  void Add(Collider2D& c) override {
    if (c.backendData) return;
    Object& o = c.gameObject();
    Body* b = BodyOf(o, c);
    if (!b) {
      b = NewBody(o, c);
    } else {
      b->rigidbody = o.Get<Rigidbody2D>();
    }
    auto f = std::make_unique<Fixture>(Fixture{&c, b});
    c.backendData = f.get();
    CreateFixture(*b, *f);
    b->fixtures.push_back(std::move(f));
    ApplyType(*b);
    Wake(*b);
  }

  void Remove(Collider2D& c) override {
    auto* f = static_cast<Fixture*>(c.backendData);
    if (!f) return;
    c.backendData = nullptr;
    // The engine may free the collider once it is out: nothing that names it
    // may be handed out later.
    std::erase_if(pending_, [&c](const Contact& k) { return k.a == &c || k.b == &c; });
    std::erase_if(touching_, [f](const TouchingPair& t) { return t.a == f->fixture || t.b == f->fixture; });
    Body* b = f->body;
    // What rested against it may now fall or move on.
    WakeTouching(b->body);
    // Box2D ends the touching contacts of what it destroys; the engine
    // has already told those exits (TouchingExits), so they are not recorded.
    muted_ = true;
    if (b->fixtures.size() == 1) {
      world_.DestroyBody(b->body);
      muted_ = false;
      DropBody(*b);
      return;
    }
    b->body->DestroyFixture(f->fixture);
    muted_ = false;
    auto it =
        std::find_if(b->fixtures.begin(), b->fixtures.end(), [f](const auto& p) { return p.get() == f; });
    std::swap(*it, b->fixtures.back());
    b->fixtures.pop_back();
    b->minExtent = b->fixtures.empty() ? 0 : MinExtent(*b);
    ApplyType(*b);
  }

  void TouchingExits(const Collider2D& c, std::vector<Collider2D*>& out) override {
    const auto* f = static_cast<const Fixture*>(c.backendData);
    if (!f) return;
    const std::size_t from = out.size();
    auto note = [&](b2Fixture* self, b2Fixture* other) {
      if (self != f->fixture || (!self->IsSensor() && !other->IsSensor())) return;
      Collider2D* o = ColliderOf(other);
      if (c.is3D && o->is3D) return;  // 3D triggers report entering only
      if (std::find(out.begin() + std::ptrdiff_t(from), out.end(), o) == out.end()) out.push_back(o);
    };
    for (b2ContactEdge* e = f->body->body->GetContactList(); e; e = e->next) {
      b2Contact* k = e->contact;
      if (!k->IsTouching()) continue;
      note(k->GetFixtureA(), k->GetFixtureB());
      note(k->GetFixtureB(), k->GetFixtureA());
    }
    // Pairs dropped by a change of body type still touch until proven otherwise.
    for (const TouchingPair& t : touching_) {
      note(t.a, t.b);
      note(t.b, t.a);
    }
  }

  void Step(float dt, std::vector<Contact>& out) override {
    bool anyFast = false;
    for (auto& b : bodies_) anyFast |= Prepare(*b, dt);
    // Sweeping costs a time-of-impact search per contact near a dynamic
    // body; it is only needed when something crosses more than half its
    // own thickness in one step (see Prepare).
    world_.SetContinuousPhysics(anyFast);
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    for (auto& b : bodies_)
      if (b->rigidbody) WriteBack(*b);
    for (const TouchingPair& t : touching_) {
      if (!t.a->IsSensor() && !t.b->IsSensor()) continue;
      Collider2D* a = ColliderOf(t.a);
      Collider2D* b = ColliderOf(t.b);
      if (!(a->is3D && b->is3D)) pending_.push_back({Contact::Kind::TriggerExit2D, a, b});
    }
    touching_.clear();
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
  }

 private:
  // The body of another collider of the same object already in the world.
  static Body* BodyOf(const Object& o, const Collider2D& c) {
    for (const auto& comp : o.components()) {
      auto* other = dynamic_cast<Collider2D*>(comp.get());
      if (other && other != &c && other->backendData) return static_cast<Fixture*>(other->backendData)->body;
    }
    return nullptr;
  }

  Body* NewBody(Object& o, const Collider2D& first) {
    auto owned = std::make_unique<Body>();
    Body& b = *owned;
    b.object = &o;
    b.rigidbody = o.Get<Rigidbody2D>();
    b.components = o.components().size();
    const Placement p = PlacementOf(o);
    b.scale = p.scale;
    b.z = p.z;
    b.written = p.position;
    Snapshot(o, b.chain);
    CacheParent(b);

    b2BodyDef def;
    if (b.rigidbody)
      def.type = b.rigidbody->kinematic ? b2_kinematicBody : b2_dynamicBody;
    else
      def.type = first.isTrigger ? b2_dynamicBody : b2_staticBody;
    def.position = p.position;
    def.angle = p.angle;
    def.fixedRotation = true;
    def.gravityScale = b.rigidbody ? b.rigidbody->gravityScale : 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
    b.body = world_.CreateBody(&def);

    b.index = bodies_.size();
    bodies_.push_back(std::move(owned));
    return &b;
  }

  void DropBody(Body& b) {
    const std::size_t i = b.index;
    std::swap(bodies_[i], bodies_.back());
    bodies_[i]->index = i;
    bodies_.pop_back();  // frees b and its fixtures
  }

  void CreateFixture(Body& b, Fixture& f) {
    const Collider2D& c = *f.collider;
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    float extent;
    if (c.shape == Collider2D::Shape::Circle) {
      extent = ShapeCircle(c, b.scale, circle);
      def.shape = &circle;
    } else {
      extent = ShapeBox(c, b.scale, box);
      def.shape = &box;
    }
    def.density = 1;
    // Walking along a wall should slide, not stick.
    def.friction = 0;
    def.restitution = 0;
    def.isSensor = c.isTrigger;
    def.filter.categoryBits = c.is3D ? kLayer3D : kLayer2D;
    def.filter.maskBits = def.filter.categoryBits;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&f);
    f.fixture = b.body->CreateFixture(&def);
    b.minExtent = b.fixtures.empty() ? extent : std::min(b.minExtent, extent);
  }

  static float Reshape(const Collider2D& c, Vec2 scale, b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_circle)
      return ShapeCircle(c, scale, static_cast<b2CircleShape&>(shape));
    return ShapeBox(c, scale, static_cast<b2PolygonShape&>(shape));
  }

  static float MinExtent(const Body& b) {
    float m = INFINITY;
    for (const auto& f : b.fixtures) {
      const b2Shape& s = *f->fixture->GetShape();
      if (s.GetType() == b2Shape::e_circle) {
        m = std::min(m, 2 * s.m_radius);
      } else {
        b2AABB box;
        s.ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
        const b2Vec2 d = box.upperBound - box.lowerBound;
        m = std::min(m, std::min(d.x, d.y));
      }
    }
    return m;
  }

  // Changing a body's type drops its contacts and Box2D finds them again
  // on the next step. A pair that was touching is not new: its second
  // begin is swallowed, and if it does not begin again it has ended.
  void ApplyType(Body& b) {
    const b2BodyType want = WantedType(b);
    if (b.body->GetType() != want) {
      for (b2ContactEdge* e = b.body->GetContactList(); e; e = e->next) {
        e->other->SetAwake(true);
        b2Contact* k = e->contact;
        if (k->IsTouching()) touching_.push_back({k->GetFixtureA(), k->GetFixtureB()});
      }
      muted_ = true;
      b.body->SetType(want);
      // Has Box2D look for the dropped pairs before the next step rather
      // than after it, so a pair still touching never seems to end.
      b.body->SetTransform(b.body->GetPosition(), b.body->GetAngle());
      muted_ = false;
    }
    b.body->SetGravityScale(b.rigidbody ? b.rigidbody->gravityScale : 0);
  }

  // After a body changed (moved, reshaped, got a fixture): a dynamic one is
  // woken itself; a static one wakes whatever its fixtures now overlap.
  void Wake(Body& b) {
    if (b.body->GetType() != b2_staticBody) {
      b.body->SetAwake(true);
      return;
    }
    Waker waker;
    for (b2Fixture* f = b.body->GetFixtureList(); f; f = f->GetNext())
      world_.QueryAABB(&waker, f->GetAABB(0));
  }

  static void CacheParent(Body& b) {
    const Object* parent = b.object->parent();
    b.rooted = parent == nullptr;
    if (parent) b.parentInverse = parent->WorldMatrix().Inverse();
  }

  // Moves the body to its object when the object was moved by anything but
  // this backend, and hands a Rigidbody2D's velocity to Box2D. Returns
  // whether the body is fast enough to need sweeping this step.
  bool Prepare(Body& b, float dt) {
    if (ChainChanged(*b.object, b.chain)) Teleport(b);
    if (!b.rigidbody && b.object->components().size() != b.components) {
      b.components = b.object->components().size();
      if ((b.rigidbody = b.object->Get<Rigidbody2D>())) ApplyType(b);
    }
    Rigidbody2D* rb = b.rigidbody;
    if (!rb) return false;
    if ((b.body->GetType() == b2_kinematicBody) != rb->kinematic) ApplyType(b);
    const b2Vec2 v = ToMetres(rb->velocity);
    if (!(rb->velocity == b.velocity)) b.body->SetLinearVelocity(v);  // wakes the body unless v is zero
    if (b.body->GetGravityScale() != rb->gravityScale) {
      b.body->SetGravityScale(rb->gravityScale);
      b.body->SetAwake(true);
    }
    // Moving less than half its thickness per step, a body cannot get its
    // middle past a wall's face, so it is pushed back out the way it came.
    // Faster ones are swept, against other bodies too (bullets).
    const float travel = b.body->GetLinearVelocity().LengthSquared() * dt * dt;
    const bool fast = travel > 0.25f * b.minExtent * b.minExtent;
    if (fast != b.body->IsBullet()) b.body->SetBullet(fast);
    return fast;
  }

  void Teleport(Body& b) {
    const Placement p = PlacementOf(*b.object);
    if (!SameScale(p.scale, b.scale)) {
      b.scale = p.scale;
      float extent = INFINITY;
      for (const auto& f : b.fixtures)
        extent = std::min(extent, Reshape(*f->collider, b.scale, *f->fixture->GetShape()));
      b.minExtent = extent;
      b.body->ResetMassData();
    }
    // A wall moving away must let go of what slept against it.
    if (b.body->GetType() == b2_staticBody) WakeTouching(b.body);
    // Also refreshes the fixtures' broad-phase boxes after a reshape.
    b.body->SetTransform(p.position, p.angle);
    Wake(b);
    b.z = p.z;
    b.written = p.position;
    Snapshot(*b.object, b.chain);
    CacheParent(b);
  }

  void WriteBack(Body& b) {
    const b2Vec2& p = b.body->GetPosition();
    if (p != b.written) {
      // What Object::SetPosition does, with the parent's inverse cached:
      // Prepare has just checked that no transform above the body changed.
      const Vec2 u = ToUnits(p);
      const Vec3 world{u.x, u.y, b.z};
      b.object->localPosition = b.rooted ? world : b.parentInverse.Apply(world);
      b.written = p;
      b.chain.front().position = b.object->localPosition;
    }
    b.rigidbody->velocity = b.velocity = ToUnits(b.body->GetLinearVelocity());
  }

  static Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Fixture*>(f->GetUserData().pointer)->collider;
  }

  void BeginContact(b2Contact* contact) override {
    if (muted_) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    auto same = std::find_if(touching_.begin(), touching_.end(), [fa, fb](const TouchingPair& t) {
      return (t.a == fa && t.b == fb) || (t.a == fb && t.b == fa);
    });
    if (same != touching_.end()) {
      touching_.erase(same);
      return;
    }
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    const bool is3D = a->is3D && b->is3D;
    if (fa->IsSensor() || fb->IsSensor()) {
      pending_.push_back({is3D ? Contact::Kind::TriggerEnter3D : Contact::Kind::TriggerEnter2D, a, b});
    } else if (!is3D) {
      // 3D solids block each other but have no collision callback.
      pending_.push_back({Contact::Kind::CollisionEnter2D, a, b});
    }
  }

  void EndContact(b2Contact* contact) override {
    if (muted_) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (a->is3D && b->is3D) return;  // 3D triggers report entering only
    pending_.push_back({Contact::Kind::TriggerExit2D, a, b});
  }

  b2World world_;
  std::vector<std::unique_ptr<Body>> bodies_;
  // Contacts of this step.
  std::vector<Contact> pending_;
  // Pairs that touched when their body changed type (see ApplyType).
  struct TouchingPair {
    b2Fixture* a;
    b2Fixture* b;
  };
  std::vector<TouchingPair> touching_;
  bool muted_ = false;
};

}  // namespace

std::unique_ptr<PhysicsBackend> MakeBox2DPhysics() { return std::make_unique<Box2DPhysics>(); }

}  // namespace fr

// Box2D 2.4 times each stage of every step for its profile
// (b2World::GetProfile), which the game never reads: a handful of clock
// reads in every fixed tick, and the library has no setting to turn them
// off. The shared library calls its timer through the dynamic linker, so
// these definitions in the program take its place (and a library linked
// in statically never pulls in its own): a step reads no clock. They live
// in this file because the program always links it when it uses Box2D.
b2Timer::b2Timer() { Reset(); }
void b2Timer::Reset() {
#if defined(__linux__) || defined(__APPLE__)
  m_start_sec = 0;
  m_start_usec = 0;
#endif
}
float b2Timer::GetMilliseconds() const { return 0; }
