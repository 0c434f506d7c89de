// Animators: named parameters drive a small state machine whose states play
// clips. A clip shows or hides objects, moves, tints or scales them, and
// fires events that call an operation exposed by a behaviour of the
// animator's object. Content defines the machines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

namespace fr {

class Graphic;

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

  void SetBool(std::string_view name, bool v);
  void SetInteger(std::string_view name, int v);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  const std::string& state() const;
  float stateTime() const { return time_; }

  // Advances by dt seconds; the engine calls it every frame while the
  // object is active in the scene.
  void Advance(float dt);

 private:
  // The controller with its names resolved to indices once: per state the
  // transitions that can leave it, in their order, and per condition the
  // slot of its parameter.
  struct Cond {
    std::size_t slot;
    AnimController::Condition::Op op;
    int value;
  };
  struct Leave {
    int to;
    float exitTime;
    std::vector<Cond> conditions;
  };
  // The objects a state's tracks drive, found once while the tree keeps
  // its shape (nothing created, removed, moved or given a component).
  struct Targets {
    std::uint64_t shape = ~std::uint64_t(0);
    std::vector<Object*> objects;
    std::vector<Graphic*> graphics;
  };

  void Init();
  void Compile();
  void Enter(int state);
  void Apply();
  bool Holds(const Cond& c) const;
  // The slot of a parameter, made (reading 0) when it has none yet.
  std::size_t Slot(std::string_view name);
  const int* Find(std::string_view name) const;

  bool ready_ = false;
  int state_ = -1;
  float time_ = 0;
  bool entered_ = false;  // events at time 0 fire on the first advance
  // Parameters by name, in the order first met; slots never move.
  std::vector<std::pair<std::string, int>> values_;
  const AnimController* compiled_ = nullptr;
  std::vector<std::vector<Leave>> leaves_;  // by state
  std::vector<Targets> targets_;            // by state
};

}  // namespace fr
