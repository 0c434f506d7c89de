// Stalkers that hunt the player over a graph of waypoints. qor-049 walks
// from waypoint to waypoint and goes straight for a player who comes near;
// qor-173 stands still while the player's eyes are open and, at every blink,
// jumps to the neighbouring waypoint nearest the player. The graph is the
// scene's: each waypoint's filled neighbour slots come first, every waypoint
// a stalker can reach has a neighbour, and a layout lists its waypoints by
// their ids.
#pragma once

#include <array>
#include <vector>

#include "platform/engine.h"

namespace fr {

class GetManager;

class PointInfo : public Behaviour {
 public:
  Obj PointPosition;
  bool prev = false;
  // Its index in its layout.
  int PointID = 0;
  // The neighbours a stalker may move to; empty slots come last.
  std::array<Obj, 4> WaysToMove;
};

// A wall layout: its waypoints, element k having PointID k.
class PosArray : public Behaviour {
 public:
  std::vector<Ref<::fr::PointInfo>> PointInfo;
};

// What both stalkers share: the candidates around the current waypoint and
// the choice of the one nearest the player.
class StalkerGraph : public Behaviour {
 public:
  Obj PlayerTransform;
  std::vector<Obj> Walls;
  std::vector<Obj> Ways = std::vector<Obj>(4);
  int CurrentWalls = 0;
  int CurrentPoint = 0;
  int BlockPrev = 0;
  int WaysAmount = 0;
  std::vector<float> dist = std::vector<float>(4);
  int MinID = -1;
  // Played at each new target or jump, and at the kill.
  ClipRef beep, beep1;

  // Rebuilds the candidates from the current waypoint's neighbours.
  void FillWays();

 protected:
  // The nearest candidate to the player (the lower slot on a tie), each
  // distance written to the log; -1 when there is none. `best` gets its
  // distance (99 when none).
  int Nearest(float& best);
  float ToPlayer() const;
};

class Navigation049 : public StalkerGraph {
 public:
  Ref<Image> QorImage;
  Ref<::fr::GetManager> GetManager;
  // Minigame units per second.
  float Speed = 1;
  Ref<AudioSource> audioSource;
  float DistToPlayer = 0;
  float DistToPoint = 0;
  Obj WayPoint;

  void Awake() override;
  void Start() override;
  void Update() override;
  // Picks the next waypoint to walk to.
  void MoveQor049();
};

class Navigation173 : public StalkerGraph {
 public:
  Ref<Image> QorImage;
  float Speed = 0;  // the statue jumps; it never walks
  Obj player;
  Obj ObjectToRotate;
  Ref<::fr::GetManager> GetManager;
  Ref<Slider> BlinkSlider;
  // The eyes-open reserve, from 1 down to just below 0.
  float BlinkTimer = 1;
  Ref<AudioSource> audioSource;
  // The blink overlay, shown while the eyes are shut.
  Obj BlinkObject;
  // Hidden by the content when a blink is over.
  Obj isBlinked;

  void Awake() override;
  void FixedUpdate() override;
  // One blink's jump.
  void MoveQor173();
};

// Marks a scene object of a minigame; it does nothing itself.
class MinigameNavigation : public Behaviour {};

}  // namespace fr
