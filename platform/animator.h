// Animators: named parameters drive a small state machine whose states play
// clips. A clip shows or hides objects, moves, tints or scales them, and
// fires events that call an operation exposed by a behaviour of the
// animator's object. Content defines the machines.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

namespace fr {

struct Clip {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;

  enum class Property { Shown, Position, Tint, Scale };
  struct Key {
    float time;
    float v[4];  // Shown: v[0] != 0; Position/Scale: x y z; Tint: r g b a
  };
  struct Track {
    std::string target;  // path below the animator's object; "" is the object
    Property property;
    std::vector<Key> keys;  // by time; Shown steps, the rest interpolate
  };
  struct Event {
    float time;
    std::string op;  // operation exposed by a behaviour of the animator's object
  };
  std::vector<Track> tracks;
  std::vector<Event> events;
};
using ClipPtr = std::shared_ptr<const Clip>;

struct AnimController {
  struct Param {
    enum class Type { Bool, Int, Trigger } type;
    std::string name;
    int initial = 0;
  };
  struct Condition {
    enum class Op { True, False, Equals, NotEquals, Greater, Less, Trigger };
    std::string param;
    Op op;
    int value = 0;
  };
  struct State {
    std::string name;
    ClipPtr clip;  // may be empty: the state holds still
    float speed = 1;
  };
  struct Transition {
    std::string from;  // a state name, or "*" for any state
    std::string to;
    std::vector<Condition> conditions;  // all must hold
    // When set, the transition waits until the clip has played this share of
    // its length (1 = to its end). With no conditions it fires then.
    float exitTime = -1;
  };
  std::vector<Param> params;
  std::vector<State> states;  // the first is the entry state
  std::vector<Transition> transitions;
};
using ControllerPtr = std::shared_ptr<const AnimController>;

class Animator : public Component {
 public:
  ControllerPtr controller;

  void SetBool(const std::string& name, bool v);
  void SetInteger(const std::string& name, int v);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  const std::string& state() const;
  float stateTime() const { return time_; }

  // Advances by dt seconds; the engine calls it every frame while the
  // object is active in the scene.
  void Advance(float dt);

 private:
  void Init();
  void Enter(int state);
  void Apply();
  bool Holds(const AnimController::Condition& c) const;

  bool ready_ = false;
  int state_ = -1;
  float time_ = 0;
  bool entered_ = false;  // events at time 0 fire on the first advance
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace fr
