/*
 * Runs a state machine over integer parameters and poses objects from the current state's clip.
 * Advance tests transitions against the play head left by the previous frame, then moves the head,
 * sends the events it passed and lets Apply write the track values. The setters only store into
 * values_, so a parameter changed by an event handler is first tested on the next Advance. Enter
 * rewinds the head and sets entered_, which Advance consumes once.
 */
#include "platform/animator.h"

#include <algorithm>

#include "platform/graphics.h"

namespace fr {

namespace {

// The value of a track at time t: Shown steps, the rest interpolate.
const float* Sample(const Clip::Track& tr, float t, float out[4]) {
  const auto& k = tr.keys;
  if (k.empty()) return nullptr;
  // Before the first key its value is held. For Shown the last key at or before t wins: with keys
  // at 0 and 0.5, t = 0.4 still gives the first. The scan relies on keys sorted by time.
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
      const float u = span > 0 ? (t - k[i - 1].time) / span : 1;
      // With keys at 1 and 3 holding 10 and 20, t = 1.5 gives u = 0.25 and a value of 12.5.
      for (int j = 0; j < 4; ++j) out[j] = k[i - 1].v[j] + (k[i].v[j] - k[i - 1].v[j]) * u;
      return out;
    }
  }
  return nullptr;
}

}  // namespace

void Animator::Init() {
  ready_ = true;
  // A parameter set before the first Advance keeps that value; only missing ones take their
  // initial.
  for (auto& p : controller->params)
    if (!values_.count(p.name)) values_[p.name] = p.initial;
  if (!controller->states.empty()) Enter(0);
}

void Animator::SetBool(const std::string& name, bool v) { values_[name] = v ? 1 : 0; }
void Animator::SetInteger(const std::string& name, int v) { values_[name] = v; }
void Animator::SetTrigger(const std::string& name) { values_[name] = 1; }
void Animator::ResetTrigger(const std::string& name) { values_[name] = 0; }

bool Animator::GetBool(const std::string& name) const { return GetInteger(name) != 0; }

// An unknown name reads as 0, so a False condition on it holds.
int Animator::GetInteger(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0 : it->second;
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

bool Animator::Holds(const AnimController::Condition& c) const {
  const int v = GetInteger(c.param);
  using Op = AnimController::Condition::Op;
  switch (c.op) {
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
  if (!ready_) Init();

  // At most one transition a frame; any-state transitions never re-enter
  // the state already playing.
  const auto& cur = controller->states[std::size_t(state_)];
  const float length = cur.clip ? cur.clip->length : 0;
  // A state with no clip or zero length counts as fully played, so exit times up to 1 pass at
  // once. A looping clip's time_ is wrapped below its length.
  const float normalized = length > 0 ? time_ / length : 1;
  for (auto& t : controller->transitions) {
    if (t.from == "*" ? t.to == cur.name : t.from != cur.name) continue;
    if (t.exitTime >= 0 && normalized < t.exitTime) continue;
    // Without an exit time or conditions a transition would fire immediately, so it is ignored.
    if (t.exitTime < 0 && t.conditions.empty()) continue;
    if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](auto& c) { return Holds(c); }))
      continue;
    auto to = std::find_if(controller->states.begin(), controller->states.end(),
                           [&](auto& s) { return s.name == t.to; });
    if (to == controller->states.end()) continue;
    // Triggers are consumed only by the transition taken; until then they stay set across frames.
    for (auto& c : t.conditions)
      if (c.op == AnimController::Condition::Op::Trigger) values_[c.param] = 0;
    Enter(int(to - controller->states.begin()));
    break;
  }

  // Looked up again because Enter may have changed state_.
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
    // call below fires [0, 0.2]. A long step repeats whole laps, so no event is lost.
    while (time_ >= clip.length) {
      fire(from, clip.length, fromStart);
      time_ -= clip.length;
      from = 0;
      fromStart = true;
    }
    fire(from, time_, fromStart);
  } else {
    // Once the head rests at the end nothing fires again, while fromStart still lets a zero-length
    // clip send its events at time 0.
    if (from < clip.length || fromStart) fire(from, std::min(time_, clip.length), fromStart);
    time_ = std::min(time_, clip.length);
  }
  Apply();
}

void Animator::Apply() {
  const auto& st = controller->states[std::size_t(state_)];
  if (!st.clip) return;
  float v[4];
  for (auto& tr : st.clip->tracks) {
    Object* target = tr.target.empty() ? &gameObject() : gameObject().Find(tr.target);
    if (!target || !Sample(tr, time_, v)) continue;
    switch (tr.property) {
      case Clip::Property::Shown:
        target->SetActive(v[0] != 0);
        break;
      case Clip::Property::Position:
        target->localPosition = {v[0], v[1], v[2]};
        break;
      case Clip::Property::Scale:
        target->localScale = {v[0], v[1], v[2]};
        break;
      case Clip::Property::Tint:
        if (auto* g = target->Get<Graphic>()) g->color = {v[0], v[1], v[2], v[3]};
        break;
    }
  }
}

}  // namespace fr
