/*
 * Runs a controller's state machine and plays the current state's clip. Advance first tests the
 * transitions that can leave the state, then moves the play head and sends the events it passed,
 * and last lets Apply write the sampled tracks to their targets. Parameters sit in one list that
 * the setters search by name and the compiled conditions index by slot, so entries are only
 * appended. Names are resolved again when the controller pointer changes, and track targets when
 * the tree's shape does.
 */
#include "platform/animator.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/graphics.h"

namespace fr {

namespace {

// The value of a track at time t: Shown steps, the rest interpolate.
const float* Sample(const Clip::Track& tr, float t, float out[4]) {
  const auto& k = tr.keys;
  if (k.empty()) return nullptr;
  // The last key at or before t wins, and before the first key its value holds. Shown keys of 1 at
  // 0 s and 0 at 0.5 s give 1 at t = 0.4 and 0 from t = 0.5 on.
  if (tr.property == Clip::Property::Shown || k.size() == 1 || t <= k.front().time) {
    const Clip::Key* last = &k.front();
    for (auto& key : k)
      if (key.time <= t) last = &key;
    std::copy(last->v, last->v + 4, out);
    return out;
  }
  if (t >= k.back().time) {
    std::copy(k.back().v, k.back().v + 4, out);
    return out;
  }
  for (std::size_t i = 1; i < k.size(); ++i) {
    if (t <= k[i].time) {
      const float span = k[i].time - k[i - 1].time;
      // With keys 10 at 1 s and 20 at 3 s, t = 1.5 gives u = 0.25 and the value 12.5.
      const float u = span > 0 ? (t - k[i - 1].time) / span : 1;
      for (int j = 0; j < 4; ++j) out[j] = k[i - 1].v[j] + (k[i].v[j] - k[i - 1].v[j]) * u;
      return out;
    }
  }
  return nullptr;
}

}  // namespace

void Animator::Init() {
  ready_ = true;
  // A parameter set before the first advance keeps its value.
  for (auto& p : controller->params)
    if (!Find(p.name)) values_.emplace_back(p.name, p.initial);
  if (!controller->states.empty()) Enter(0);
}

std::size_t Animator::Slot(std::string_view name) {
  for (std::size_t i = 0; i < values_.size(); ++i)
    if (values_[i].first == name) return i;
  values_.emplace_back(std::string(name), 0);
  return values_.size() - 1;
}

const int* Animator::Find(std::string_view name) const {
  for (auto& [n, v] : values_)
    if (n == name) return &v;
  return nullptr;
}

void Animator::Compile() {
  compiled_ = controller.get();
  const auto& states = controller->states;
  // Fresh targets carry a shape of all ones, which makes Apply look the objects up before it first
  // uses them.
  leaves_.assign(states.size(), {});
  targets_.assign(states.size(), {});
  auto stateNamed = [&](const std::string& name) {
    for (std::size_t i = 0; i < states.size(); ++i)
      if (states[i].name == name) return int(i);
    return -1;
  };
  for (std::size_t s = 0; s < states.size(); ++s) {
    for (auto& t : controller->transitions) {
      // Any-state transitions never re-enter the state already playing.
      if (t.from == "*" ? t.to == states[s].name : t.from != states[s].name) continue;
      if (t.exitTime < 0 && t.conditions.empty()) continue;  // could never fire
      // A transition to a state that does not exist is dropped here, so Advance can enter any
      // target unchecked.
      const int to = stateNamed(t.to);
      if (to < 0) continue;
      Leave l{to, t.exitTime, {}};
      // Slot adds an undeclared parameter with value 0, so Holds can index without a check.
      for (auto& c : t.conditions) l.conditions.push_back({Slot(c.param), c.op, c.value});
      leaves_[s].push_back(std::move(l));
    }
  }
}

void Animator::SetBool(std::string_view name, bool v) { values_[Slot(name)].second = v ? 1 : 0; }
void Animator::SetInteger(std::string_view name, int v) { values_[Slot(name)].second = v; }
// A trigger stays set until a transition that tests it is taken or ResetTrigger clears it; setting
// it twice before that counts once.
void Animator::SetTrigger(std::string_view name) { values_[Slot(name)].second = 1; }
void Animator::ResetTrigger(std::string_view name) { values_[Slot(name)].second = 0; }

bool Animator::GetBool(std::string_view name) const { return GetInteger(name) != 0; }

// Reading an unknown name gives 0 and, unlike the setters, makes no slot.
int Animator::GetInteger(std::string_view name) const {
  const int* v = Find(name);
  return v ? *v : 0;
}

const std::string& Animator::state() const {
  static const std::string none;
  if (!controller || state_ < 0) return none;
  return controller->states[std::size_t(state_)].name;
}

void Animator::Enter(int s) {
  state_ = s;
  time_ = 0;
  entered_ = true;
}

bool Animator::Holds(const Cond& c) const {
  const int v = values_[c.slot].second;
  using Op = AnimController::Condition::Op;
  switch (c.op) {
    // A trigger is only tested here; Advance clears it once the whole transition holds, so a
    // failed sibling condition does not use it up.
    case Op::True:
    case Op::Trigger: return v != 0;
    case Op::False: return v == 0;
    case Op::Equals: return v == c.value;
    case Op::NotEquals: return v != c.value;
    case Op::Greater: return v > c.value;
    case Op::Less: return v < c.value;
  }
  return false;
}

void Animator::Advance(float dt) {
  if (!controller || controller->states.empty()) return;
  // Init must come before Compile: Compile would add the declared parameters at 0, and Init would
  // then skip their initial values.
  if (!ready_) Init();
  if (compiled_ != controller.get()) Compile();

  // At most one transition a frame.
  const auto& cur = controller->states[std::size_t(state_)];
  const float length = cur.clip ? cur.clip->length : 0;
  // A state with no clip or no length counts as fully played, so an exit time up to 1 passes at
  // once. A looping clip wraps its time and stays below 1.
  const float normalized = length > 0 ? time_ / length : 1;
  // The first transition that holds wins, so their order in the controller is their priority.
  for (const Leave& t : leaves_[std::size_t(state_)]) {
    if (t.exitTime >= 0 && normalized < t.exitTime) continue;
    if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const Cond& c) { return Holds(c); }))
      continue;
    for (const Cond& c : t.conditions)
      if (c.op == AnimController::Condition::Op::Trigger) values_[c.slot].second = 0;
    Enter(t.to);
    break;
  }

  // Looked up again because Enter may have changed the state.
  const auto& st = controller->states[std::size_t(state_)];
  if (!st.clip) return;
  const Clip& clip = *st.clip;
  // Events fire once each as the play head passes them: in (from, to], and
  // from the very start on the first frame of a state.
  auto fire = [&](float from, float to, bool fromStart) {
    for (auto& e : clip.events)
      if ((fromStart ? e.time >= from : e.time > from) && e.time <= to) gameObject().SendMessage(e.op);
  };
  float from = time_;
  bool fromStart = entered_;
  entered_ = false;
  time_ += dt * st.speed;
  if (clip.loop && clip.length > 0) {
    // With length 1, a head at 0.9 and a step of 0.3, this fires (0.9, 1], wraps to 0.2, and the
    // call below fires [0, 0.2]. A step longer than the clip fires each full pass.
    while (time_ >= clip.length) {
      fire(from, clip.length, fromStart);
      time_ -= clip.length;
      from = 0;
      fromStart = true;
    }
    fire(from, time_, fromStart);
  } else {
    // A finished clip rests at its length, so its last events do not repeat; fromStart still lets
    // a clip of length 0 fire its events at time 0.
    if (from < clip.length || fromStart) fire(from, std::min(time_, clip.length), fromStart);
    time_ = std::min(time_, clip.length);
  }
  Apply();
}

void Animator::Apply() {
  const auto& st = controller->states[std::size_t(state_)];
  if (!st.clip) return;
  const auto& tracks = st.clip->tracks;
  Targets& tg = targets_[std::size_t(state_)];
  auto look = [&] {
    tg.shape = engine().treeShape();
    tg.objects.clear();
    tg.graphics.clear();
    for (auto& tr : tracks) {
      // A target not found is kept as null, so the lists stay in step with the track indices.
      Object* target = tr.target.empty() ? &gameObject() : gameObject().Find(tr.target);
      tg.objects.push_back(target);
      tg.graphics.push_back(target ? target->Get<Graphic>() : nullptr);
    }
  };
  if (tg.shape != engine().treeShape()) look();
  float v[4];
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const Clip::Track& tr = tracks[i];
    Object* target = tg.objects[i];
    if (!target || !Sample(tr, time_, v)) continue;
    switch (tr.property) {
      case Clip::Property::Shown:
        target->SetActive(v[0] != 0);
        // What a show created may have changed the tree under the rest.
        if (tg.shape != engine().treeShape()) look();
        break;
      case Clip::Property::Position:
        target->localPosition = {v[0], v[1], v[2]};
        break;
      case Clip::Property::Scale:
        target->localScale = {v[0], v[1], v[2]};
        break;
      case Clip::Property::Tint:
        if (Graphic* g = tg.graphics[i]) g->color = {v[0], v[1], v[2], v[3]};
        break;
    }
  }
}

}  // namespace fr
