/*
 * Update walks npc toward pos[CurrentPos], turns this object and the guard's picture to that goal,
 * and draws a new goal once the guard is less than one unit away. The trigger handlers end the
 * scene or the run on touching the player.
 */
#include "scenes/secure_minigame.h"

#include <cmath>

#include "scenes/facility_helpers.h"
#include "scenes/minigame_units.h"

namespace fr {

void SecureMinigame::Update() {
  const Obj& target = pos[std::size_t(CurrentPos)];
  if (!target || !npc) return;
  const Vec3 to = target->position();
  const Vec3 own = gameObject().position();
  // Its right-hand axis points at the figure's goal.
  if (Distance(to, own) > 0.00001f) {
    const Vec3 e = gameObject().eulerAngles();
    // Radians to degrees: a goal straight above gives 90.
    gameObject().SetEulerAngles({e.x, e.y, std::atan2(to.y - own.y, to.x - own.x) * 57.29578f});
  }
  if (ObjectToRotate)
    ObjectToRotate->SetEulerAngles(npc->position().x < to.x ? Vec3{0, 180, 0} : Vec3{0, 0, 0});
  npc->SetPosition(StepToward(npc->position(), to, speed, engine().deltaTime()));
  if (UnitDistance(npc->position(), to) < 1) {
    int next;
    // Redraws until the index differs: at point 2, another 2 is thrown away.
    do next = engine().random().Range(0, 3);
    while (next == CurrentPos);
    CurrentPos = next;
  }
}

void SecureMinigame::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().tag == "Player") GetManager->EndScene();
}

void SecureGuard::OnTriggerEnter2D(Collider2D& other) {
  // A figure with two colliders touches twice; the run ends once.
  if (other.gameObject().tag != "Player" || caught_ || !GetManager) return;
  caught_ = true;
  GetManager->EndGame();
}

}  // namespace fr
