/*
 * Keeps the scene tree and what follows from it: the active and leaving flags, cached in each
 * object, and world transforms, computed afresh by walking up the parents. SetActive and SetParent
 * bring the flags up to date through Refresh before they let the engine settle behaviours that
 * woke. Named operations, recorded audio and the slider's value are handled here too.
 */
#include "platform/object.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/graphics.h"

namespace fr {

Engine& Component::engine() const { return owner_->engine(); }

void Behaviour::Expose(std::string name, std::function<void()> op) {
  ops_.emplace_back(std::move(name), std::move(op));
}

bool Behaviour::Call(std::string_view name) {
  // Copied first: an operation may expose others while it runs.
  std::vector<std::function<void()>> matching;
  // Expose replaces nothing, so several operations may share a name; all of them run, in the order
  // exposed.
  for (auto& [n, op] : ops_)
    if (n == name) matching.push_back(op);
  for (auto& op : matching) op();
  return !matching.empty();
}

Object::Object(Engine& engine, std::string n) : name(std::move(n)), engine_(&engine) {}
Object::~Object() = default;

bool Object::Refresh() {
  const bool now = shown_ && (!parent_ || parent_->active_);
  // A child's state hangs on its own flag and this one alone, so no change here means none below.
  if (now == active_) return false;
  active_ = now;
  bool woke = now;
  // The |= does not short-circuit: each child must be refreshed even after one has woken.
  for (auto& c : children_) woke |= c->Refresh();
  return woke;
}

void Object::RefreshLeaving() {
  const bool now = removing_ || (parent_ && parent_->leaving_);
  if (now == leaving_) return;
  leaving_ = now;
  for (auto& c : children_) c->RefreshLeaving();
}

void Object::SetActive(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  // Behaviours in a subtree that just became active are created now.
  if (Refresh()) engine_->WantSettle();
  if (shown && active_) engine_->Settle();
}

Affine Object::LocalMatrix() const { return Affine::Compose(localPosition, localEulerAngles, localScale); }

Affine Object::WorldMatrix() const {
  Affine m = LocalMatrix();
  for (const Object* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
  return m;
}

Vec3 Object::position() const {
  if (!parent_) return localPosition;
  return parent_->WorldMatrix().Apply(localPosition);
}

void Object::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  const Affine m = parent_->WorldMatrix();
  if (m.Determinant() == 0) return;  // under a parent scaled to nothing every place is the same
  localPosition = m.Inverse().Apply(world);
}

Vec3 Object::eulerAngles() const {
  Vec3 e = localEulerAngles;
  for (const Object* p = parent_; p; p = p->parent_) e = e + p->localEulerAngles;
  return e;
}

void Object::SetEulerAngles(Vec3 world) {
  // Undoes the plain sum in eulerAngles: for 90 degrees under a parent at 30, the local angle
  // becomes 60.
  localEulerAngles = parent_ ? world - parent_->eulerAngles() : world;
}

void Object::SetParent(Object* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Taken before relinking, while the old parents still define it.
  const Vec3 world = position();
  auto& from = parent_ ? parent_->children_ : engine_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [this](auto& c) { return c.get() == this; });
  // Keeps the object alive between the two lists, as the erased pointer may be its last owner.
  std::shared_ptr<Object> self = *it;
  from.erase(it);
  parent_ = parent;
  (parent ? parent->children_ : engine_->roots_).push_back(std::move(self));
  ++engine_->treeShape_;
  // Needs the new parent_ in place: world x 5 under an unscaled, unrotated parent at 2 gives local
  // x 3.
  if (keepWorld) SetPosition(world);
  RefreshLeaving();
  if (Refresh()) engine_->WantSettle();
  if (active_) engine_->Settle();
}

std::size_t Object::siblingIndex() const {
  const auto& from = parent_ ? parent_->children_ : engine_->roots_;
  for (std::size_t i = 0; i < from.size(); ++i)
    if (from[i].get() == this) return i;
  return from.size();
}

void Object::SetSiblingIndex(std::size_t index) {
  auto& from = parent_ ? parent_->children_ : engine_->roots_;
  const std::size_t at = siblingIndex();
  if (at >= from.size()) return;
  std::shared_ptr<Object> self = from[at];
  from.erase(from.begin() + std::ptrdiff_t(at));
  // The index counts places after the removal: in A B C D, moving A to 2 gives B C A D.
  index = std::min(index, from.size());
  from.insert(from.begin() + std::ptrdiff_t(index), std::move(self));
}

// Goes down one name at a time, taking the first child that matches and never backing up to try a
// sibling of the same name. An empty path gives this object itself.
Object* Object::Find(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& c : cur->children_) {
      if (c->name == part) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(cur);
}

bool Object::SendMessage(std::string_view op) {
  bool any = false;
  // By index, as an operation may add components and so move the vector's storage.
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (auto* b = ComponentCast<Behaviour>(components_[i].get())) any |= b->Call(op);
  return any;
}

void Object::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  engine_->Register(ref);
}

void AudioSource::PlayOneShot(const ClipRef& clip, float volumeScale) {
  if (clip) engine().audio().Play(clip, volume * volumeScale);
}

void RecordingAudio::Play(const ClipRef& clip, float volume) {
  // Only this list is bounded; the total and the counts still include plays dropped from it.
  if (played.size() >= kKept) played.pop_front();
  played.push_back({clip->name, volume});
  ++total;
  auto it = counts_.find(clip->name);
  if (it == counts_.end()) it = counts_.emplace(clip->name, 0).first;
  ++it->second;
}

void RecordingAudio::Loop(const ClipRef& clip, float volume) {
  loop = clip ? clip->name : "";
  loopVolume = clip ? volume : 0;
}

std::size_t RecordingAudio::Count(std::string_view clip) const {
  auto it = counts_.find(clip);
  return it == counts_.end() ? 0 : it->second;
}

void Slider::SetValue(float v) {
  v = std::clamp(v, minValue, maxValue);
  if (wholeNumbers) v = std::round(v);
  if (v == value) return;
  // Stored before the report, so a callback that reads the slider sees the new value, and one that
  // sets the same value again ends at the test above.
  value = v;
  if (onValueChanged) {
    auto report = onValueChanged;  // copied: it may rebind itself
    report(v);
  }
}

}  // namespace fr
