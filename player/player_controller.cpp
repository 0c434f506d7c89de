#include "player/player_controller.h"

#include "scenes/minigame_units.h"

namespace fr {

void PlayerController::Update() {
  auto* body = gameObject().Get<Rigidbody2D>();
  if (!body || !joystick) return;
  const float h = joystick->Horizontal();
  const float v = joystick->Vertical();
  if (h * h + v * v < 1e-10f) {
    // No gliding: let go and the figure stands.
    body->velocity = {0, 0};
    return;
  }
  // Facing changes only while walking, so the figure keeps its last look.
  if (ObjectToRotate) ObjectToRotate->SetEulerAngles(joystick->Horizontal() > 0 ? Vec3{0, 180, 0} : Vec3{});
  const float speed = walkSpeed * kMinigameUnit;
  body->velocity = {joystick->Horizontal() * speed, joystick->Vertical() * speed};
}

}  // namespace fr
