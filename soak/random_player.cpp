#include "soak/random_player.h"

#include <cmath>
#include <vector>

#include "platform/graphics.h"

namespace fr::soak {

namespace {

bool OnCanvas(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (p->Get<Canvas>()) return true;
  return false;
}

// Where the player sees an object: canvas objects are where they are,
// world ones through the active camera.
Vec2 OnScreen(const Engine& e, const Object& o) {
  if (OnCanvas(o)) return o.position().xy();
  const Camera* cam = e.ActiveCamera();
  if (!cam) return o.position().xy();
  const Vec3 c = cam->gameObject().position();
  const Vec3 w = o.position();
  return {(w.x - c.x) * cam->zoom, (w.y - c.y) * cam->zoom};
}

bool Pressable(const Object& o) {
  // Quitting is a clean end of the program, not play: the soak leaves it to
  // the odd stray tap, so sessions run long.
  if (o.name == "Quit") return false;
  if (const Button* b = o.Get<Button>()) return b->interactable;
  return o.Get<PointerHandler>() || o.Get<Slider>();
}

bool QuitOffered(const Engine& e) {
  std::vector<const Object*> stack;
  for (const auto& r : e.roots()) stack.push_back(r.get());
  while (!stack.empty()) {
    const Object* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf()) continue;
    if (o->name == "Quit") return true;
    for (const auto& c : o->children()) stack.push_back(c.get());
  }
  return false;
}

}  // namespace

Vec2 RandomPlayer::Somewhere() {
  return {float(Roll(kDesignWidth)) - kDesignWidth / 2.f, float(Roll(kDesignHeight)) - kDesignHeight / 2.f};
}

Vec2 RandomPlayer::SomethingToPress(Engine& engine) {
  std::vector<const Object*> found;
  std::vector<const Object*> stack;
  for (const auto& r : engine.roots()) stack.push_back(r.get());
  while (!stack.empty()) {
    const Object* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf()) continue;
    if (Pressable(*o)) found.push_back(o);
    for (const auto& c : o->children()) stack.push_back(c.get());
  }
  if (found.empty()) return Somewhere();
  const Vec2 p = OnScreen(engine, *found[std::size_t(Roll(int(found.size())))]);
  // Not always the very middle: a finger lands a little off.
  return {p.x + float(Roll(21) - 10), p.y + float(Roll(21) - 10)};
}

void RandomPlayer::Play(Engine& engine) {
  if (walkFrames_ > 0 && --walkFrames_ == 0) {
    engine.KeyUp(std::string_view(walking_));
    walking_.clear();
  }
  if (held_) {
    if (circling_) {
      angle_ += 0.3f;
      at_ = to_ + Vec2{std::cos(angle_), std::sin(angle_)} * 60.f;
    } else {
      at_ = at_ + (to_ - at_) * (1.f / float(steps_ + 1));
    }
    engine.PointerMove(at_);
    if (--steps_ <= 0) {
      engine.PointerUp(at_);
      held_ = false;
    }
    return;
  }
  if (idle_ > 0) {
    --idle_;
    return;
  }
  // A pause between two actions, so that what a press started can show.
  idle_ = Roll(12);
  // A prompt that offers to quit is closed with the back key: the panel
  // behind it would send the taps aimed at it to its Quit button.
  if (QuitOffered(engine)) {
    engine.KeyDown(std::string_view("Escape"));
    engine.KeyUp(std::string_view("Escape"));
    return;
  }
  const int r = Roll(100);
  if (r < 45) {
    engine.Tap(SomethingToPress(engine));
  } else if (r < 55) {
    engine.Tap(Somewhere());
  } else if (r < 78) {
    // A drag from something pressable (a slot, a lever) to somewhere else.
    at_ = SomethingToPress(engine);
    to_ = Roll(2) ? SomethingToPress(engine) : Somewhere();
    steps_ = 4 + Roll(20);
    circling_ = false;
    held_ = true;
    engine.PointerDown(at_);
  } else if (r < 88) {
    // A joystick: held down and turned around for a while.
    to_ = Roll(2) ? SomethingToPress(engine) : Somewhere();
    at_ = to_;
    steps_ = 20 + Roll(100);
    circling_ = true;
    angle_ = float(Roll(628)) / 100.f;
    held_ = true;
    engine.PointerDown(at_);
  } else if (r < 97) {
    if (walking_.empty()) {
      static const char* const kWalk[] = {"Left", "Right", "Up", "Down"};
      walking_ = kWalk[Roll(4)];
      walkFrames_ = 10 + Roll(120);
      engine.KeyDown(std::string_view(walking_));
    }
  } else {
    engine.KeyDown(std::string_view("Escape"));
    engine.KeyUp(std::string_view("Escape"));
  }
}

}  // namespace fr::soak
