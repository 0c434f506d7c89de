/*
 * Both stalkers take the neighbours of CurrentPoint from the chosen layout, pick the one nearest
 * the player and make its PointID the new CurrentPoint, so each move starts from where the last
 * one led. Navigation049 does this at Start and on arrival and walks in between, breaking off for
 * a near player; Navigation173 does it when its blink timer runs out and lands there at once.
 * Distances are in minigame units, so 2.8 is 112 world units.
 */
#include "scenes/stalker_navigation.h"

#include <sstream>
#include <string>

#include "items/item_helpers.h"
#include "run/get_manager.h"
#include "scenes/minigame_units.h"

namespace fr {

namespace {

constexpr float kVolume = 0.7f;
constexpr float kNear = 2.8f;     // qor-049 goes for the player; qor-173 kills at a blink
constexpr float kReach = 1.0f;    // qor-049's kill
constexpr float kArrived = 0.5f;  // at its waypoint
constexpr float kBlinkStep = 0.011f;
constexpr float kFar = 99;  // farther than anything in a scene

std::string Number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

// Each early return leaves four empty slots and a count of 0, so Nearest then gives -1 and the
// stalker finds no new target.
void StalkerGraph::FillWays() {
  Ways.assign(4, Obj());
  WaysAmount = 0;
  if (CurrentWalls < 0 || std::size_t(CurrentWalls) >= Walls.size() || !Walls[std::size_t(CurrentWalls)])
    return;
  const PosArray* layout = Walls[std::size_t(CurrentWalls)]->Get<PosArray>();
  if (!layout || CurrentPoint < 0 || std::size_t(CurrentPoint) >= layout->PointInfo.size()) return;
  const ::fr::PointInfo* here = layout->PointInfo[std::size_t(CurrentPoint)].get();
  if (!here) return;
  for (std::size_t i = 0; i < 4; ++i) {
    if (here->WaysToMove[i]) {
      Ways[i] = here->WaysToMove[i];
      ++WaysAmount;
    }
  }
}

int StalkerGraph::Nearest(float& best) {
  best = kFar;
  MinID = -1;
  if (!PlayerTransform) return -1;
  const Vec3 p = PlayerTransform->position();
  // WaysAmount counts filled slots but serves here as the end of the range: with slots A, empty, B
  // it is 2 and B is never looked at, hence the rule that empty slots come last.
  for (int i = 0; i < WaysAmount && std::size_t(i) < Ways.size() && std::size_t(i) < dist.size(); ++i) {
    if (!Ways[std::size_t(i)]) continue;
    dist[std::size_t(i)] = PlaneDistance(p, Ways[std::size_t(i)]->position());
    engine().Log(Number(dist[std::size_t(i)]));
    if (dist[std::size_t(i)] < best) {
      best = dist[std::size_t(i)];
      MinID = i;
    }
  }
  return MinID;
}

float StalkerGraph::ToPlayer() const {
  // The 99 returned without a player is beyond kNear and kReach, so it can trigger neither chase
  // nor kill.
  return PlayerTransform ? PlaneDistance(PlayerTransform->position(), gameObject().position()) : kFar;
}

// ---------------------------------------------------------------- qor-049

void Navigation049::Awake() { items::EnsureAudioSource(gameObject()); }

void Navigation049::Start() { MoveQor049(); }

void Navigation049::MoveQor049() {
  FillWays();
  MinID = -1;
  DistToPlayer = ToPlayer();
  float best;
  const int chosen = Nearest(best);
  engine().Log("MinID: " + std::to_string(chosen));
  // A waypoint with no neighbour keeps the stalker on its old target.
  if (chosen < 0) return;
  WayPoint = Ways[std::size_t(chosen)];
  // Set when the target is picked, not on arrival, so the next pick looks at the neighbours of the
  // waypoint being walked to.
  if (const auto* info = WayPoint->Get<::fr::PointInfo>()) CurrentPoint = info->PointID;
  MinID = -1;
  items::PlayOnce(gameObject(), audioSource, beep, kVolume);
}

void Navigation049::Update() {
  Object& self = gameObject();
  DistToPlayer = ToPlayer();
  DistToPoint = WayPoint ? PlaneDistance(WayPoint->position(), self.position()) : 0;
  const float dt = engine().deltaTime();
  // The chase leaves WayPoint alone; once the player is 2.8 or more away, the walk to the same
  // waypoint goes on.
  if (DistToPlayer < kNear && PlayerTransform) {
    self.SetPosition(StepToward(self.position(), PlayerTransform->position(), Speed, dt));
  } else if (DistToPoint > kArrived && WayPoint) {
    self.SetPosition(StepToward(self.position(), WayPoint->position(), Speed, dt));
  } else {
    MoveQor049();
  }
  if (DistToPlayer < kReach) {
    items::PlayOnce(self, audioSource, beep1, kVolume);
    if (GetManager) GetManager->EndGame();
  }
}

// ---------------------------------------------------------------- qor-173

void Navigation173::Awake() { items::EnsureAudioSource(gameObject()); }

void Navigation173::FixedUpdate() {
  // The reserve falls from 1 by 0.011 a tick: after 91 ticks it is about -0.001, and the 92nd tick
  // blinks and refills it.
  if (BlinkTimer > 0) {
    BlinkTimer -= kBlinkStep;
  } else {
    BlinkTimer = 1;
    items::Show(BlinkObject, true);
    MoveQor173();
  }
  // Not clamped: the bar shows the reserve running just past empty.
  if (BlinkSlider) BlinkSlider->value = BlinkTimer;
  if (isBlinked && !isBlinked->activeInHierarchy()) {
    // Switched back on at once, so its next hiding can again mark the end of a blink.
    isBlinked->SetActive(true);
    items::Show(BlinkObject, false);
  }
}

void Navigation173::MoveQor173() {
  FillWays();
  MinID = -1;
  Object& self = gameObject();
  // The kill looks at where the player stood before the jump.
  const float d = ToPlayer();
  engine().Log("Player Dist: " + Number(d));
  if (d < kNear) {
    items::PlayOnce(self, audioSource, beep1, kVolume);
    if (GetManager) GetManager->EndGame();
  }
  float best;
  const int chosen = Nearest(best);
  engine().Log("Min: " + Number(best));
  if (chosen >= 0) {
    const Obj& to = Ways[std::size_t(chosen)];
    self.SetPosition(to->position());
    if (const auto* info = to->Get<::fr::PointInfo>()) CurrentPoint = info->PointID;
  }
  MinID = -1;
  items::PlayOnce(self, audioSource, beep, kVolume);
  // Read after the jump, so the statue faces the player from its new place.
  if (player) FaceTarget(ObjectToRotate.get(), self.position().x, player->position().x);
}

}  // namespace fr
