// Scene objects, their components, and references that notice removal.
//
// An object belongs to the engine: it lives in the tree of the current level
// until it is removed (at the end of a frame) or the level is unloaded. Game
// code keeps `Ref<T>` handles, never owning pointers; a handle to a removed
// object reads as empty.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace fr {

class Engine;
class Object;
class Collider2D;

// A weak handle to an object or to one of its components.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: lets fields be reset with = nullptr
  Ref(std::weak_ptr<Object> owner, T* ptr) : owner_(std::move(owner)), ptr_(ptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : owner_(o.owner()), ptr_(o.raw()) {}  // NOLINT: upcast

  // Empty when never set or when the owning object has been removed.
  T* get() const { return owner_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  const std::weak_ptr<Object>& owner() const { return owner_; }
  T* raw() const { return ptr_; }

 private:
  std::weak_ptr<Object> owner_;
  T* ptr_ = nullptr;
};

using Obj = Ref<Object>;

// Anything attached to a scene object.
// `dynamic_cast<T*>(c)`, answered from a small cache. Its answer depends on
// the component's own (most derived) type alone: whether that is a T, and
// where the T sits inside it. The game asks "has this object a T?" of many
// components every frame, and a failing dynamic_cast compares type names
// all the way up; here each type is asked once per slot. A slot is one word
// (the type, where the T sits, whether it is one), so threads may share it.
// A component holds each of its bases once, so where the T sits is fixed.
template <class T, class C>
T* ComponentCast(C* c) {
  static constexpr std::size_t kSlots = 64;
  static std::atomic<std::uint64_t> seen[kSlots];
  const auto type = reinterpret_cast<std::uintptr_t>(&typeid(*c));
  std::atomic<std::uint64_t>& slot = seen[(type >> 4) % kSlots];
  const std::uint64_t got = slot.load(std::memory_order_relaxed);
  if (got != 0 && (got >> 16) == type) {
    if (!(got & 1)) return nullptr;
    const std::ptrdiff_t offset = std::int16_t(std::uint16_t(got & 0xffff)) / 2;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(const_cast<std::remove_const_t<C>*>(c)) + offset);
  }
  T* t = dynamic_cast<T*>(c);
  const std::ptrdiff_t offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : 0;
  // Kept only where it fits the word: a type's address in 48 bits, the
  // offset in 15.
  if ((type >> 48) == 0 && offset >= -16384 && offset < 16384)
    slot.store((std::uint64_t(type) << 16) | std::uint16_t(std::int16_t(offset * 2)) | (t ? 1u : 0u),
               std::memory_order_relaxed);
  return t;
}

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& gameObject() const { return *owner_; }
  Engine& engine() const;
  template <class T>
  Ref<T> ref(T* self) const;

 private:
  friend class Object;
  Object* owner_ = nullptr;
};

// Game logic attached to an object. The engine calls these only while the
// object is active in the scene (it and all its parents shown).
class Behaviour : public Component {
 public:
  // Creation runs once, the first time the object is active in the scene.
  // Within one batch (a level build, an instantiation, a show) every Awake
  // runs before any Start, so Awake is where a behaviour wires itself to
  // others and Start is where it may use them.
  virtual void Awake() {}
  virtual void Start() {}
  // Left as they are, these tell the engine that the behaviour has no
  // ticks of its kind, and it is not called for them again.
  virtual void Update() { noUpdate_ = true; }
  virtual void FixedUpdate() { noFixedUpdate_ = true; }
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnTriggerEnter(Collider2D& /*other*/) {}  // 3D trigger
  virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}

  // Operations that content reaches by name: animation events, bindings.
  void Expose(std::string name, std::function<void()> op);
  bool Call(std::string_view name);

  // Its creation step (Awake and Start) has run.
  bool created() const { return started_; }

 private:
  friend class Engine;
  bool awoken_ = false, started_ = false;
  bool noUpdate_ = false, noFixedUpdate_ = false;
  std::vector<std::pair<std::string, std::function<void()>>> ops_;
};

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object(Engine& engine, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;
  std::string tag;

  // Shown flag of this object alone, and the effective state in the scene.
  bool activeSelf() const { return shown_; }
  // Kept up to date by SetActive and SetParent, so asking costs nothing.
  bool activeInHierarchy() const { return active_; }
  // Showing an object may run creation steps of behaviours in its subtree.
  void SetActive(bool shown);

  // Local transform, relative to the parent (or the world for a root).
  Vec3 localPosition;
  Vec3 localEulerAngles;  // degrees, applied Z, then X, then Y
  Vec3 localScale{1, 1, 1};

  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  Vec3 position() const;  // world position
  void SetPosition(Vec3 world);
  Vec3 eulerAngles() const;  // sum of the local angles up the chain
  void SetEulerAngles(Vec3 world);

  Object* parent() const { return parent_; }
  // Moves this object under `parent` (nullptr: a root of the level). With
  // keepWorld the world position is kept, otherwise the local one.
  void SetParent(Object* parent, bool keepWorld = false);
  const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
  // Place among its siblings (the parent's children, or the level's roots):
  // what comes later is drawn above and takes the pointer first.
  std::size_t siblingIndex() const;
  // Moves it to `index` among its siblings (the last place when beyond).
  void SetSiblingIndex(std::size_t index);
  // A child by name, or a path of names separated by '/'.
  Object* Find(std::string_view path) const;

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetInChildren() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the operation `op` exposed by the behaviours of this object.
  // Returns whether any behaviour had it.
  bool SendMessage(std::string_view op);

  Engine& engine() const { return *engine_; }
  Obj ref() { return Obj(weak_from_this(), this); }
  bool removing() const { return removing_; }
  // It or a parent is to be removed at the end of this frame: from then on
  // the engine calls none of its behaviours, whatever else happens first.
  // Kept up to date by removal and parenting, as activeInHierarchy is.
  bool leaving() const { return leaving_; }

 private:
  friend class Engine;
  void Attach(std::unique_ptr<Component> c);
  // Recomputes the state in the scene of this object from its own flag and
  // its parent's state, and of the subtree below wherever it changed.
  // Returns whether anything became active.
  bool Refresh();
  // The same for leaving: this object's removal and its parent's.
  void RefreshLeaving();

  Engine* engine_;
  bool shown_ = true;
  bool active_ = true;  // shown_ here and up every parent
  bool leaving_ = false;  // removing_ here or up a parent
  bool removing_ = false;
  Object* parent_ = nullptr;
  std::vector<std::shared_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
Ref<T> Component::ref(T* self) const {
  return Ref<T>(owner_->weak_from_this(), self);
}

// A handle to a component of an object, empty if it has none.
template <class T>
Ref<T> RefOf(Object* o) {
  if (!o) return {};
  return Ref<T>(o->weak_from_this(), o->Get<T>());
}

template <class T>
T* Object::GetInChildren() const {
  if (T* t = Get<T>()) return t;
  for (auto& c : children_)
    if (T* t = c->GetInChildren<T>()) return t;
  return nullptr;
}

}  // namespace fr
