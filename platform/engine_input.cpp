// The engine's input: pointer and key events through one queue, taken at
// the start of a frame, turned into presses, clicks and drags on what is
// under the pointer, and the device's back key.
#include "platform/engine.h"

#include <algorithm>

namespace fr {

namespace {

constexpr float kDragThreshold = 6;  // design pixels before a press becomes a drag

}  // namespace

void Engine::PointerDown(Vec2 p) { Input({InputEvent::Kind::PointerDown, p, {}}); }
void Engine::PointerMove(Vec2 p) { Input({InputEvent::Kind::PointerMove, p, {}}); }
void Engine::PointerUp(Vec2 p) { Input({InputEvent::Kind::PointerUp, p, {}}); }
void Engine::KeyDown(std::string_view key) { Input({InputEvent::Kind::KeyDown, {}, std::string(key)}); }
void Engine::KeyUp(std::string_view key) { Input({InputEvent::Kind::KeyUp, {}, std::string(key)}); }
void Engine::Input(InputEvent e) { input_.push_back(std::move(e)); }
void Engine::SetInputObserver(std::function<void(std::uint64_t, const InputEvent&)> observer) {
  inputObserver_ = std::move(observer);
}
void Engine::SetInputFeed(std::function<void(Engine&)> feed) { inputFeed_ = std::move(feed); }
void Engine::Tap(Vec2 p) {
  PointerDown(p);
  PointerUp(p);
}

namespace {

enum PointerKind { kDown, kUp, kClick, kBeginDrag, kDrag, kEndDrag };

bool Handles(const Object& o) { return o.Get<PointerHandler>() || o.Get<Button>() || o.Get<Slider>(); }

}  // namespace

namespace {

// The names a device key arrives under: the first is the one the engine
// itself sends; the desktop's arrows and W, A, S, D both walk.
const std::vector<std::string_view>& KeyNames(Key k) {
  static const std::vector<std::string_view> names[kKeyCount] = {
      {"Escape", "AC Back"}, {"Left", "A"}, {"Right", "D"}, {"Up", "W"}, {"Down", "S"}};
  return names[int(k)];
}

}  // namespace

void Engine::KeyDown(Key key) { KeyDown(KeyNames(key).front()); }
void Engine::KeyUp(Key key) { KeyUp(KeyNames(key).front()); }
void Engine::SetKeyHeld(Key key, bool held) { held ? KeyDown(key) : KeyUp(key); }
bool Engine::KeyHeld(Key key) const {
  for (std::string_view name : KeyNames(key))
    if (keyHeld(name)) return true;
  return false;
}
void Engine::ReleaseKeys() {
  for (const std::string& k : keysHeld_) KeyUp(k);
}

void Engine::ProcessInput() {
  std::vector<InputEvent> events;
  events.swap(input_);
  for (auto& in : events) {
    if (inputObserver_) inputObserver_(frames_, in);
    if (in.kind == InputEvent::Kind::KeyDown) {
      keysHeld_.insert(in.key);
      const auto& back = KeyNames(Key::Back);
      if (std::find(back.begin(), back.end(), in.key) != back.end()) BackKey();
      continue;
    }
    if (in.kind == InputEvent::Kind::KeyUp) {
      if (auto it = keysHeld_.find(in.key); it != keysHeld_.end()) keysHeld_.erase(it);
      continue;
    }
    const Vec2 p = in.p;
    if (services_.ads->Showing()) {
      // The ad takes the screen: the game under it hears nothing.
      services_.ads->Pointer(in.kind == InputEvent::Kind::PointerDown   ? 0
                             : in.kind == InputEvent::Kind::PointerMove ? 1
                                                                        : 2,
                             p);
      if (pressed_) SendPointer(kUp, pressed_.get(), {p, {}});
      pressed_ = nullptr;
      held_ = dragging_ = false;
      pointer_ = lastAt_ = p;
      continue;
    }
    const Vec2 delta = p - lastAt_;
    pointer_ = p;
    if (in.kind == InputEvent::Kind::PointerDown) {
      held_ = true;
      dragging_ = false;
      pressAt_ = lastAt_ = p;
      Object* hit = HitTest(p);
      while (hit && !Handles(*hit)) hit = hit->parent_;
      pressed_ = hit ? hit->ref() : Obj();
      if (hit) SendPointer(kDown, hit, {p, {}});
    } else if (in.kind == InputEvent::Kind::PointerMove) {
      if (held_ && pressed_) {
        if (!dragging_ && (p - pressAt_).Length() > kDragThreshold) {
          dragging_ = true;
          SendPointer(kBeginDrag, pressed_.get(), {p, p - pressAt_});
        }
        if (dragging_ && pressed_) SendPointer(kDrag, pressed_.get(), {p, delta});
      }
      lastAt_ = p;
    } else {
      held_ = false;
      if (Object* target = pressed_.get()) {
        SendPointer(kUp, target, {p, delta});
        if (dragging_) {
          if (pressed_) SendPointer(kEndDrag, pressed_.get(), {p, delta});
        } else {
          Object* hit = HitTest(p);
          while (hit && !Handles(*hit)) hit = hit->parent_;
          if (hit == target && pressed_) SendPointer(kClick, target, {p, {}});
        }
      }
      pressed_ = nullptr;
      dragging_ = false;
      lastAt_ = p;
    }
  }
}

void Engine::SendPointer(int kind, Object* target, const PointerEvent& e) {
  // A second tap in the frame that removes its scene finds nothing to work.
  if (target->leaving()) {
    if (auto* button = target->Get<Button>(); button && kind == kUp) button->pressed = false;
    return;
  }
  if (auto* h = target->Get<PointerHandler>()) {
    const std::function<void(const PointerEvent&)>* fn = nullptr;
    switch (kind) {
      case kDown:
        fn = &h->onDown;
        break;
      case kUp:
        fn = &h->onUp;
        break;
      case kClick:
        fn = &h->onClick;
        break;
      case kBeginDrag:
        fn = &h->onBeginDrag;
        break;
      case kDrag:
        fn = &h->onDrag;
        break;
      case kEndDrag:
        fn = &h->onEndDrag;
        break;
    }
    // Copied: a handler may rebind itself.
    if (fn && *fn) {
      auto handler = *fn;
      handler(e);
    }
  }
  auto* button = target->Get<Button>();
  if (button && kind == kUp) button->pressed = false;  // also when it was hidden meanwhile
  if (!target->activeInHierarchy()) return;
  if (auto* b = button) {
    if (kind == kDown) b->pressed = b->interactable;
    if (kind == kClick && b->interactable) {
      // Copied: an action may change the button's own list.
      auto actions = b->onClick;
      for (auto& a : actions)
        if (a) a();
    }
  }
  if (auto* s = target->Get<Slider>(); s && (kind == kDown || kind == kDrag)) {
    const Affine m = target->WorldMatrix();
    const Vec3 local = m.Inverse().Apply(Vec3(e.position));
    const float u = std::clamp(local.x / s->size.x + 0.5f, 0.0f, 1.0f);
    s->SetValue(s->minValue + (s->maxValue - s->minValue) * u);
  }
}

void Engine::BackKey() {
  // A full-screen ad takes the back key for its close control.
  if (services_.ads->Showing()) {
    services_.ads->Close();
    return;
  }
  // Gathered first: a handler may show, hide or load things.
  std::vector<std::function<void()>> heard;
  std::vector<Object*> stack;
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf() || o->removing()) continue;
    if (auto* h = o->Get<KeyHandler>(); h && h->onBack) heard.push_back(h->onBack);
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
  }
  for (auto& fn : heard) fn();
}

}  // namespace fr
