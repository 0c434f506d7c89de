#include "platform/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fr {

namespace {

// Stands in when no device is given: English, and pages are only noted.
class QuietHost : public Host {
 public:
  std::string Language() override { return "English"; }
  void OpenURL(const std::string&) override {}
};

constexpr int kMaxFixedTicksPerFrame = 10;  // a stalled frame does not snowball

// Blanks the entry instead of erasing it, so a loop walking the list by index keeps its place;
// Compact closes the gaps later. Addresses are compared as void pointers, so the Component part
// must share the address of the T object.
template <class T>
void Forget(std::vector<T*>& v, const void* p) {
  for (auto& x : v)
    if (x == p) x = nullptr;
}

// Shifts the entries after a gap, so it must not run while a loop is indexing the same list.
template <class T>
void Compact(std::vector<T*>& v) {
  v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
}

// Shown in the scene and not on its way out: what the engine calls. An
// object asked to go (a scene that ended) is silent for the rest of its
// frame, so a slow frame's later fixed ticks cannot undo what it decided.
bool Live(const Object& o) { return o.activeInHierarchy() && !o.leaving(); }

}  // namespace

// random_ and frameRate_ are initialised from services_, and frameDelta_ from frameRate_, so the
// class must declare them in that order. A frame rate of zero or less becomes 60.
Engine::Engine(Services services)
    : services_(std::move(services)),
      random_(services_.seed),
      frameRate_(services_.frameRate > 0 ? services_.frameRate : 60),
      frameDelta_(1.0f / float(frameRate_)) {
  if (!services_.prefs) services_.prefs = std::make_unique<MemoryPrefs>();
  if (!services_.audio) services_.audio = std::make_unique<RecordingAudio>();
  if (!services_.host) services_.host = std::make_unique<QuietHost>();
  if (!services_.ads) services_.ads = std::make_unique<AdsSdk>();
}

Engine::~Engine() {
  // Objects go first, while the physics backend can still be told.
  for (auto& r : roots_) UnregisterTree(*r);
  // Cleared here and not left to member destruction, so the services and the lists still exist
  // while components are being destroyed.
  roots_.clear();
}

// ---------------------------------------------------------------- levels

void Engine::RegisterLevel(std::string name, std::function<void(Engine&)> build) {
  levels_[std::move(name)] = std::move(build);
}

bool Engine::HasLevel(std::string_view name) const { return levels_.find(name) != levels_.end(); }

// Only notes the request; FinishFrame loads the level once the frame's callbacks are over. Of
// several requests in one frame the last wins.
void Engine::LoadLevel(std::string name) {
  pendingLevel_ = std::move(name);
  levelPending_ = true;
}

bool Engine::LoadLevelNow(const std::string& name) {
  auto it = levels_.find(name);
  if (it == levels_.end()) {
    Log("no level named \"" + name + "\"");
    return false;
  }
  for (auto& r : roots_) UnregisterTree(*r);
  roots_.clear();
  ++treeShape_;
  Compact(behaviours_);
  Compact(updaters_);
  Compact(fixedUpdaters_);
  Compact(colliders_);
  Compact(animators_);
  Compact(pendingCreate_);
  removals_.clear();
  pressed_ = nullptr;
  held_ = dragging_ = false;
  levelName_ = name;
  ++building_;
  it->second(*this);
  --building_;
  Settle();
  return true;
}

// ---------------------------------------------------------------- objects

Object& Engine::Create(std::string name, Object* parent) {
  ++treeShape_;
  auto o = std::make_shared<Object>(*this, std::move(name));
  Object& ref = *o;
  if (parent) {
    o->parent_ = parent;
    o->active_ = parent->active_;
    o->leaving_ = parent->leaving_;
    parent->children_.push_back(std::move(o));
  } else {
    roots_.push_back(std::move(o));
  }
  return ref;
}

// Builds a copy of the template and wakes it before returning, unless an outer build is in
// progress; then its Awake and Start come when that build settles. An empty template gives an
// empty reference.
Obj Engine::Instantiate(const TemplateRef& t, Vec3 position, Object* parent) {
  if (!t) return {};
  Object& root = Create(t->name, parent);
  // Set before the build so that the builder, and later Awake, already see the final place.
  root.localPosition = position;
  ++building_;
  if (t->build) t->build(root);
  --building_;
  Settle();
  return root.ref();
}

void Engine::Destroy(Object* o) {
  if (!o || o->removing_) return;
  o->removing_ = true;
  o->RefreshLeaving();
  removals_.push_back(o->ref());
}

Obj Engine::Find(std::string_view name) const {
  // Depth first over shown objects only: a hidden parent hides its subtree.
  std::vector<Object*> stack;
  // Pushed in reverse so the first sibling is popped first: of several objects with the same name,
  // the first in tree order is found.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->shown_) continue;
    if (o->name == name) return o->ref();
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  return {};
}

void Engine::Register(Component& c) {
  ++treeShape_;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    behaviours_.push_back(b);
    updaters_.push_back(b);
    fixedUpdaters_.push_back(b);
    pendingCreate_.push_back(b);
    settleWanted_ = true;
  } else if (auto* col = dynamic_cast<Collider2D*>(&c)) {
    colliders_.push_back(col);
  } else if (auto* a = dynamic_cast<Animator*>(&c)) {
    animators_.push_back(a);
  }
}

void Engine::Settle() {
  // While a level or a template is being built, shows and moves inside it
  // create nothing yet: the whole build is one batch, settled at its end.
  if (building_ > 0 || !settleWanted_) return;
  for (;;) {
    settleWanted_ = false;
    std::vector<Behaviour*> batch;
    for (auto& b : pendingCreate_) {
      if (b && Live(b->gameObject())) {
        batch.push_back(b);
        b = nullptr;
      }
    }
    Compact(pendingCreate_);
    if (batch.empty()) return;
    // Something an Awake shows or instantiates is woken at once, but its
    // Starts join the outer batch: every Awake comes before any Start.
    const bool outer = !starts_;
    std::vector<Behaviour*> starts;
    if (outer) starts_ = &starts;
    for (Behaviour* b : batch) {
      if (!b->awoken_) {
        // An earlier Awake of the batch may have hidden it again.
        if (!Live(b->gameObject())) {
          pendingCreate_.push_back(b);
          continue;
        }
        b->awoken_ = true;
        b->Awake();
      }
      starts_->push_back(b);
    }
    if (!outer) return;
    starts_ = nullptr;
    for (Behaviour* b : starts) {
      if (b->started_) continue;
      if (!Live(b->gameObject())) {
        pendingCreate_.push_back(b);
        continue;
      }
      b->started_ = true;
      b->Start();
    }
  }
}

void Engine::UnregisterTree(Object& o) {
  for (auto& c : o.children_) UnregisterTree(*c);
  for (auto& c : o.components_) {
    Component* p = c.get();
    if (auto* col = dynamic_cast<Collider2D*>(p)) {
      if (col->inWorld && services_.physics) services_.physics->Remove(*col);
      col->inWorld = false;
      Forget(colliders_, p);
    } else if (dynamic_cast<Behaviour*>(p)) {
      Forget(behaviours_, p);
      Forget(updaters_, p);
      Forget(fixedUpdaters_, p);
      Forget(pendingCreate_, p);
    } else if (dynamic_cast<Animator*>(p)) {
      Forget(animators_, p);
    }
  }
}

void Engine::RemoveNow(Object& o) {
  ++treeShape_;
  UnregisterTree(o);
  auto& from = o.parent_ ? o.parent_->children_ : roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& c) { return c.get() == &o; });
  if (it != from.end()) from.erase(it);  // frees the subtree
}

// ---------------------------------------------------------------- time

void Engine::StepFrame() {
  // Exact schedule with no clock: time counts in units of
  // 1 / (frameRate * 50) s; a frame is 50 units, a fixed tick frameRate units.
  accum_ += kFixedRate;
  // At 60 frames a second the remainder runs 50, 40, 30, 20, 10, 0 from a zero start, so six
  // frames give 0, 1, 1, 1, 1, 1 ticks: exactly five, with no rounding drift.
  int ticks = 0;
  while (accum_ >= frameRate_) {
    accum_ -= frameRate_;
    ++ticks;
  }
  frameDelta_ = 1.0f / float(frameRate_);
  RunFrame(ticks);
}

void Engine::StepFrameSeconds(double seconds) {
  if (seconds < 0) seconds = 0;
  realAccum_ += seconds;
  int ticks = int(std::floor(realAccum_ / kFixedDelta));
  // Whole ticks are taken off before the cap below, so ticks over the cap are dropped and not
  // caught up later. With 50 ticks a second, a 0.25 s frame yields 12 ticks, of which 10 run.
  realAccum_ -= ticks * double(kFixedDelta);
  if (ticks > kMaxFixedTicksPerFrame) ticks = kMaxFixedTicksPerFrame;
  frameDelta_ = float(seconds);
  RunFrame(ticks);
}

void Engine::RunFrame(int fixedTicks) {
  ++frames_;
  // The ads network's events of this moment are posted before the posted
  // work is taken.
  services_.ads->Advance(frameDelta_);
  std::vector<std::function<void()>> work;
  {
    std::lock_guard<std::mutex> lock(postMutex_);
    work.swap(posted_);
  }
  for (auto& w : work) w();
  if (inputFeed_) {
    input_.clear();
    inputFeed_(*this);
  }
  ProcessInput();
  Settle();

  // A full-screen ad covers the game as the pause does: nothing runs out
  // behind it.
  if (paused_ || services_.ads->Showing()) fixedTicks = 0;
  for (int i = 0; i < fixedTicks; ++i) FixedTick();

  Settle();
  const std::size_t n = updaters_.size();
  bool none = false;
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = updaters_[i];
    if (b && b->started_ && Live(b->gameObject())) {
      b->Update();
      none |= b->noUpdate_;
    }
  }
  if (none) std::erase_if(updaters_, [](const Behaviour* b) { return b && b->noUpdate_; });

  const std::size_t na = animators_.size();
  for (std::size_t i = 0; i < na; ++i) {
    Animator* a = animators_[i];
    if (a && Live(a->gameObject())) a->Advance(frameDelta_);
  }
  FinishFrame();
}

void Engine::FixedTick() {
  inFixed_ = true;
  ++fixedTicks_;
  const std::size_t n = fixedUpdaters_.size();
  bool none = false;
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = fixedUpdaters_[i];
    if (b && b->started_ && Live(b->gameObject())) {
      b->FixedUpdate();
      none |= b->noFixedUpdate_;
    }
  }
  if (none) std::erase_if(fixedUpdaters_, [](const Behaviour* b) { return b && b->noFixedUpdate_; });
  if (services_.physics) {
    SyncColliders();
    contacts_.clear();
    services_.physics->Step(kFixedDelta, contacts_);
    // What stopped touching is told before what began: a thing that slid
    // from one target onto the next in one step ends up over the new one.
    std::stable_partition(contacts_.begin(), contacts_.end(),
                          [](const Contact& c) { return c.kind == Contact::Kind::TriggerExit2D; });
    // A callback may add contacts by moving things; only this step's count.
    const std::size_t nc = contacts_.size();
    for (std::size_t i = 0; i < nc; ++i) DispatchContact(contacts_[i]);
  }
  inFixed_ = false;
}

// Brings each collider's membership of the physics world in line with whether it is enabled and
// shown. Leavers are collected first and handled after the loop, because their exit callbacks may
// register colliders and disturb the list being walked.
void Engine::SyncColliders() {
  std::vector<Collider2D*> leaving;
  for (Collider2D* c : colliders_) {
    if (!c) continue;
    const bool want = c->enabled && c->gameObject().activeInHierarchy();
    if (want == c->inWorld) continue;
    if (want) {
      c->inWorld = true;
      services_.physics->Add(*c);
    } else {
      leaving.push_back(c);
    }
  }
  LeaveWorld(leaving);
}

void Engine::LeaveWorld(const std::vector<Collider2D*>& leaving) {
  if (leaving.empty() || !services_.physics) return;
  struct Pair {
    Collider2D* gone;
    Collider2D* other;
  };
  std::vector<Pair> pairs;
  std::vector<Collider2D*> touching;
  for (Collider2D* c : leaving) {
    if (!c->inWorld) continue;
    touching.clear();
    services_.physics->TouchingExits(*c, touching);
    for (Collider2D* o : touching) {
      // Two that leave together: the pair is told once, from the first.
      const bool seen = std::any_of(pairs.begin(), pairs.end(), [&](const Pair& p) {
        return (p.gone == o && p.other == c) || (p.gone == c && p.other == o);
      });
      if (!seen) pairs.push_back({c, o});
    }
  }
  for (Collider2D* c : leaving) {
    if (!c->inWorld) continue;
    c->inWorld = false;
    services_.physics->Remove(*c);
  }
  // Told after every removal, so a callback never sees a half-gone set. A
  // thing that stopped touching because it was hidden is told too: it may
  // keep what it touched in its state and be shown again later. A thing on
  // its way out is told nothing: it will never be shown again.
  auto tell = [](Collider2D* self, Collider2D* other) {
    Object& o = self->gameObject();
    if (o.leaving()) return;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      auto* b = ComponentCast<Behaviour>(o.components_[i].get());
      if (b && b->started_) b->OnTriggerExit2D(*other);
    }
  };
  for (const Pair& p : pairs) {
    tell(p.other, p.gone);
    tell(p.gone, p.other);
  }
}

void Engine::CollectInWorld(Object& o, std::vector<Collider2D*>& out) const {
  for (auto& c : o.children_) CollectInWorld(*c, out);
  for (auto& c : o.components_)
    if (auto* col = ComponentCast<Collider2D>(c.get()); col && col->inWorld) out.push_back(col);
}

void Engine::DispatchContact(const Contact& c) {
  auto deliver = [&](Collider2D* self, Collider2D* other) {
    Object& o = self->gameObject();
    // What stays still hears a contact with something on its way out: the
    // removal tells it the matching exit at the frame's end.
    if (!Live(o) || !other->gameObject().activeInHierarchy()) return;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      auto* b = ComponentCast<Behaviour>(o.components_[i].get());
      if (!b || !b->started_) continue;
      switch (c.kind) {
        case Contact::Kind::TriggerEnter2D: b->OnTriggerEnter2D(*other); break;
        case Contact::Kind::TriggerExit2D: b->OnTriggerExit2D(*other); break;
        case Contact::Kind::TriggerEnter3D: b->OnTriggerEnter(*other); break;
        case Contact::Kind::CollisionEnter2D: b->OnCollisionEnter2D(*other); break;
      }
    }
  };
  deliver(c.a, c.b);
  deliver(c.b, c.a);
}

void Engine::FinishFrame() {
  // An exit told to what stays may remove more; a few rounds settle it.
  for (int round = 0; round < 8 && !removals_.empty(); ++round) {
    std::vector<Obj> now;
    now.swap(removals_);
    std::vector<Collider2D*> leaving;
    for (auto& r : now)
      if (Object* o = r.get()) CollectInWorld(*o, leaving);
    LeaveWorld(leaving);
    for (auto& r : now)
      if (Object* o = r.get()) RemoveNow(*o);
    Compact(behaviours_);
    Compact(updaters_);
    Compact(fixedUpdaters_);
    Compact(colliders_);
    Compact(animators_);
    Compact(pendingCreate_);
  }
  if (levelPending_) {
    levelPending_ = false;
    LoadLevelNow(pendingLevel_);
  }
  services_.prefs->Flush();
}

// ---------------------------------------------------------------- services

void Engine::Log(std::string line) {
  if (services_.logSink) services_.logSink(line);
  if (log_.size() >= kKeptLogLines) log_.pop_front();
  log_.push_back(std::move(line));
  ++linesLogged_;
}

void Engine::Warn(std::string line) {
  if (services_.warnSink) services_.warnSink(line);
  Log(std::move(line));
}

// May be called from another thread; the work itself runs on the thread that steps the engine, at
// the start of a frame.
void Engine::Post(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(postMutex_);
  posted_.push_back(std::move(work));
}

// ---------------------------------------------------------------- drawing

namespace {

struct Drawable {
  Object* object;
  bool canvas;
  int order;
  std::size_t seq;
};

// Everything shown, in the order it is drawn: the world by order, then each
// canvas by its order, its subtree in tree order.
void Collect(const std::vector<std::shared_ptr<Object>>& roots, std::vector<Drawable>& out) {
  struct Frame {
    Object* o;
    bool canvas;
    int canvasOrder;
  };
  std::vector<Frame> stack;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back({it->get(), false, 0});
  std::size_t seq = 0;
  while (!stack.empty()) {
    Frame f = stack.back();
    stack.pop_back();
    if (!f.o->activeSelf()) continue;
    bool canvas = f.canvas;
    int canvasOrder = f.canvasOrder;
    // Only the outermost canvas counts: a Canvas nested in another does not change the order of
    // its subtree.
    if (!canvas)
      if (auto* c = f.o->Get<Canvas>()) {
        canvas = true;
        canvasOrder = c->order;
      }
    // Pointer handlers are listed although they draw nothing, because HitTest uses this same list.
    const bool draws = f.o->Get<Graphic>() || f.o->Get<Slider>() || f.o->Get<PointerHandler>();
    if (draws) {
      int order = canvasOrder;
      if (!canvas)
        if (auto* g = f.o->Get<Graphic>()) order = g->order;
      out.push_back({f.o, canvas, order, seq++});
    }
    const auto& ch = f.o->children();
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back({it->get(), canvas, canvasOrder});
  }
  // World objects of order 2 and 5 and a canvas of order 0 come out as 2, 5, canvas. The sort has
  // to be stable, as equal orders keep their tree order.
  std::stable_sort(out.begin(), out.end(), [](const Drawable& a, const Drawable& b) {
    if (a.canvas != b.canvas) return !a.canvas;
    return a.order < b.order;
  });
}

struct Placement {
  Vec2 centre;  // design pixels, origin top-left, y down
  Vec2 axisX, axisY;
};

// Turns an object's world transform into screen terms. Of the camera only position and zoom count:
// at x 100 with zoom 2, an object at x 130 lands 60 px right of the centre. Canvas objects ignore
// the camera. The centre is y down, but the axes stay y up.
Placement Place(const Object& o, bool canvas, const Camera* cam) {
  Affine m = o.WorldMatrix();
  Vec3 c = m.Translation();
  Vec3 ax = m.ApplyVector({1, 0, 0});
  Vec3 ay = m.ApplyVector({0, 1, 0});
  float zoom = 1;
  Vec3 camPos;
  if (!canvas && cam) {
    zoom = cam->zoom;
    camPos = cam->gameObject().position();
  }
  c = (c - camPos) * zoom;
  return {{kDesignWidth * 0.5f + c.x, kDesignHeight * 0.5f - c.y},
          {ax.x * zoom, ax.y * zoom},
          {ay.x * zoom, ay.y * zoom}};
}

// Splits the axes into an unrotated box, an angle and a flip, as DrawItem wants them. The angle is
// negated because the axes are y up while DrawItem counts clockwise on screen.
DrawItem Box(const Placement& pl, Vec2 size) {
  DrawItem d;
  Vec2 ax = pl.axisX;
  const float cross = pl.axisX.x * pl.axisY.y - pl.axisX.y * pl.axisY.x;
  if (cross < 0) {
    // A mirrored transform (turned about the vertical axis) draws flipped.
    d.flipX = true;
    // For axes (-1, 0) and (0, 1) the cross product is -1; turning the x axis back gives angle 0
    // with a flip. Without this the angle would be 180 and the picture would stand on its head.
    ax = ax * -1;
  }
  d.w = ax.Length() * size.x;
  d.h = pl.axisY.Length() * size.y;
  d.x = pl.centre.x - d.w * 0.5f;
  d.y = pl.centre.y - d.h * 0.5f;
  d.angle = -std::atan2(ax.y, ax.x) * 57.29578f;
  return d;
}

Color Times(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

// The shown camera with the greatest depth, or null. On a tie the first one visited stays, and
// since siblings are popped from the back, that is the later sibling.
Camera* Engine::ActiveCamera() const {
  Camera* best = nullptr;
  std::vector<Object*> stack;
  for (auto& r : roots_) stack.push_back(r.get());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf()) continue;
    if (auto* c = o->Get<Camera>())
      if (!best || c->depth > best->depth) best = c;
    for (auto& ch : o->children()) stack.push_back(ch.get());
  }
  return best;
}

// Undoes the camera step of Place: 60 px right of centre at zoom 2, with the camera at x 100,
// gives 100 + 60 / 2 = 130. Canvas points have their origin at the centre and y up. With no camera
// the two spaces coincide.
Vec3 Engine::CanvasToWorld(Vec2 p) const {
  const Camera* cam = ActiveCamera();
  if (!cam) return p;
  const Vec3 c = cam->gameObject().position();
  return {c.x + p.x / cam->zoom, c.y + p.y / cam->zoom, 0};
}

void Engine::BuildDrawList(DrawList& out) const {
  out.items.clear();
  const Camera* cam = ActiveCamera();
  out.clear = cam ? cam->background : Color{0, 0, 0, 1};
  std::vector<Drawable> list;
  Collect(roots_, list);
  for (auto& d : list) {
    const Object& o = *d.object;
    const Placement pl = Place(o, d.canvas, cam);
    if (auto* g = o.Get<Graphic>()) {
      DrawItem item = Box(pl, g->size);
      item.color = g->color;
      if (auto* b = o.Get<Button>()) {
        if (!b->interactable)
          item.color = Times(item.color, 0.6f);
        else if (b->pressed)
          item.color = Times(item.color, 0.8f);
      }
      if (auto* t = ComponentCast<const Text>(g)) {
        if (t->text.empty() || t->color.a <= 0) continue;
        item.kind = DrawItem::Kind::Label;
        item.text = t->text;
        const float scale = pl.axisY.Length();
        item.fontSize = std::max(1, int(std::lround(float(t->fontSize) * scale)));
        item.minSize = std::max(1, int(std::lround(float(t->minSize) * scale)));
        if (!t->bestFit) item.minSize = item.fontSize;
        item.align = t->align == Align::Left ? 0 : t->align == Align::Right ? 2 : 1;
        item.wrap = t->wrap;
      } else if (auto* im = ComponentCast<const Image>(g)) {
        if (im->color.a <= 0) continue;
        item.kind = im->art ? DrawItem::Kind::Picture : DrawItem::Kind::Rect;
        item.art = im->art;
      }
      out.items.push_back(std::move(item));
    }
    if (auto* s = o.Get<Slider>()) {
      DrawItem track = Box(pl, {s->size.x, s->size.y * 0.4f});
      track.color = s->track;
      out.items.push_back(track);
      const float span = s->maxValue - s->minValue;
      const float u = span > 0 ? (s->value - s->minValue) / span : 0;
      DrawItem fill = track;
      fill.w = track.w * u;
      fill.color = s->fill;
      if (fill.w > 0) out.items.push_back(fill);
      DrawItem knob = Box(pl, {s->size.y, s->size.y});
      knob.x = track.x + track.w * u - knob.w * 0.5f;
      knob.color = s->knob;
      out.items.push_back(knob);
    }
  }
  services_.ads->Draw(out);
}

// Finds the topmost object under the point, or null, by walking the draw order backwards. A
// graphic that is no raycast target can still be hit through a Slider or PointerHandler on the
// same object; otherwise its size stays zero and it is passed over.
Object* Engine::HitTest(Vec2 canvasPoint) const {
  std::vector<Drawable> list;
  Collect(roots_, list);
  const Vec3 world = CanvasToWorld(canvasPoint);
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Object& o = *it->object;
    Vec2 size;
    if (auto* g = o.Get<Graphic>(); g && g->raycastTarget)
      size = g->size;
    else if (auto* s = o.Get<Slider>())
      size = s->size;
    else if (auto* h = o.Get<PointerHandler>())
      size = h->size;
    if (size.x <= 0 || size.y <= 0) continue;
    const Affine m = o.WorldMatrix();
    if (m.Determinant() == 0) continue;  // scaled to nothing: not there to touch
    // Moving the point into the object's own space lets a plain half-size test work for rotated
    // and scaled objects.
    const Vec3 local = m.Inverse().Apply(it->canvas ? Vec3(canvasPoint) : world);
    if (std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f) return &o;
  }
  return nullptr;
}

}  // namespace fr
